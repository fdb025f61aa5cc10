<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>velmora</name>
    <message>
        <source>超低速</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>騒音ほとんど無し，振動小</source>
        <translation>Almost no noise, little vibration</translation>
    </message>
    <message>
        <source>低速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>騒音小，振動比較的小</source>
        <translation>Low noise, relatively low vibration</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>プロペラ鳴音（翼後縁からカルマン渦が発生し発生周期と翼の固有振動周期が同調するときの金属音）が発生することがある。</source>
        <translation>Propeller singing may occur: a metallic tone when Kármán vortices shed from the trailing edge at the blade&apos;s natural frequency.</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>騒音大。翼面，翼後縁からプロペラキャビテーションの発生することがある。</source>
        <translation>Loud noise. Propeller cavitation may form on the blade surface and at the trailing edge.</translation>
    </message>
    <message>
        <source>超高速</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>velmora: 実行時エラー: %1.%2: %3</source>
        <translation>velmora: run-time error: %1.%2: %3</translation>
    </message>
    <message>
        <source>実行時エラー</source>
        <translation>Run-time error</translation>
    </message>
    <message>
        <source>コントロール：%1
操作：%2
原因：%3</source>
        <translation>Control: %1
Operation: %2
Cause: %3</translation>
    </message>
    <message>
        <source>真横 表示</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>真横 コマ3</source>
        <translation>Side view, frame 3</translation>
    </message>
    <message>
        <source>真横 コマ2</source>
        <translation>Side view, frame 2</translation>
    </message>
    <message>
        <source>真横 コマ1</source>
        <translation>Side view, frame 1</translation>
    </message>
    <message>
        <source>斜め コマ3</source>
        <translation>Oblique view, frame 3</translation>
    </message>
    <message>
        <source>斜め コマ2</source>
        <translation>Oblique view, frame 2</translation>
    </message>
    <message>
        <source>斜め コマ1</source>
        <translation>Oblique view, frame 1</translation>
    </message>
    <message>
        <source>正面 コマ3</source>
        <translation>Front view, frame 3</translation>
    </message>
    <message>
        <source>正面 コマ2</source>
        <translation>Front view, frame 2</translation>
    </message>
    <message>
        <source>正面 コマ1</source>
        <translation>Front view, frame 1</translation>
    </message>
    <message>
        <source>真横</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>斜め 表示</source>
        <translation>Oblique view</translation>
    </message>
    <message>
        <source>斜め</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>正面 表示</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>正面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>回転速度を選んでクリックして下さい</source>
        <translation>Choose a speed, then click here</translation>
    </message>
    <message>
        <source>回転速度</source>
        <translation>Rotation speed</translation>
    </message>
    <message>
        <source>見る方向を選んでクリックして下さい</source>
        <translation>Choose a view, then click here</translation>
    </message>
    <message>
        <source>アニメーションの回転速度は，見易さのため実際より遅くなります。実際の舶用プロペラでは海中移動物体などで3000rpmに達するものもあり,超高速の表示は１/10程度を目安にして下さい。</source>
        <translation>The animation turns slower than a real propeller, to be easy to follow. Some marine propellers, as on underwater vehicles, reach 3000 rpm; Very fast is about 1/10 of that.</translation>
    </message>
    <message>
        <source>ＮＯＴＥ：&#x3000;プロペラの画像は次のようにして作成しました。まず２次元ＣＡＤで半径に垂直な翼断面を作図し，３次元ＣＡＤで空間座標の決まった位置に翼を取り付けて立体を完成させました。次に，正面，斜め，真横の各方向から，プロペラ軸のまわりに等角度ずつ回転させた図を表示してＰＤＦファイルに変換して保存し，photoshopで画像を修正してＢＭＰファイルに変換して保存しました。最後に，このＢＭＰ画像をピクチャーデータとしてプログラムに取り込みました。</source>
        <translation>NOTE: How the pictures were made. Blade sections perpendicular to the radius were drawn in 2D CAD, and the blades fitted at fixed positions in 3D CAD to build the solid. Front, oblique and side views, turned about the propeller shaft in equal steps, were saved as PDF files, retouched in Photoshop and saved as BMP files, which the program holds as its picture data.</translation>
    </message>
    <message>
        <source>プロペラの歴史は古く，小型で良い推力が得られることが分かってからは，外輪船の櫂のような外輪に代わって使われるようになり，その後さまざまな形状のプロペラが開発されてきました。現在ではコンピューターのおかげで，振動や騒音の少ないプロペラや，キャビテーションの発生しないプロペラも作れるようになりました。推進効率を高めた二重反転プロペラや，騒音・振動の少ないハイスキュープロペラなどがその例です。ここでは，それらの中で最もオーソドックスな普通翼プロペラを対象に，３次元のアニメーションを作成しました。</source>
        <translation>Propellers have a long history: small yet giving good thrust, they replaced the paddle wheels of paddle steamers, and many shapes have followed. Computers now design propellers with little vibration and noise, free of cavitation: the contra-rotating propeller, for higher propulsive efficiency, and the quiet highly skewed propeller are examples. Shown here in 3D is the most orthodox of them, a conventional propeller.</translation>
    </message>
    <message>
        <source>プロペラのアニメーション</source>
        <translation>Propeller Animation</translation>
    </message>
    <message>
        <source>普通翼（枚数－3）・・・ここでは，羽根にスキューが付いてない一般的な翼を対象とします。</source>
        <translation>Conventional propeller (3 blades): here, ordinary blades without skew</translation>
    </message>
    <message>
        <source>項目はありません</source>
        <translation>No items</translation>
    </message>
    <message>
        <source>%1項目（%2）</source>
        <translation>%1 items (%2)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>見る方向</source>
        <translation>Viewing direction</translation>
    </message>
    <message>
        <source>%1つのうち%2番目</source>
        <translation>%2 of %1</translation>
    </message>
</context>
</TS>
