#include "platform/ini_settings_store.h"

#include "platform/text_ini_format.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(const QString &application, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(
                            QStandardPaths::GenericConfigLocation)
                                         : folder;
    m_file = std::make_unique<QSettings>(QDir(dir).filePath(application + QStringLiteral(".ini")),
                                         textIniFormat());
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::read(const QString &section, const QString &key,
                               const QString &defaultText)
{
    // Every value of the file is text (see textIniFormat): "@ByteArray(3000)" is that text and
    // reads as no number.
    const QVariant value = m_file->value(section + u'/' + key);
    return value.isValid() ? value.toString() : defaultText;
}

void IniSettingsStore::write(const QString &section, const QString &key, const QString &text)
{
    m_file->setValue(section + u'/' + key, text);
}

bool IniSettingsStore::sync()
{
    const bool writable = m_file->isWritable();
    m_file->sync();
    // A format error only says the old file was partly unreadable; it is written anew.
    return writable && m_file->status() != QSettings::AccessError;
}
