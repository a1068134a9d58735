#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

IniSettingsStore::IniSettingsStore(QString folder)
    : m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

QString IniSettingsStore::fileName(const QString &application) const
{
    return QDir(m_folder).filePath(application + QStringLiteral(".ini"));
}

QSettings &IniSettingsStore::file(const QString &application)
{
    auto &slot = m_files[application];
    if (!slot)
        slot = std::make_unique<QSettings>(fileName(application), QSettings::IniFormat);
    return *slot;
}

QString IniSettingsStore::read(const QString &application, const QString &section,
                               const QString &key, const QString &defaultText)
{
    QSettings &settings = file(application);
    const QVariant value = settings.value(section + u'/' + key);
    if (!value.isValid())
        return defaultText;
    // An entry edited by hand to hold a comma reads back as a list; keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    if (!value.canConvert<QString>())
        return defaultText;
    return value.toString();
}

void IniSettingsStore::write(const QString &application, const QString &section, const QString &key,
                             const QString &text)
{
    file(application).setValue(section + u'/' + key, text);
}

bool IniSettingsStore::sync()
{
    bool ok = true;
    for (auto &[application, settings] : m_files) {
        if (!settings->isWritable())
            ok = false;
        settings->sync();
        // A format error only says the old file was partly unreadable; it is written anew.
        if (settings->status() == QSettings::AccessError)
            ok = false;
    }
    return ok;
}
