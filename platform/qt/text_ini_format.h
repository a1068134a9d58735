#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

// An INI format for QSettings in which every value is the text it says. Qt's own INI format
// decodes its notations on reading ("@Variant(...)" into whatever registered type the bytes
// name, "@ByteArray(...)", "@Rect(...)" and more), and with the GUI types registered some of
// Qt 6.4's types read without bound: an entry of forty bytes took gigabytes and minutes, at
// start-up. Here nothing is decoded but the escapes of the INI text itself, so such an entry is
// text that fails to convert like any other.
//
// The layout is the one Qt's INI format writes ("[Section]", "Key%20Name=value", quotes,
// backslash escapes, "@@" for a text that starts with "@"), so files written by either read the
// same in both, and QSettings still does the locking and the atomic save.
QSettings::Format textIniFormat();

// The file of this name in folder, or in the user's configuration folder where folder is empty,
// in the format above.
std::unique_ptr<QSettings> openTextIni(const QString &fileName, const QString &folder);

// The entry's text, or defaultText where the file has none.
QString textIniValue(const QSettings &file, const QString &section, const QString &key,
                     const QString &defaultText);

// The two halves, on their own for the tests: file text to entries ("Section/Key" -> text,
// keys of [General] without a section) and back.
QSettings::SettingsMap parseTextIni(const QByteArray &data);
QByteArray writeTextIni(const QSettings::SettingsMap &entries);
