#pragma once

#include "platform/qt/text_ini_format.h"

#include <QList>
#include <QStringList>

#include <chrono>
#include <functional>

// One INI file on disk (text_ini_format.h), read whole and written whole.
//
// Only a regular file is read: a FIFO, a socket, a device or a folder at the path is taken as
// a file that cannot be read, opened without waiting for a writer, and nothing is written
// through it or in its place. A save goes through a temporary file and a rename, so the file
// is whole at every moment, and under a kernel lock (flock) on "<file>.lock", a file that is
// never removed and so cannot be left stale: whatever lies at that path, a save waits for the
// lock a quarter of a second at most (kSaveLockTries pauses of kSaveLockPause), and goes on
// without it when it cannot be had.
//
// Memory: a read holds the file's bytes and, beside them, its entries in one text (two bytes a
// character) with 24 bytes an entry to find them by: at most about five times the file's size,
// for a file of many short lines, and three times for one of long ones. A save lets go of what
// was read, reads the file again the same way and writes it from there: about as much, and
// more only where the text grows in the writing (a '%' in a key is written as three bytes,
// "%25": seven times for a file of nothing else).
class IniFile
{
public:
    // How long a save waits in one go for a lock another holds, and how many times.
    static constexpr std::chrono::milliseconds kSaveLockPause{10};
    static constexpr int kSaveLockTries = 25;

    using Pause = std::function<void(std::chrono::microseconds)>;

    explicit IniFile(QString path);

    // Reads the file as it is now; missing or unreadable: no entries.
    void read();
    // The entry's text, as last read or set, or defaultText where there is none.
    QString value(const QString &key, const QString &defaultText) const;
    // Sets an entry, for the next save.
    void setValue(const QString &key, const QString &text);
    // Writes the entries set since the last save over what the file holds now, other
    // programs' entries kept. False when the file could not be written (a folder that cannot
    // be made or written, a file that cannot be read, or one that is no regular file): then
    // the file is as it was, and the entries stay set for another try.
    bool save();
    bool hasUnsaved() const { return !m_unsaved.isEmpty(); }
    // How a save waits for the lock between its tries: by sleeping, unless a test's clock
    // stands in.
    void setLockPause(Pause pause);

private:
    // The entries read, in the file's order: keys and values one after the other in one text,
    // and for each where its key and value start (the value ends where the next key starts) and
    // its section. A file of many short lines takes about four times its size so, where a map
    // of strings took more than ten.
    struct Entry
    {
        qsizetype key;
        qsizetype value;
        qsizetype section; // in m_sections
    };
    void keepEntries(QByteArrayView data);

    QString m_path;
    QString m_text;
    QList<Entry> m_entries;
    QStringList m_sections; // each with its '/', empty for [General]
    IniEntries m_unsaved;
    IniEntries m_written; // saved since the entries were kept, over them
    Pause m_pause;
};
