#include "platform/qt/ini_settings_store.h"
#include "platform/qt/ini_system_profile.h"
#include "settings/settings_io.h"

#include "other_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string_view>

#include <csignal>

#include <cstring>
#include <sys/resource.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

TEST(IniSettingsStore, RoundTripThroughARealFile)
{
    QTemporaryDir dir;
    AppSettings saved;
    saved.intTop = -45;
    saved.intTBPosition = 2;
    saved.blnSBVisible = false;
    saved.strAppPath = QStringLiteral("/opt/calc, \"new\"; x=1 #2");
    {
        IniSettingsStore store(kSettingsApplication, dir.path());
        EXPECT_TRUE(writeSettings(store, saved));
    }
    const QByteArray file = contents(QDir(dir.path()).filePath("UnitDesk.ini"));
    EXPECT_TRUE(file.contains("[StatusBar]")) << file.constData();
    EXPECT_TRUE(file.contains("Visible=False")) << file.constData();

    IniSettingsStore store(kSettingsApplication, dir.path());
    AppSettings loaded = unlikeTheDefaults();
    ASSERT_TRUE(readSettings(store, loaded));
    EXPECT_EQ(loaded, saved);
}

TEST(IniSettingsStore, MissingEmptyOrGarbledFilesGiveDefaultsOrFail)
{
    using namespace std::string_view_literals;
    struct Case
    {
        const char *name;
        bool file;
        std::string_view data;
        bool readable;
    };
    const Case cases[] = {
        {"missing", false, {}, true},
        {"empty", true, ""sv, true},
        {"binary noise", true, "\x01\x02\xff\xfe[[[=\n\x00\x7f"sv, true},
        {"lines without sections", true, "Top=5\n=\n[\n"sv, true},
        {"wrong kind", true, "[AppState]\nTop=far away\n"sv, false},
        {"list value", true, "[ToolBar]\nVisible=True, False\n"sv, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        if (c.file)
            putFile(QDir(dir.path()).filePath("UnitDesk.ini"),
                    QByteArray(c.data.data(), qsizetype(c.data.size())));
        IniSettingsStore store(kSettingsApplication, dir.path());
        AppSettings s = unlikeTheDefaults();
        EXPECT_EQ(readSettings(store, s), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(s, AppSettings{}) << c.name;
        }
    }
}

TEST(IniSettingsStore, QtsValueNotationsAreTextThatFailsToConvert)
{
    // Qt's INI format would decode these into bytes, numbers, geometry, lists of values, an
    // invalid value or any registered type. Here they are the texts they say: no number or flag
    // reads from one, so the whole read fails and the caller falls back to the defaults, and the
    // path, which takes any text, takes them as they are. The two notations Qt writes for text
    // itself still stand for that text.
    struct Case
    {
        const char *name;
        const char *lines; // under their section headers
        std::optional<int> top; // the top edge read, or nothing when the read fails
        QString path = QStringLiteral("calc.exe");
    };
    const Case cases[] = {
        {"bytes", "[AppState]\nTop=@ByteArray(3000)\n", std::nullopt},
        {"bytes in quotes", "[AppState]\nTop=\"@ByteArray(3000)\"\n", std::nullopt},
        {"invalid value", "[AppState]\nLeft=@Invalid()\n", std::nullopt},
        {"broken variant", "[StatusBar]\nDate=@Variant(garbage)\n", std::nullopt},
        {"empty variant", "[ToolBar]\nVisible=@Variant()\n", std::nullopt},
        {"variant of the number 3000", R"([AppState]
Top=@Variant(\0\0\0\x2\0\0\v\xb8)
)",
         std::nullopt},
        {"variant of a text", R"([AppState]
Top=@Variant(\0\0\0\n\0\0\0\b\0\x33\0\x30\0\x30\0\x30)
)",
         std::nullopt},
        // A polygon of four thousand million points, which Qt 6.4 reads to the end.
        {"variant of an endless polygon", R"([ToolBar]
Visible=@DateTime(\0\0\0\xVisible=\0)
)",
         std::nullopt},
        {"rectangle", "[ToolBar]\nPosition=@Rect(1 2 3 4)\n", std::nullopt},
        {"size", "[StatusBar]\nTime=@Size(1 2)\n", std::nullopt},
        {"point", "[Calculator]\nCalculator%20Style=@Point(1 2)\n", std::nullopt},
        {"list holding bytes", "[Calculator]\nCalculator%20Style=@ByteArray(1), 2\n", std::nullopt},
        {"path as bytes", "[Calculator]\nUser%20Application%20Path=@ByteArray(/usr/bin/kcalc)\n",
         1000, QStringLiteral("@ByteArray(/usr/bin/kcalc)")},
        {"path invalid", "[Calculator]\nUser%20Application%20Path=@Invalid()\n", 1000,
         QStringLiteral("@Invalid()")},
        {"path with a comma", "[Calculator]\nUser%20Application%20Path=/opt/calc, --x\n", 1000,
         QStringLiteral("/opt/calc, --x")},
        {"text notation", "[AppState]\nTop=@String(3000)\n", 3000},
        {"at sign doubled", "[Calculator]\nUser%20Application%20Path=@@ByteArray(x)\n", 1000,
         QStringLiteral("@ByteArray(x)")},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        putFile(QDir(dir.path()).filePath("UnitDesk.ini"), c.lines);
        IniSettingsStore store(kSettingsApplication, dir.path());
        AppSettings s;
        const bool readable = readSettings(store, s);
        EXPECT_EQ(readable, c.top.has_value()) << c.name;
        if (readable && c.top) {
            EXPECT_EQ(s.intTop, *c.top) << c.name;
            EXPECT_EQ(s.strAppPath, c.path) << c.name;
        }
    }
}

TEST(IniSettingsStore, AGroupNamedLikeASubsectionHidesNoEntry)
{
    // "AppState/Geometry" sorts between "AppState" and "AppState/Top".
    QTemporaryDir dir;
    putFile(QDir(dir.path()).filePath("UnitDesk.ini"),
            "[AppState]\nTop=67\nLeft=45\n[AppState/Geometry]\nx=1\n");
    IniSettingsStore store(kSettingsApplication, dir.path());
    AppSettings s;
    ASSERT_TRUE(readSettings(store, s));
    EXPECT_EQ(s.intTop, 67);
    EXPECT_EQ(s.intLeft, 45);
}

TEST(IniSettingsStore, APathThatLooksLikeQtsNotationComesBackAsText)
{
    QTemporaryDir dir;
    AppSettings saved;
    saved.strAppPath = QStringLiteral("@ByteArray(/usr/bin/kcalc)");
    {
        IniSettingsStore store(kSettingsApplication, dir.path());
        ASSERT_TRUE(writeSettings(store, saved));
    }
    IniSettingsStore store(kSettingsApplication, dir.path());
    AppSettings loaded = unlikeTheDefaults();
    ASSERT_TRUE(readSettings(store, loaded));
    EXPECT_EQ(loaded, saved);
}

// In a child process: saves settings unlike the defaults into folder, whose file holds
// before, without root's rights (which ignore modes) and, with fullDisk, under a limit on file
// sizes that lets no file grow far past before. 0 when the save failed and left before in place.
int saveAsAnotherUser(const QString &folder, const QByteArray &before, bool fullDisk)
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 3;
    AppSettings changed;
    changed.intTop = 77;
    // Far longer than the file was: the new file cannot be written to its end.
    changed.strAppPath = QString(4096, u'x');
    if (fullDisk) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(before.size() + 64), rlim_t(before.size() + 64)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 4;
    }
    IniSettingsStore store(kSettingsApplication, folder);
    const bool saved = writeSettings(store, changed);
    return saved ? 1 : (contents(QDir(folder).filePath("UnitDesk.ini")) == before ? 0 : 2);
}

TEST(IniSettingsStore, AFailedSaveLeavesThePreviousFileWhole)
{
    // The file itself stays writable to the saving process in both cases, so that a save that
    // writes into it in place, not through a new file and a rename, gets at least halfway.
    enum class Obstacle {
        FolderClosed, // no new file can be made beside it
        DiskFull, // a new file can be made, but not written to the end
    };
    const struct
    {
        const char *name;
        Obstacle obstacle;
    } cases[] = {{"folder closed", Obstacle::FolderClosed}, {"disk full", Obstacle::DiskFull}};
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
        {
            IniSettingsStore store(kSettingsApplication, dir.path());
            ASSERT_TRUE(writeSettings(store, AppSettings{}));
        }
        const QByteArray before = contents(path);
        ASSERT_FALSE(before.isEmpty());
        const QByteArray folder = QFile::encodeName(dir.path());
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
        if (c.obstacle == Obstacle::FolderClosed)
            ASSERT_EQ(chmod(folder.constData(), 0555), 0);
        else
            ASSERT_EQ(chmod(folder.constData(), 0777), 0);

        EXPECT_EXIT(_exit(saveAsAnotherUser(dir.path(), before, c.obstacle == Obstacle::DiskFull)),
                    ::testing::ExitedWithCode(0), "")
            << c.name;
        chmod(folder.constData(), 0755);
        EXPECT_EQ(contents(path), before) << c.name;
    }
}

TEST(IniSettingsStore, AFolderThatCannotBeMadeFailsTheSave)
{
    QTemporaryDir dir;
    putFile(QDir(dir.path()).filePath("plain-file"), "x");
    IniSettingsStore store(kSettingsApplication, QDir(dir.path()).filePath("plain-file/sub"));
    EXPECT_FALSE(writeSettings(store, AppSettings{}));
}

TEST(IniSettingsStore, ALatin1PathComesBackAsTheSameBytes)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
    const QByteArray line = "User%20Application%20Path=/tmp/caf\xe9/calc\n";
    putFile(path, "[Calculator]\n" + line);
    AppSettings loaded;
    {
        IniSettingsStore store(kSettingsApplication, dir.path());
        ASSERT_TRUE(readSettings(store, loaded));
        ASSERT_TRUE(writeSettings(store, loaded));
    }
    EXPECT_TRUE(contents(path).contains(line)) << contents(path).constData();
    IniSettingsStore store(kSettingsApplication, dir.path());
    AppSettings again;
    ASSERT_TRUE(readSettings(store, again));
    EXPECT_EQ(again.strAppPath, loaded.strAppPath);
}

TEST(IniSettingsStore, WhatIsNoRegularFileReadsAsDefaultsAndIsNotWrittenTo)
{
    // A FIFO would block the open for ever, a folder or socket cannot be read: each is a file
    // that cannot be read, and a save neither writes through it nor puts a file in its place.
    const char *const kinds[] = {"fifo", "socket", "folder"};
    for (const char *kind : kinds) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
        const QByteArray name = QFile::encodeName(path);
        if (std::string_view(kind) == "fifo") {
            ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
        } else if (std::string_view(kind) == "socket") {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(name.size(), qsizetype(sizeof address.sun_path));
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            close(fd);
        } else {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        struct stat before
        {
        };
        ASSERT_EQ(lstat(name.constData(), &before), 0);
        {
            IniSettingsStore store(kSettingsApplication, dir.path());
            AppSettings s = unlikeTheDefaults();
            EXPECT_TRUE(readSettings(store, s)) << kind;
            EXPECT_EQ(s, AppSettings{}) << kind;
            EXPECT_FALSE(writeSettings(store, s)) << kind;
        }
        struct stat after
        {
        };
        ASSERT_EQ(lstat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << kind;
        EXPECT_EQ(after.st_mode, before.st_mode) << kind;
    }
}

TEST(IniSettingsStore, WhateverLiesAtTheLockThePathSaves)
{
    // A lock is never waited for without end: an empty one left by a kill, a folder, and a
    // lock that someone holds all let the save through, whole.
    const char *const kinds[] = {"empty", "folder", "held", "link"};
    for (const char *kind : kinds) {
        QTemporaryDir dir;
        const QString lock = QDir(dir.path()).filePath("UnitDesk.ini.lock");
        const QByteArray name = QFile::encodeName(lock);
        int held = -1;
        if (std::string_view(kind) == "empty") {
            putFile(lock, {});
        } else if (std::string_view(kind) == "folder") {
            ASSERT_TRUE(QDir().mkdir(lock));
        } else if (std::string_view(kind) == "held") {
            held = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(held, 0);
            ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        } else {
            ASSERT_EQ(symlink("/nonexistent/lock", name.constData()), 0);
        }
        AppSettings changed;
        changed.intTop = 77;
        {
            IniSettingsStore store(kSettingsApplication, dir.path());
            EXPECT_TRUE(writeSettings(store, changed)) << kind;
        }
        IniSettingsStore store(kSettingsApplication, dir.path());
        AppSettings back;
        ASSERT_TRUE(readSettings(store, back)) << kind;
        EXPECT_EQ(back, changed) << kind;
        if (held >= 0)
            close(held);
    }
}

TEST(IniFile, AHeldLockIsWaitedForAQuarterSecondAtMost)
{
    // The waits are counted on a clock of the test's own, not slept: a lock held throughout
    // costs the save a quarter of a second in all, and one let go during the waits is taken at
    // the next try.
    const struct
    {
        const char *name;
        int releasedAfter; // waits; 0: held throughout
        int waits;
    } cases[] = {
        {"held throughout", 0, IniFile::kSaveLockTries},
        {"let go after three waits", 3, 3},
        {"let go after the first wait", 1, 1},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
        const QByteArray lock = QFile::encodeName(path + ".lock");
        int held = open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        IniFile file(path);
        file.read();
        file.setValue("AppState/Top", "77");
        int waits = 0;
        std::chrono::microseconds waited{0};
        file.setLockPause([&](std::chrono::microseconds pause) {
            ++waits;
            waited += pause;
            if (waits == c.releasedAfter) {
                close(held);
                held = -1;
            }
        });
        EXPECT_TRUE(file.save()) << c.name;
        EXPECT_EQ(waits, c.waits) << c.name;
        EXPECT_LE(waited, std::chrono::milliseconds(250)) << c.name;
        EXPECT_GT(waited, std::chrono::microseconds(0)) << c.name;
        EXPECT_EQ(contents(path), "[AppState]\nTop=77\n") << c.name;
        if (held >= 0)
            close(held);
    }
}

TEST(IniFile, EachKeyReadsAsItsLastEntryBeforeAndAfterASave)
{
    // The file as another program or a person left it; the entry read, once as read and once
    // more from the file after a save of another entry.
    const struct
    {
        const char *name;
        QByteArray file;
        const char *key;
        const char *value;
    } cases[] = {
        {"a key written twice", "[A]\nk=1\nk=2\n", "A/k", "2"},
        {"twice, in two parts of one section", "[A]\nk=1\n[B]\nx=0\n[A]\nk=2\n", "A/k", "2"},
        {"twice in [General]", "k=1\n[B]\nx=0\n[General]\nk=2\n", "k", "2"},
        {"a value ending in a backslash", "[A]\nk=C:\\\\dir\\\\\nl=2\n", "A/k", "C:\\dir\\"},
        {"the entry after it", "[A]\nk=C:\\\\dir\\\\\nl=2\n", "A/l", "2"},
        {"a value of three backslashes", "[A]\nk=\\\\\\\\\\\\\nl=2\n", "A/l", "2"},
        {"a line continued", "[A]\nk=a\\\nb\nl=2\n", "A/k", "ab"},
        {"the entry after a continued line", "[A]\nk=a\\\nb\nl=2\n", "A/l", "2"},
        {"a line continued, CR LF", "[A]\r\nk=a\\\r\nb\r\nl=2\r\n", "A/l", "2"},
        {"a value with a comma alone", "[A]\nk=\",\"\nl=2\n", "A/k", ","},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
        putFile(path, c.file);
        IniFile file(path);
        file.read();
        EXPECT_EQ(file.value(c.key, "absent"), c.value) << c.name;
        file.setValue("Other/x", "1");
        ASSERT_TRUE(file.save()) << c.name;
        EXPECT_EQ(file.value(c.key, "absent"), c.value) << c.name << ", after the save";
        IniFile again(path);
        again.read();
        EXPECT_EQ(again.value(c.key, "absent"), c.value) << c.name << ", read from the saved file";
        EXPECT_EQ(again.value("Other/x", "absent"), "1") << c.name;
    }
}

TEST(IniFile, ASaveWritesTheFileAsTheFormatWritesItsEntries)
{
    // The save writes the file's entries and those set, without a map of them: the same bytes
    // as the entries read into a map, the set ones over them, and written out.
    const QByteArray files[] = {
        "",
        "[AppState]\nTop=1\nLeft=2\n[AppState]\nTop=3\n",
        "z=1\n[B]\nk=2\n[General]\na=3\n[A]\nTop=4\n",
        "[A/B]\nc=1\n[A]\nB%2Fd=2\nBz=3\n[A b]\nx=4\n",
        "[general]\nk=1\n[%General]\nk=2\n[General/x]\ny=3\n",
        "[A]\n\\x=1\nx\\=2\nk=\"a, b\"\n; comment\n[Calculator]\nCalculator%20Style=1\n",
    };
    const std::pair<QString, QString> set[] = {
        {"AppState/Top", "5"}, {"A/k", "new"}, {"General/x", "g"}, {"k", "plain"}, {"A/B/c", "9"},
    };
    for (const QByteArray &text : files) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
        putFile(path, text);
        IniFile file(path);
        file.read();
        IniEntries expected = parseTextIni(text);
        for (const auto &[key, value] : set) {
            file.setValue(key, value);
            expected.insert(key, value);
        }
        ASSERT_TRUE(file.save()) << text.constData();
        EXPECT_EQ(contents(path).toStdString(), writeTextIni(expected).toStdString())
            << text.constData();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(file.value(it.key(), "absent"), it.value()) << qPrintable(it.key());
    }
}

TEST(IniSystemProfile, EntriesReachTheFileAtOnce)
{
    QTemporaryDir dir;
    IniSystemProfile writer(dir.path());
    IniSystemProfile reader(dir.path());
    EXPECT_EQ(reader.GetProfileString("SciCalc", "layout", "1"), QStringLiteral("1"));
    writer.WriteProfileString("SciCalc", "layout", "0");
    EXPECT_EQ(reader.GetProfileString("SciCalc", "layout", "1"), QStringLiteral("0"));
    EXPECT_TRUE(contents(QDir(dir.path()).filePath("win.ini")).contains("[SciCalc]"));
}

TEST(IniSystemProfile, EachLookupReadsWhatAnotherProgramWroteSince)
{
    // Another program writes the file, not a second profile in this process: those would share
    // Qt's cache of the file and see each other's entries without reading it again.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("win.ini");
    IniSystemProfile profile(dir.path());
    EXPECT_EQ(profile.GetProfileString("SciCalc", "layout", "1"), QStringLiteral("1"));
    const char *const written[][2] = {
        {"[SciCalc]\nlayout=0\n", "0"},
        {"[SciCalc]\nlayout=12\n", "12"},
        {"[Other]\nlayout=0\n", "1"},
    };
    for (const auto &[text, expected] : written) {
        putFile(path, text);
        EXPECT_EQ(profile.GetProfileString("SciCalc", "layout", "1"), QLatin1String(expected))
            << text;
    }
}

} // namespace
