#pragma once

#include <QString>

#include <memory>

class QSettings;

// The shared profile where the desktop calculator keeps its layout ("SciCalc", "layout").
class SystemProfile
{
public:
    virtual ~SystemProfile() = default;
    // The entry's text, or defaultText when it is absent.
    virtual QString GetProfileString(const QString &section, const QString &key,
                                     const QString &defaultText)
        = 0;
    // Writes the entry at once, so that a program started next reads it.
    virtual void WriteProfileString(const QString &section, const QString &key, const QString &text)
        = 0;
};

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

    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_file;
};
