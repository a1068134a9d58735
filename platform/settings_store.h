#pragma once

#include <QString>

#include <optional>

// The program's settings store: text values by section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when the entry is absent. Nothing when the entry holds a
    // value of another kind than text (one the file's format decodes into bytes, a number, a
    // list of values, an invalid value...): that entry cannot be read as any setting.
    virtual std::optional<QString>
    read(const QString &section, const QString &key, const QString &defaultText) = 0;
    // Stores one entry; it reaches the disk at the latest on sync().
    virtual void write(const QString &section, const QString &key, const QString &text) = 0;
    // Writes what is pending; false when the store could not be written (the old file stays).
    virtual bool sync() = 0;
};
