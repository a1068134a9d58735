/*
 * Keeps profile entries as text in win.ini through QSettings, with a disk sync before every read
 * and after every write.
 */
#include "platform/ini_system_profile.h"

#include "platform/text_ini_format.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

IniSystemProfile::IniSystemProfile(const QString &folder)
{
    // On Linux an empty folder usually means ~/.config.
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(
                            QStandardPaths::GenericConfigLocation)
                                         : folder;
    m_file = std::make_unique<QSettings>(QDir(dir).filePath(QStringLiteral("win.ini")),
                                         textIniFormat());
}

IniSystemProfile::~IniSystemProfile() = default;

QString IniSystemProfile::GetProfileString(const QString &section, const QString &key,
                                           const QString &defaultText)
{
    // Another program may have changed the file since we last looked.
    m_file->sync();
    const QVariant value = m_file->value(section + u'/' + key);
    // A present but empty value is still valid, so defaultText stands in only for an absent entry.
    return value.isValid() ? value.toString() : defaultText;
}

void IniSystemProfile::WriteProfileString(const QString &section, const QString &key,
                                          const QString &text)
{
    // setValue alone changes just the copy in memory; the sync puts it on disk at once for other
    // programs.
    m_file->setValue(section + u'/' + key, text);
    m_file->sync();
}
