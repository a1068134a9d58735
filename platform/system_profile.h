#pragma once

#include <QString>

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
