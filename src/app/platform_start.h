// SPDX-License-Identifier: MIT
#pragma once

// Qt's platform starting, watched so that a platform that cannot open is
// told in one line and the program ends, instead of aborting.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "app/platform_failure.h"

namespace velmora {

// While it lives, what Qt and libwayland write is held back. Should Qt give
// up on every platform, the one line of describePlatformFailure is written
// to standard error and the program ends with status 1 at once: what the
// plugins had set up is not torn down.
class PlatformStart {
public:
    explicit PlatformStart(DisplayEnvironment environment);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Once the QApplication is made: with no screen to show the window on,
    // or one Qt cannot paint on, writes the line of describeMissingScreen or
    // describeShallowScreen and ends the program with
    // status 1 at once, as when Qt gives up; else passes on the held-back
    // messages that are not the platform plugins' own, as they came.
    void finish();

    // A message as Qt or libwayland wrote it, kept to be passed on.
    struct Held {
        QtMsgType type = QtWarningMsg;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line = 0;
        QString text;
    };

private:
    void hold(Held message);
    std::vector<PlatformMessage> platformMessages() const;

    DisplayEnvironment environment_;
    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
};

}  // namespace velmora
