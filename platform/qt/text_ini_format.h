#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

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
// back as those bytes: a value read and written again is the bytes it was.
//
// Reading takes time in proportion to the text's size, whatever its lines hold.

// Entries by "Section/Key" (keys of [General] without a section), each the text it holds.
using IniEntries = QMap<QString, QString>;

IniEntries parseTextIni(QByteArrayView data);
QByteArray writeTextIni(const IniEntries &entries);
