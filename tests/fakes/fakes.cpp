#include "fakes.h"

namespace {
QString entryKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}
} // namespace

QString FakeSettingsStore::read(const QString &application, const QString &section,
                                const QString &key, const QString &defaultText)
{
    reads << entryKey(section, key);
    return entries.value(application + u'/' + entryKey(section, key), defaultText);
}

void FakeSettingsStore::write(const QString &application, const QString &section,
                              const QString &key, const QString &text)
{
    writes << entryKey(section, key) + u'=' + text;
    entries.insert(application + u'/' + entryKey(section, key), text);
}

bool FakeSettingsStore::sync()
{
    ++syncs;
    return !syncFails;
}

QString FakeSystemProfile::GetProfileString(const QString &section, const QString &key,
                                            const QString &defaultText)
{
    reads << entryKey(section, key);
    return entries.value(entryKey(section, key), defaultText);
}

void FakeSystemProfile::WriteProfileString(const QString &section, const QString &key,
                                           const QString &text)
{
    writes << entryKey(section, key) + u'=' + text;
    entries.insert(entryKey(section, key), text);
}

int FakeMessageBox::MsgBox(QWidget *, const QString &text, int style, const QString &title)
{
    shown.push_back({text, style, title});
    if (answers.empty())
        return Ok;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<qint64> FakeProcessServices::Shell(const QString &path)
{
    started << path;
    if (!startable.contains(path))
        return std::nullopt;
    return nextTask++;
}

std::optional<qint64> FakeProcessServices::ShellSystemCalculator(const QString &layout)
{
    started << QStringLiteral("system:") + layout;
    if (!systemCalculator)
        return std::nullopt;
    return nextTask++;
}
