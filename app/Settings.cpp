#include "app/Settings.h"

#include <QSettings>
#include <QString>

std::unique_ptr<QSettings> User_Settings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("corvane"),
                                       QStringLiteral("rsa-encrypt-decrypt"));
}
