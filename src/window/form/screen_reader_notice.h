// SPDX-License-Identifier: MIT
#pragma once

// What a click changed away from where the user is, told to screen readers
// as a notification once the window answers again. A run keeps the window
// from answering until it is over, and a screen reader drops whatever it is
// told meanwhile; so the notice waits for the event loop, and comes as the
// run ends. It shows nowhere on screen.

#include <QObject>
#include <QString>

namespace velmora {

class ScreenReaderNotice : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderNotice(QObject* parent);

    // What was told last; empty before anything is.
    const QString& text() const { return text_; }

    // Told when the window next answers; of several texts before then, the
    // last. An empty text tells nothing.
    void tell(const QString& text);

private:
    void show();

    QString text_;
    QString waiting_;
    bool posted_ = false;
};

}  // namespace velmora
