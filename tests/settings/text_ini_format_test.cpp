#include "platform/qt/text_ini_format.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Texts that need every kind of care in an INI file, each under a key that needs some too.
const std::pair<QString, QString> kEntries[] = {
    {QStringLiteral("AppState/Top"), QStringLiteral("1000")},
    {QStringLiteral("Calculator/User Application Path"), QStringLiteral("/opt/my calc/bin")},
    {QStringLiteral("Calculator/Empty"), QString()},
    {QStringLiteral("Calculator/Blanks"), QStringLiteral("  both ends  ")},
    {QStringLiteral("Calculator/Separators"), QStringLiteral("a;b,c=d #e")},
    {QStringLiteral("Calculator/Comma"), QStringLiteral(",")},
    {QStringLiteral("Calculator/Commas"), QStringLiteral("a,b")},
    {QStringLiteral("Calculator/Backslash at the end"), QStringLiteral("C:\\dir\\")},
    {QStringLiteral("Calculator/Backslashes"), QStringLiteral("\\\\\\")},
    {QStringLiteral("Calculator/Escapes"), QStringLiteral("q\" b\\ t\t n\n r\r \a\b\f\v")},
    {QStringLiteral("Calculator/Controls"), QStringLiteral("\x01")
                                                + QStringLiteral("0a\x7f"
                                                                 "f")},
    {QStringLiteral("Calculator/Zero"), QStringLiteral("a") + QChar(0) + QStringLiteral("1b")},
    {QStringLiteral("Calculator/Non-ASCII"), QStringLiteral("é ü ∑ 😀")},
    {QStringLiteral("Calculator/Notation"), QStringLiteral("@ByteArray(3000)")},
    {QStringLiteral("Calculator/Doubled"), QStringLiteral("@@x")},
    {QStringLiteral("Sec tion/Ke%y Ω ü"), QStringLiteral("v")},
    {QStringLiteral("Top"), QStringLiteral("in [General]")},
};

TEST(TextIniFormat, ReadsWhatQtsIniFormatWrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qt.ini");
    {
        QSettings qt(path, QSettings::IniFormat);
        for (const auto &[key, text] : kEntries)
            qt.setValue(key, text);
    }
    const IniEntries read = parseTextIni(fileText(path));
    EXPECT_EQ(read.size(), qsizetype(std::size(kEntries)));
    for (const auto &[key, text] : kEntries)
        EXPECT_EQ(read.value(key), text) << qPrintable(key);
}

TEST(TextIniFormat, QtsIniFormatReadsWhatItWrites)
{
    IniEntries entries;
    for (const auto &[key, text] : kEntries)
        entries.insert(key, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("ours.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(writeTextIni(entries));
    }
    QSettings qt(path, QSettings::IniFormat);
    EXPECT_EQ(qt.allKeys().size(), qsizetype(std::size(kEntries)));
    for (const auto &[key, text] : kEntries) {
        EXPECT_EQ(qt.value(key).typeId(), QMetaType::QString) << qPrintable(key);
        EXPECT_EQ(qt.value(key).toString(), text) << qPrintable(key);
    }
    EXPECT_EQ(parseTextIni(writeTextIni(entries)), entries);
}

TEST(TextIniFormat, KeepsEveryTextItWrites)
{
    // Beyond what Qt's own INI format keeps: a byte order mark inside a text, and halves of
    // character pairs on their own.
    const QString texts[] = {
        QString(QChar(0xFEFF)) + QStringLiteral("x"),
        QStringLiteral("a") + QChar(0) + QChar(0xFEFF) + QStringLiteral("b"),
        QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00),
        QStringLiteral("@\"quoted\", ; = @@ \\ ") + QChar(0x1F) + QStringLiteral("f"),
        // Halves that stand for bytes that are no UTF-8, alone and where their bytes together
        // would read as "é", and a high half alone before a letter that is a hex digit.
        QStringLiteral("/tmp/caf") + QChar(0xDCE9),
        QString(QChar(0xDCC3)) + QChar(0xDCA9),
        QStringLiteral("x") + QChar(0xDCE2) + QChar(0xDC82) + QChar(0xDCAC) + QStringLiteral("y"),
        QString(QChar(0xD800)) + QStringLiteral("a") + QChar(0xDC80),
        QString(QChar(0xDCC3)) + QChar(0xDC80) + QChar(0xDCE9),
    };
    IniEntries entries;
    for (qsizetype i = 0; i < qsizetype(std::size(texts)); ++i)
        entries.insert(QStringLiteral("Calculator/Text %1").arg(i), texts[i]);
    const IniEntries back = parseTextIni(writeTextIni(entries));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        EXPECT_EQ(back.value(it.key()), it.value()) << qPrintable(it.key());
}

TEST(TextIniFormat, KeepsEveryKeyItWrites)
{
    // Keys that no section header can carry: an empty part at either end of the first '/', a
    // first part a reader takes for [General] (in any case, with Qt's '%' too), more '/'s.
    const QString keys[] = {
        QStringLiteral("Position/"),    QStringLiteral("/x"),        QStringLiteral("/"),
        QStringLiteral("General/x"),    QStringLiteral("general/y"), QStringLiteral("%General/z"),
        QStringLiteral("A/B/c"),        QStringLiteral("a//b"),      QStringLiteral("plain"),
        QStringLiteral("A/ b ; = [x]"), QStringLiteral("A/#c"),
    };
    IniEntries entries;
    for (const QString &key : keys)
        entries.insert(key, QStringLiteral("v ") + key);
    EXPECT_EQ(parseTextIni(writeTextIni(entries)), entries);
}

TEST(TextIniFormat, AValueReadAndWrittenAgainIsTheSameBytes)
{
    // Each value in a file as our writer writes it; read and written again, the file is the same
    // bytes, and the value is a text that shows where its bytes were no UTF-8 (no U+FFFD).
    struct Case
    {
        const char *name;
        QByteArray value;
    };
    const Case cases[] = {
        {"Latin-1 path", "/tmp/caf\xe9"},
        {"Latin-1 first", "\xe9t\xe9"},
        {"a sequence cut off at the end", "euro \xe2\x82"},
        {"a sequence cut off by an escape", "\xe2\x82\\tx"},
        {"a sequence cut off by a quote", "a\xc3\\\"b"},
        {"a lone continuation byte", "\x80\xbf"},
        {"an encoded half of a pair", "\xed\xa0\x80"},
        {"an overlong slash", "/\xc0\xaf"},
        {"past the last code point", "\xf4\x90\x80\x80"},
        {"a half of a pair as an escape", "/tmp/\\xd800"},
        {"a low half as an escape", "/tmp/\\xdc00x"},
        {"UTF-8", "caf\xc3\xa9 \xf0\x9f\x98\x80"},
        {"Latin-1 beside UTF-8", "\xe9\xc3\xa9\xe9"},
    };
    for (const Case &c : cases) {
        const QByteArray file = "[Calculator]\nUser%20Application%20Path=" + c.value + "\n";
        const IniEntries read = parseTextIni(file);
        ASSERT_EQ(read.size(), 1) << c.name;
        EXPECT_FALSE(read.first().contains(QChar::ReplacementCharacter)) << c.name;
        EXPECT_EQ(writeTextIni(read).toStdString(), file.toStdString()) << c.name;
    }
    // The Latin-1 path is its eight characters and one for the byte it ends in.
    const QString path = parseTextIni("[A]\nk=/tmp/caf\xe9\n").value("A/k");
    EXPECT_EQ(path, QStringLiteral("/tmp/caf") + QChar(0xDCE9));
}

TEST(TextIniFormat, LinesAsPeopleAndOtherProgramsWriteThem)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        QString key;
        std::optional<QString> value; // nothing: no such entry
    };
    const Case cases[] = {
        {"byte order mark, CR LF", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A/k", "v"},
        {"comments", "[A]\n; k=1\n  # k=2\nk=3\n", "A/k", "3"},
        {"blanks around", "  [A]\n  k  =   v w  \t\n", "A/k", "v w"},
        {"quoted part keeps its blanks", "[A]\nk= \" v \"  \n", "A/k", " v "},
        {"quotes inside", "[A]\nk=a\"b c\"d\n", "A/k", "ab cd"},
        {"continued line", "[A]\nk=one \\\n  two\nl=3\n", "A/k", "one   two"},
        {"octal and hex", "[A]\nk=\\101\\x42\\x43d\n", "A/k", QStringLiteral("AB\u043d")},
        {"unknown escape dropped", "[A]\nk=a\\qb\n", "A/k", "ab"},
        {"section without its bracket", "[A\nk=v\n", "A/k", "v"},
        {"general section", "[general]\nk=v\n", "k", "v"},
        {"the last of two", "[A]\nk=1\nk=2\n", "A/k", "2"},
        {"line without =", "[A]\nk\n", "A/k", std::nullopt},
        {"key left empty", "[A]\n=v\n", "A/", std::nullopt},
        {"group named like a subsection", "[A]\nk=1\n[A/B]\nx=2\n", "A/k", "1"},
    };
    for (const Case &c : cases) {
        const IniEntries read = parseTextIni(c.text);
        if (c.value)
            EXPECT_EQ(read.value(c.key), *c.value) << c.name;
        else
            EXPECT_FALSE(read.contains(c.key)) << c.name;
    }
}

} // namespace
