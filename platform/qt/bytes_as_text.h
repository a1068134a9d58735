#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text bytes read as, and the bytes a text stands for, each the other's inverse: UTF-8
// where the bytes form it, and each other byte as the one character U+DC00 + the byte
// (U+DC80..U+DCFF). So a file name read from a settings file goes back to the file system as
// the bytes it was on disk; any other character is its UTF-8, as QFile::encodeName gives it.
QString textOfBytes(QByteArrayView bytes);
QByteArray bytesOfText(QStringView text);

// textOfBytes(bytes) appended to out. UTF-8 sequences are taken whole or not at all, and a byte
// order mark is kept as the character it is, so the bytes may be any piece of a longer text.
void appendTextOfBytes(QString &out, QByteArrayView bytes);

// Whether c is a character that stands for a byte that was no UTF-8 (U+DC80..U+DCFF).
bool standsForByte(char16_t c);
