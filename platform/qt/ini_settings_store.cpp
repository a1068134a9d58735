#include "platform/qt/ini_settings_store.h"

#include "platform/qt/xdg_dirs.h"

#include <QDir>

IniSettingsStore::IniSettingsStore(const QString &application, const QString &folder)
    : m_file(QDir(folder.isEmpty() ? xdgConfigHome() : folder)
                 .filePath(application + QStringLiteral(".ini")))
{
    m_file.read();
}

IniSettingsStore::~IniSettingsStore()
{
    if (m_file.hasUnsaved())
        m_file.save();
}

QString IniSettingsStore::read(const QString &section, const QString &key,
                               const QString &defaultText)
{
    // Every value of the file is text (see text_ini_format.h): "@ByteArray(3000)" is that text
    // and reads as no number.
    return m_file.value(section + u'/' + key, defaultText);
}

void IniSettingsStore::write(const QString &section, const QString &key, const QString &text)
{
    m_file.setValue(section + u'/' + key, text);
}

bool IniSettingsStore::sync()
{
    return m_file.save();
}
