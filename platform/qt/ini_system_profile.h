#pragma once

#include "platform/system_profile.h"

#include <memory>

class QSettings;

// win.ini in the user's configuration folder.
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
    std::unique_ptr<QSettings> m_file;
};
