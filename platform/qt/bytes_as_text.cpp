#include "platform/qt/bytes_as_text.h"

#include <QFile>

// UTF-8 where the bytes form it (a byte order mark included, as a piece may start anywhere in a
// text), and each other byte as the lone half of a character pair U+DC80..U+DCFF, which
// bytesOfText gives back as that byte. So a text in another encoding (a Latin-1 path) survives
// as the bytes it was.
void appendTextOfBytes(QString &out, QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            qsizetype end = i + 1;
            while (end < n && p[end] < 0x80)
                ++end;
            out += QLatin1StringView(reinterpret_cast<const char *>(p + i), end - i);
            i = end;
            continue;
        }
        // The sequence's length and the range of its second byte, which rules out overlong
        // forms, encoded halves of pairs and code points past U+10FFFF.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length > 0 && i + length <= n && p[i + 1] >= low && p[i + 1] <= high;
        for (int k = 1; valid && k < length; ++k) {
            valid = (p[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        if (!valid) {
            out += QChar(char16_t(0xDC00 + c));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(char16_t(code));
        }
        i += length;
    }
}

bool standsForByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

QString textOfBytes(QByteArrayView bytes)
{
    QString text;
    appendTextOfBytes(text, bytes);
    return text;
}

QByteArray bytesOfText(QStringView text)
{
    QByteArray bytes;
    qsizetype i = 0;
    while (i < text.size()) {
        // Up to the next character that stands for a byte; a pair's low half (which may lie in
        // the same range) is part of its character.
        qsizetype end = i;
        while (end < text.size() && !standsForByte(text[end].unicode())) {
            const bool pair = text[end].isHighSurrogate() && end + 1 < text.size()
                              && text[end + 1].isLowSurrogate();
            end += pair ? 2 : 1;
        }
        bytes += QFile::encodeName(text.sliced(i, end - i).toString());
        for (i = end; i < text.size() && standsForByte(text[i].unicode()); ++i)
            bytes += char(text[i].unicode() - 0xDC00);
    }
    return bytes;
}
