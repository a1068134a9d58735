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
    };
    IniEntries entries;
    for (qsizetype i = 0; i < qsizetype(std::size(texts)); ++i)
        entries.insert(QStringLiteral("Calculator/Text %1").arg(i), texts[i]);
    const IniEntries back = parseTextIni(writeTextIni(entries));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        EXPECT_EQ(back.value(it.key()), it.value()) << qPrintable(it.key());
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
