/*
 * Answers the calls that need a lookup, a queue or a counter, and logs each of them except sync(),
 * which is only counted. Settings and profile calls share one key format, so the log lines match
 * the map keys. Starts are logged before they are decided, so a refused start leaves a trace too.
 */
#include "fakes.h"

namespace {
// Section "view" and key "mode" give "view/mode", the form a test uses to fill entries.
QString entryKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}
} // namespace

QString FakeSettingsStore::read(const QString &section, const QString &key,
                                const QString &defaultText)
{
    // Logged whether or not the entry exists; a default that is handed back is not stored.
    reads << entryKey(section, key);
    return entries.value(entryKey(section, key), defaultText);
}

void FakeSettingsStore::write(const QString &section, const QString &key, const QString &text)
{
    writes << entryKey(section, key) + u'=' + text;
    entries.insert(entryKey(section, key), text);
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

MessageBox::Button FakeMessageBox::show(QWidget *, const QString &text, const QString &title,
                                        Icon icon, Buttons buttons)
{
    shown.push_back({text, title, icon, buttons});
    // front() on an empty deque is undefined, so this check must come first.
    if (answers.empty())
        return Button::Ok;
    const Button answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<qint64> FakeProcessServices::startProgram(const QString &path)
{
    started << path;
    // The path must match exactly. A refused start uses up no task number.
    if (!startable.contains(path))
        return std::nullopt;
    return nextTask++;
}

std::optional<qint64>
FakeProcessServices::startSystemCalculator(std::optional<CalculatorLayout> layout)
{
    // A layout whose value is 1 logs "system:1".
    started << QStringLiteral("system:") + (layout ? QString::number(int(*layout)) : QString());
    if (!systemCalculator)
        return std::nullopt;
    return nextTask++;
}
