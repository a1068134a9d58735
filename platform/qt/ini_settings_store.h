#pragma once

#include "platform/settings_store.h"

#include <memory>

class QSettings;

// One application's INI file, "<folder>/<application>.ini", one INI group a section. QSettings
// writes through a temporary file and a rename, so a failed save leaves the old file whole.
class IniSettingsStore final : public SettingsStore
{
public:
    // folder empty: the user's configuration folder ($XDG_CONFIG_HOME, usually ~/.config).
    explicit IniSettingsStore(const QString &application, const QString &folder = {});
    ~IniSettingsStore() override;

    QString read(const QString &section, const QString &key, const QString &defaultText) override;
    void write(const QString &section, const QString &key, const QString &text) override;
    bool sync() override;

private:
    std::unique_ptr<QSettings> m_file;
};
