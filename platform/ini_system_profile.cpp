#include "platform/ini_system_profile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

IniSystemProfile::IniSystemProfile(const QString &folder)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(
                            QStandardPaths::GenericConfigLocation)
                                         : folder;
    m_file = std::make_unique<QSettings>(QDir(dir).filePath(QStringLiteral("win.ini")),
                                         QSettings::IniFormat);
}

IniSystemProfile::~IniSystemProfile() = default;

QString IniSystemProfile::GetProfileString(const QString &section, const QString &key,
                                           const QString &defaultText)
{
    // Another program may have changed the file since we last looked.
    m_file->sync();
    const QVariant value = m_file->value(section + u'/' + key);
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultText;
    return value.toString();
}

void IniSystemProfile::WriteProfileString(const QString &section, const QString &key,
                                          const QString &text)
{
    m_file->setValue(section + u'/' + key, text);
    m_file->sync();
}
