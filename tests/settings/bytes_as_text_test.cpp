// The text a file name's bytes read as, and the bytes such a text stands for.
#include "platform/qt/bytes_as_text.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(BytesAsText, BytesComeBackFromTheTextTheyReadAs)
{
    // Whatever the bytes, the text they read as stands for exactly them again; where they are
    // UTF-8, it is the text QFile reads them as.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString text;
    };
    const QChar e9(0xDCE9);
    const Case cases[] = {
        {"Latin-1 path", "/tmp/caf\xe9/calc",
         QStringLiteral("/tmp/caf") + e9 + QStringLiteral("/calc")},
        {"UTF-8", "caf\xc3\xa9 \xf0\x9f\x98\x80", QStringLiteral("café 😀")},
        {"Latin-1 beside UTF-8", "\xe9\xc3\xa9\xe9", QString(e9) + QChar(0xE9) + e9},
        // U+10080, whose pair's low half U+DC80 alone would stand for the byte 0x80.
        {"a pair ending in the bytes' range", "\xf0\x90\x82\x80",
         QString(QChar(0xD800)) + QChar(0xDC80)},
        {"an encoded half of a pair", "\xed\xa0\x80",
         QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
        {"sequences cut off", "\xe2\x82 \xc3",
         QString(QChar(0xDCE2)) + QChar(0xDC82) + QChar(u' ') + QChar(0xDCC3)},
        {"an overlong slash", "/\xc0\xaf", QStringLiteral("/") + QChar(0xDCC0) + QChar(0xDCAF)},
        {"empty", "", QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(textOfBytes(c.bytes), c.text) << c.name;
        EXPECT_EQ(bytesOfText(c.text).toStdString(), c.bytes.toStdString()) << c.name;
    }
    // Every byte value on its own, and each after a lead byte it may or may not continue.
    for (int b = 0; b < 256; ++b) {
        for (const QByteArray &bytes : {QByteArray(1, char(b)), QByteArray("\xc3") + char(b),
                                        QByteArray("\xf0\x90") + char(b) + '\x80'}) {
            EXPECT_EQ(bytesOfText(textOfBytes(bytes)), bytes) << b;
            EXPECT_FALSE(textOfBytes(bytes).contains(QChar::ReplacementCharacter)) << b;
        }
    }
    // Text that no bytes read as goes as QFile writes it.
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QChar(u'b') + QChar(0xDC10);
    EXPECT_EQ(bytesOfText(lone), QFile::encodeName(lone));
}

} // namespace
