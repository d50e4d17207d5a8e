#include "qt_resources.h"

#include <QFile>
#include <QString>

namespace platform {

machine::Clip QtResources::wave(const std::string& name) {
    QFile file(QStringLiteral(":/clips/") + QString::fromStdString(name) + QStringLiteral(".wav"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return machine::Clip(bytes.begin(), bytes.end());
}

}  // namespace platform
