#include "platform/qt/ini_settings_store.h"

#include "platform/qt/text_ini_format.h"

#include <QSettings>

IniSettingsStore::IniSettingsStore(const QString &application, const QString &folder)
    : m_file(openTextIni(application + QStringLiteral(".ini"), folder))
{ }

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::read(const QString &section, const QString &key,
                               const QString &defaultText)
{
    // Every value of the file is text (see textIniFormat): "@ByteArray(3000)" is that text and
    // reads as no number.
    return textIniValue(*m_file, section, key, defaultText);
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
