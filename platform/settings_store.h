#pragma once

#include <QString>

// The program's settings store: text values by section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when the entry is absent.
    virtual QString read(const QString &section, const QString &key, const QString &defaultText)
        = 0;
    // Stores one entry; it reaches the disk at the latest on sync().
    virtual void write(const QString &section, const QString &key, const QString &text) = 0;
    // Writes what is pending; false when the store could not be written (the old file stays).
    virtual bool sync() = 0;
};
