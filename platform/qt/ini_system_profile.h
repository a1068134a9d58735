#pragma once

#include "platform/qt/ini_file.h"
#include "platform/system_profile.h"

// win.ini in the user's configuration folder, read again at every lookup and written at every
// change (see IniFile).
class IniSystemProfile final : public SystemProfile
{
public:
    // folder empty: the user's configuration folder ($XDG_CONFIG_HOME, usually ~/.config).
    explicit IniSystemProfile(const QString &folder = {});
    ~IniSystemProfile() override;

    QString GetProfileString(const QString &section, const QString &key,
                             const QString &defaultText) override;
    void WriteProfileString(const QString &section, const QString &key,
                            const QString &text) override;

private:
    IniFile m_file;
};
