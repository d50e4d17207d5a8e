#include "run_time_error.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <unistd.h>

namespace platform {

QString runTimeErrorText(const std::string& what) {
    return QStringLiteral("Run-time error: ") + QString::fromStdString(what);
}

void endWithRunTimeError(const std::string& what) {
    const QString text = runTimeErrorText(what);
    std::fprintf(stderr, "dovrane243: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platformName = QGuiApplication::platformName();
    if (qApp != nullptr && platformName != QLatin1String("offscreen") &&
        platformName != QLatin1String("minimal")) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("dovrane243"), text,
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace platform
