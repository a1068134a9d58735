#pragma once

#include "platform/qt/ini_file.h"
#include "platform/settings_store.h"

// One application's INI file, "<folder>/<application>.ini", one INI group a section, read once
// when the store is made. A save writes through a temporary file and a rename, so a failed one
// leaves the old file whole (see IniFile).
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
    IniFile m_file;
};
