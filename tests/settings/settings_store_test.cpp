#include "platform/ini_settings_store.h"
#include "platform/ini_system_profile.h"
#include "settings/settings_io.h"

#include "other_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

#include <sys/stat.h>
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
        EXPECT_TRUE(WriteSettings(store, saved));
    }
    const QByteArray file = contents(QDir(dir.path()).filePath("UnitDesk.ini"));
    EXPECT_TRUE(file.contains("[StatusBar]")) << file.constData();
    EXPECT_TRUE(file.contains("Visible=False")) << file.constData();

    IniSettingsStore store(kSettingsApplication, dir.path());
    AppSettings loaded = unlikeTheDefaults();
    ASSERT_TRUE(ReadSettings(store, loaded));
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
        EXPECT_EQ(ReadSettings(store, s), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(s, AppSettings{}) << c.name;
        }
    }
}

TEST(IniSettingsStore, AFailedSaveLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("UnitDesk.ini");
    {
        IniSettingsStore store(kSettingsApplication, dir.path());
        ASSERT_TRUE(WriteSettings(store, AppSettings{}));
    }
    const QByteArray before = contents(path);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);

    // Run the save in a child process without the rights to the folder: root ignores modes.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            AppSettings changed;
            changed.intTop = 77;
            IniSettingsStore store(kSettingsApplication, dir.path());
            const bool saved = WriteSettings(store, changed);
            _exit(saved ? 1 : (contents(path) == before ? 0 : 2));
        },
        ::testing::ExitedWithCode(0), "");
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(contents(path), before);
}

TEST(IniSettingsStore, AFolderThatCannotBeMadeFailsTheSave)
{
    QTemporaryDir dir;
    putFile(QDir(dir.path()).filePath("plain-file"), "x");
    IniSettingsStore store(kSettingsApplication, QDir(dir.path()).filePath("plain-file/sub"));
    EXPECT_FALSE(WriteSettings(store, AppSettings{}));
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

} // namespace
