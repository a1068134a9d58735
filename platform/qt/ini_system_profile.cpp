/*
 * Keeps entries under "section/key" in win.ini: a lookup goes through a fresh read, a change
 * through an immediate save, so callers have no sync step to remember.
 */
#include "platform/qt/ini_system_profile.h"

#include "platform/qt/xdg_dirs.h"

#include <QDir>

IniSystemProfile::IniSystemProfile(const QString &folder)
    : m_file(QDir(folder.isEmpty() ? xdgConfigHome() : folder).filePath(QStringLiteral("win.ini")))
{ }

// Nothing to save here: WriteProfileString has already tried after each change.
IniSystemProfile::~IniSystemProfile() = default;

QString IniSystemProfile::GetProfileString(const QString &section, const QString &key,
                                           const QString &defaultText)
{
    // Another program may have changed the file since we last looked.
    m_file.read();
    return m_file.value(section + u'/' + key, defaultText);
}

void IniSystemProfile::WriteProfileString(const QString &section, const QString &key,
                                          const QString &text)
{
    m_file.setValue(section + u'/' + key, text);
    m_file.save();
}
