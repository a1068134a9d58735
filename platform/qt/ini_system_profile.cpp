#include "platform/qt/ini_system_profile.h"

#include "platform/qt/text_ini_format.h"

#include <QSettings>

IniSystemProfile::IniSystemProfile(const QString &folder)
    : m_file(openTextIni(QStringLiteral("win.ini"), folder))
{ }

IniSystemProfile::~IniSystemProfile() = default;

QString IniSystemProfile::GetProfileString(const QString &section, const QString &key,
                                           const QString &defaultText)
{
    // Another program may have changed the file since we last looked.
    m_file->sync();
    return textIniValue(*m_file, section, key, defaultText);
}

void IniSystemProfile::WriteProfileString(const QString &section, const QString &key,
                                          const QString &text)
{
    m_file->setValue(section + u'/' + key, text);
    m_file->sync();
}
