// readSettings on arbitrary entries in a store of its own.
//
// The input is read line by line: "[...]" lines are skipped, a line with '=' gives the next of
// the eleven entries (in reading order) the UTF-8 text after the first '=', a line without one
// leaves that entry absent; entries past the last line are absent too. So a file of
// "Top=1200"-style lines in reading order is a readable seed.
//
// readSettings must agree with the converters entry by entry; a record it reads must come back
// the same through writeSettings and readSettings.

#include "settings_check.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <map>

namespace {

class MemoryStore final : public SettingsStore
{
public:
    QString read(const QString &section, const QString &key, const QString &defaultText) override
    {
        const auto found = entries.find(path(section, key));
        return found == entries.end() ? defaultText : found->second;
    }

    void write(const QString &section, const QString &key, const QString &text) override
    {
        entries[path(section, key)] = text;
    }

    bool sync() override
    {
        ++syncs;
        return true;
    }

    static QString path(const QString &section, const QString &key) { return section + u'/' + key; }

    std::map<QString, QString> entries;
    int syncs = 0;
};

void fill(MemoryStore &store, QByteArrayView input)
{
    std::size_t entry = 0;
    for (qsizetype start = 0; start <= input.size() && entry < kSettingEntries.size();) {
        qsizetype end = input.indexOf('\n', start);
        if (end < 0)
            end = input.size();
        const QByteArrayView line = input.sliced(start, end - start);
        start = end + 1;
        if (line.startsWith('['))
            continue;
        const SettingEntry &e = kSettingEntries[entry++];
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        store.entries[MemoryStore::path(e.section, e.key)] = QString::fromUtf8(
            line.sliced(equals + 1));
    }
}

void checkRoundTrip(const AppSettings &read)
{
    MemoryStore written;
    FUZZ_CHECK(writeSettings(written, read));
    FUZZ_CHECK(written.syncs == 1);
    FUZZ_CHECK(written.entries.size() == kSettingEntries.size());
    AppSettings back;
    back.intOrigLayout = read.intOrigLayout;
    FUZZ_CHECK(readSettings(written, back));
    FUZZ_CHECK(back == read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    MemoryStore store;
    fill(store, QByteArrayView(data, static_cast<qsizetype>(size)));

    for (const AppSettings &start : {AppSettings{}, fuzzing::sentinelRecord()}) {
        const fuzzing::ExpectedRead read = fuzzing::checkRead(store, start);
        if (read.ok)
            checkRoundTrip(read.settings);
    }
    return 0;
}
