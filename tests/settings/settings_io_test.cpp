/*
 * Checks how a settings record travels to and from a store of texts, and how the calculator's
 * layout entry is borrowed for a run and put back. The stores are in-memory fakes that log their
 * reads, writes and flushes, so the order of the calls can be checked as well as the values. Reads
 * start mostly from a record unlike the defaults, which shows up a field left unset. The layout
 * has to be remembered before it can be restored.
 */
#include "settings/settings_io.h"
#include "settings/settings_table.h"

#include "fakes.h"
#include "other_record.h"

#include <gtest/gtest.h>

namespace {

// Shortens the "Section/Key" names by which the fake store's entries are looked up.
QString key(const char *sectionKey)
{
    return QLatin1String(sectionKey);
}

TEST(ReadSettings, EmptyStoreGivesTheDefaultsInOrder)
{
    FakeSettingsStore store;
    AppSettings s = unlikeTheDefaults();
    ASSERT_TRUE(readSettings(store, s));
    EXPECT_EQ(s, AppSettings{});
    // The order matters because a read stops at the first bad text. The toolbar's Position is read
    // before Visible, the other way round from how they are written.
    const QStringList order{"AppState/Top",
                            "AppState/Left",
                            "ToolBar/Position",
                            "ToolBar/Visible",
                            "ToolBar/ToolTips",
                            "StatusBar/Visible",
                            "StatusBar/Date",
                            "StatusBar/Time",
                            "Calculator/Use Windows Calculator",
                            "Calculator/Calculator Style",
                            "Calculator/User Application Path"};
    EXPECT_EQ(store.reads, order);
}

TEST(ReadSettings, StoredValuesAreTakenUncheckedForRange)
{
    FakeSettingsStore store;
    store.entries[key("AppState/Top")] = "-45";
    // The largest signed 16-bit number still converts; 40000, in the next test, does not.
    store.entries[key("AppState/Left")] = "32767";
    store.entries[key("ToolBar/Position")] = "5";
    store.entries[key("ToolBar/Visible")] = "false";
    // Flags are read from 0 and from small letters too, though they are written as True and False.
    store.entries[key("StatusBar/Date")] = "0";
    store.entries[key("Calculator/Calculator Style")] = "7";
    store.entries[key("Calculator/User Application Path")] = "  /opt/my calc;x  ";
    AppSettings s = unlikeTheDefaults();
    ASSERT_TRUE(readSettings(store, s));
    EXPECT_EQ(s.intTop, -45);
    EXPECT_EQ(s.intLeft, 32767);
    EXPECT_EQ(s.intTBPosition, 5);
    EXPECT_FALSE(s.blnTBVisible);
    EXPECT_FALSE(s.blnSBDate);
    // There is no entry for this one, so it takes the default, true, and not the false that the
    // record started with.
    EXPECT_TRUE(s.blnSBTime);
    EXPECT_EQ(s.intCalcStyle, 7);
    EXPECT_EQ(s.strAppPath, QStringLiteral("  /opt/my calc;x  "));
}

TEST(ReadSettings, StopsAtTheFirstTextThatDoesNotConvert)
{
    struct Case
    {
        const char *key;
        const char *text;
        // Counts the failing read too: StatusBar/Date is seventh in the order, so 7 means nothing
        // was read after it.
        int readsBeforeStop;
    };
    const Case cases[] = {
        {"AppState/Top", "letters", 1},
        {"AppState/Left", "", 2},
        {"ToolBar/Position", "40000", 3},
        {"StatusBar/Date", "maybe", 7},
        {"Calculator/Calculator Style", "1.5", 10},
    };
    for (const Case &c : cases) {
        FakeSettingsStore store;
        // Gives the later cases a good first entry to get past; the first case overwrites it with
        // its own bad text.
        store.entries[key("AppState/Top")] = "300";
        // An empty text is an entry that fails to convert, unlike a missing entry, which gives the
        // default.
        store.entries[key(c.key)] = QLatin1String(c.text);
        AppSettings s;
        EXPECT_FALSE(readSettings(store, s)) << c.key;
        EXPECT_EQ(store.reads.size(), c.readsBeforeStop) << c.key;
    }
}

TEST(WriteSettings, ElevenEntriesInOrderThenFlushes)
{
    FakeSettingsStore store;
    AppSettings s;
    s.intTop = -45;
    s.blnSBVisible = false;
    s.strAppPath = QStringLiteral("/usr/bin/galculator");
    EXPECT_TRUE(writeSettings(store, s));
    const QStringList expected{"AppState/Top=-45",
                               "AppState/Left=1000",
                               "ToolBar/Visible=True",
                               "ToolBar/Position=1",
                               "ToolBar/ToolTips=True",
                               "StatusBar/Visible=False",
                               "StatusBar/Date=True",
                               "StatusBar/Time=True",
                               "Calculator/Use Windows Calculator=True",
                               "Calculator/Calculator Style=1",
                               "Calculator/User Application Path=/usr/bin/galculator"};
    EXPECT_EQ(store.writes, expected);
    // One flush for the whole record, not one for each entry.
    EXPECT_EQ(store.syncs, 1);

    // Reading the written texts back shows that the reader understands the writer's own True and
    // False.
    AppSettings back = unlikeTheDefaults();
    ASSERT_TRUE(readSettings(store, back));
    EXPECT_EQ(back, s);
}

TEST(SettingsTable, HoldsEveryPersistedFieldOnce)
{
    // Carrying each entry's text from one record to another copies the whole record only when
    // no field is missing from the table and none is listed twice in place of another.
    const AppSettings from = unlikeTheDefaults();
    // Starts from the defaults, from which the source differs in each persisted field, so a field
    // missing from the table stays visibly different.
    AppSettings to;
    for (const SettingEntry &entry : kSettingEntries)
        ASSERT_TRUE(setSettingFromText(entry, settingText(entry, from), to));
    EXPECT_EQ(to, from);
    QStringList places;
    for (const SettingEntry &entry : kSettingEntries)
        places << entry.section + u'/' + entry.key;
    places.removeDuplicates();
    // Two entries with one section and key would overwrite each other in the file; dropping
    // duplicates would then shorten the list.
    EXPECT_EQ(places.size(), qsizetype(kSettingEntries.size()));
}

TEST(CalculatorLayout, RememberedAtStartAndRestoredAtTheEnd)
{
    struct Case
    {
        const char *found; // nullptr: no entry
        qint16 style;
        qint16 remembered;
        QStringList startWrites;
    };
    // A start write is expected only where the style differs from the remembered layout: found "1"
    // with style 0 remembers 1 and writes 0. A missing, empty or unreadable entry is remembered as
    // 1, "07" as 0, and a style of 7 is written unchecked.
    const Case cases[] = {
        {nullptr, 1, 1, {}},
        {"1", 1, 1, {}},
        {"1", 0, 1, {"SciCalc/layout=0"}},
        {"0", 1, 0, {"SciCalc/layout=1"}},
        {"0", 0, 0, {}},
        {"x", 0, 1, {"SciCalc/layout=0"}},
        {"07", 0, 0, {}},
        {"", 1, 1, {}},
        {"1", 7, 1, {"SciCalc/layout=7"}},
    };
    for (const Case &c : cases) {
        FakeSystemProfile profile;
        if (c.found)
            profile.entries["SciCalc/layout"] = QLatin1String(c.found);
        AppSettings s;
        s.intCalcStyle = c.style;
        rememberCalculatorLayout(profile, s);
        EXPECT_EQ(s.intOrigLayout, c.remembered) << c.found;
        EXPECT_EQ(profile.writes, c.startWrites) << c.found;

        // Forgets the writes made at the start, so that only the restoring one is compared.
        profile.writes.clear();
        restoreCalculatorLayout(profile, s);
        // The restoring write comes even when the start wrote nothing, as with "1" and style 1.
        EXPECT_EQ(profile.writes,
                  QStringList{QStringLiteral("SciCalc/layout=%1").arg(c.remembered)});
    }
}

TEST(CalculatorLayout, NothingRestoredWhenNothingWasRemembered)
{
    FakeSystemProfile profile;
    profile.entries["SciCalc/layout"] = "1";
    // A fresh record has no remembered layout, so the entry that stands must be left alone.
    AppSettings s;
    restoreCalculatorLayout(profile, s);
    EXPECT_TRUE(profile.writes.isEmpty());
}

TEST(AppSettings, SetDefaultsKeepsTheRememberedLayout)
{
    AppSettings s = unlikeTheDefaults();
    // The remembered layout belongs to the run and not to the user's choices: resetting it with
    // the rest would lose what has to be restored at the end.
    s.intOrigLayout = 0;
    s.setDefaults();
    AppSettings expected;
    expected.intOrigLayout = 0;
    EXPECT_EQ(s, expected);
}

} // namespace
