/*
 * Failure reports reach stderr before any box is tried, and the two ending functions both pass
 * through that report before leaving the process.
 */
#include "run_time_error.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <unistd.h>
#include "machine/error_texts.h"

namespace platform {

void reportError(const std::string& text, bool inABox) {
    std::fprintf(stderr, "dovrane243: %s\n", text.c_str());
    std::fflush(stderr);
    // A widget needs an application object, so a failure before one exists is told on stderr
    // alone.
    if (!inABox || qApp == nullptr) return;
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal")) return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("dovrane243"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void endWithReport(const std::string& text) {
    reportError(text, true);
    // _exit runs no destructors or exit handlers and flushes no stdio buffers, so pending output
    // is written here.
    std::fflush(nullptr);
    _exit(1);
}

void endWithRunTimeError(const std::string& what) { endWithReport(machine::runTimeErrorText(what)); }

}  // namespace platform
