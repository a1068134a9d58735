#pragma once

#include <QString>

#include <map>
#include <memory>

class QSettings;

// The per-application settings store: text values by application, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when the entry is absent or unreadable.
    virtual QString read(const QString &application, const QString &section, const QString &key,
                         const QString &defaultText)
        = 0;
    // Stores one entry; it reaches the disk at the latest on sync().
    virtual void write(const QString &application, const QString &section, const QString &key,
                       const QString &text)
        = 0;
    // Writes what is pending; false when the store could not be written (the old file stays).
    virtual bool sync() = 0;
};

// An INI file a application, "<folder>/<application>.ini", one INI group a section.
class IniSettingsStore final : public SettingsStore
{
public:
    // folder empty: the user's configuration folder ($XDG_CONFIG_HOME, usually ~/.config).
    explicit IniSettingsStore(QString folder = {});
    ~IniSettingsStore() override;

    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText) override;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text) override;
    bool sync() override;

    QString fileName(const QString &application) const;

private:
    QSettings &file(const QString &application);

    QString m_folder;
    std::map<QString, std::unique_ptr<QSettings>> m_files;
};
