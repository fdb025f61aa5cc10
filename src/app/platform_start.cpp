// SPDX-License-Identifier: MIT
#include "app/platform_start.h"

#include <wayland-client-core.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "text/locale_charset.h"

namespace velmora {

namespace {

// Qt's message handler and libwayland's log are plain functions; they
// reach the one start under way through this.
PlatformStart* gStart = nullptr;

// libwayland's own category: what it logs is about the Wayland platform.
constexpr char kLibwaylandCategory[] = "qt.qpa.wayland.libwayland";

// Qt leaves a context's category, file or function null when it has none; held as an empty array,
// it becomes a null pointer again when finish passes the message on.
QByteArray orEmpty(const char* text) { return text != nullptr ? QByteArray(text) : QByteArray(); }

void printLibwayland(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

}  // namespace

PlatformStart::PlatformStart(DisplayEnvironment environment)
    : environment_(std::move(environment)) {
    // Set before either handler is installed: the lambdas capture nothing, so they convert to
    // plain function pointers, and they find this start only through gStart.
    gStart = this;
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            gStart->hold({type, orEmpty(context.category), orEmpty(context.file),
                          orEmpty(context.function), context.line, text});
        });
    // libwayland hands over a printf format; it is formatted here into one line, decoded from the
    // user's charset with its surrounding white space trimmed, and held as a warning of
    // libwayland's own category.
    wl_log_set_handler_client([](const char* format, va_list arguments) {
        char line[512];
        std::vsnprintf(line, sizeof line, format, arguments);
        gStart->hold(
            {QtWarningMsg, kLibwaylandCategory, {}, {}, 0, fromLocaleCharset(line).trimmed()});
    });
}

PlatformStart::~PlatformStart() {
    qInstallMessageHandler(previous_);
    // From here libwayland's log goes straight to standard error; gStart is cleared only once
    // neither handler can reach this object.
    wl_log_set_handler_client(printLibwayland);
    gStart = nullptr;
}

void PlatformStart::hold(Held message) {
    // Read before the message is moved. On Qt's fatal message the program ends here, so Qt never
    // goes on to abort; the description sees every message held so far, this one included.
    const bool fatal = message.type == QtFatalMsg;
    held_.push_back(std::move(message));
    if (fatal) {
        writeErrorLine(describePlatformFailure(platformMessages(), environment_));
        std::_Exit(1);
    }
}

std::vector<PlatformMessage> PlatformStart::platformMessages() const {
    std::vector<PlatformMessage> messages;
    for (const Held& held : held_) {
        const QString category = QString::fromLatin1(held.category);
        messages.push_back({category == QLatin1StringView("default") ? QString() : category,
                            held.text, held.type == QtFatalMsg});
    }
    return messages;
}

void PlatformStart::finish() {
    if (QGuiApplication::primaryScreen() == nullptr) {
        writeErrorLine(describeMissingScreen(QGuiApplication::platformName()));
        std::_Exit(1);
    }
    if (const int depth = QGuiApplication::primaryScreen()->depth(); depth < kLeastScreenDepth) {
        writeErrorLine(describeShallowScreen(QGuiApplication::platformName(), depth));
        std::_Exit(1);
    }
    const std::vector<PlatformMessage> messages = platformMessages();
    // messages and held_ run in step, one entry for each held message.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (isPlatformMessage(messages[i]) || previous_ == nullptr) {
            continue;
        }
        const Held& held = held_[i];
        const QMessageLogContext context(
            held.file.isEmpty() ? nullptr : held.file.constData(), held.line,
            held.function.isEmpty() ? nullptr : held.function.constData(),
            held.category.constData());
        previous_(held.type, context, held.text);
    }
    held_.clear();
}

}  // namespace velmora
