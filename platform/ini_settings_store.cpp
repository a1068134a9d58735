#include "platform/ini_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

IniSettingsStore::IniSettingsStore(const QString &application, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(
                            QStandardPaths::GenericConfigLocation)
                                         : folder;
    m_file = std::make_unique<QSettings>(QDir(dir).filePath(application + QStringLiteral(".ini")),
                                         QSettings::IniFormat);
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::fileName() const
{
    return m_file->fileName();
}

QString IniSettingsStore::read(const QString &section, const QString &key,
                               const QString &defaultText)
{
    const QVariant value = m_file->value(section + u'/' + key);
    if (!value.isValid())
        return defaultText;
    // An entry edited by hand to hold a comma reads back as a list; keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    if (!value.canConvert<QString>())
        return defaultText;
    return value.toString();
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
