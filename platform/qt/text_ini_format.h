#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringView>

#include <functional>

// The text of an INI file in which every value is the text it says. Qt's own INI format decodes
// its notations on reading ("@Variant(...)" into whatever registered type the bytes name,
// "@ByteArray(...)", "@Rect(...)" and more), and with the GUI types registered some of Qt 6.4's
// types read without bound: an entry of forty bytes took gigabytes and minutes, at start-up.
// Here nothing is decoded but the escapes of the INI text itself, so such an entry is text that
// fails to convert like any other.
//
// The layout is the one Qt's INI format writes ("[Section]", "Key%20Name=value", quotes,
// backslash escapes, "@@" for a text that starts with "@"), so files written by either read the
// same in both. Bytes that are not UTF-8 read as U+DC80..U+DCFF, one a byte, and are written
// back as those bytes (bytes_as_text.h): a value read and written again is the bytes it was.
//
// Reading takes time in proportion to the text's size, whatever its lines hold.

// Entries by "Section/Key" (keys of [General] without a section), each the text it holds.
using IniEntries = QMap<QString, QString>;

IniEntries parseTextIni(QByteArrayView data);

// The reader itself, for a caller that keeps entries its own way: each entry's key and then its
// value are appended to text, and took(section, key, value) is told the section (with its '/',
// empty for [General]) and where the two start (the value ends at text's end); it may keep them
// there or truncate text. Entries come in the file's order, so of two with the same full key
// the later one counts.
void readTextIni(
    QByteArrayView data, QString &text,
    const std::function<void(const QString &section, qsizetype key, qsizetype value)> &took);
QByteArray writeTextIni(const IniEntries &entries);

// One entry as the writer below takes it: its full key in two pieces, the section (with its
// '/', or empty) and the key, and its value.
struct IniEntryView
{
    QStringView section;
    QStringView key;
    QStringView value;
};

// The file for count entries, entry(i) giving the i-th, as writeTextIni writes them: of entries
// with the same full key, the one of the highest index. For a caller that keeps its entries in
// one text (see readTextIni): nothing is copied but into the file's bytes.
QByteArray writeTextIni(qsizetype count, const std::function<IniEntryView(qsizetype)> &entry);
