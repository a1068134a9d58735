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
    // QSettings parses an INI section only when a key is first looked up in it, and it looks
    // the section up by name: a group such as "[AppState/Geometry]" that sorts between
    // "AppState" and "AppState/Top" keeps "[AppState]" unparsed, so "Top" reads as absent the
    // first time and as stored afterwards. Listing the keys parses every section at once, and
    // each entry reads the same whenever it is read.
    m_file->allKeys();
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::fileName() const
{
    return m_file->fileName();
}

std::optional<QString> IniSettingsStore::read(const QString &section, const QString &key,
                                              const QString &defaultText)
{
    const QString name = section + u'/' + key;
    if (!m_file->contains(name))
        return defaultText;
    // QSettings decodes its own notations on reading: "@ByteArray(...)" gives bytes,
    // "@Variant(...)" whatever its data says, "@Invalid()" an invalid value, a list with one of
    // them a list of values. None of those is a text the user or Mensura wrote, so none of
    // them is taken for one, however it would convert.
    const QVariant value = m_file->value(name);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // An entry edited by hand to hold a comma reads back as a list; keep it as the text it
        // was.
        return value.toStringList().join(u',');
    default:
        return std::nullopt;
    }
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
