/*
 * Implements each platform interface in memory, with public fields that a test fills beforehand
 * and inspects afterwards. FakeDesktop owns one of each and passes them to a Services, the way in
 * for the code under test. Logs and counters grow for as long as the object lives, so a test that
 * wants to see a single step must clear them or compare with earlier values.
 */
#pragma once

// Stand-ins for the desktop, for the window tests: each records what it was asked and answers
// from what the test set up.

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/help_engine.h"
#include "platform/message_box.h"
#include "platform/mouse_capture.h"
#include "platform/process_services.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/system_profile.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>

// Entries by "section/key"; every read and write is logged in order.
class FakeSettingsStore final : public SettingsStore
{
public:
    QString read(const QString &section, const QString &key, const QString &defaultText) override;
    void write(const QString &section, const QString &key, const QString &text) override;
    bool sync() override;

    // Writing a key twice keeps the last text here, while writes keeps both lines.
    QMap<QString, QString> entries; // "section/key"
    QStringList reads; // "section/key"
    QStringList writes; // "section/key=text"
    int syncs = 0;
    // Stays in force until the test resets it. Failed syncs are counted as well, and entries keeps
    // what was written.
    bool syncFails = false;
};

// Works like the settings store but with a map and logs of its own, so a test can tell which of
// the two was used.
class FakeSystemProfile final : public SystemProfile
{
public:
    QString GetProfileString(const QString &section, const QString &key,
                             const QString &defaultText) override;
    void WriteProfileString(const QString &section, const QString &key,
                            const QString &text) override;

    QMap<QString, QString> entries; // "section/key"
    QStringList reads;
    QStringList writes; // "section/key=text"
};

class FakeMessageBox final : public MessageBox
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
    };
    Button show(QWidget *parent, const QString &text, const QString &title, Icon icon,
                Buttons buttons) override;

    std::vector<Shown> shown;
    // With one answer queued, the first box takes it and the second gets OK. An answer is not
    // checked against the buttons the box offers.
    std::deque<Button> answers; // answered in turn; OK once they run out
};

class FakeMouseCapture final : public MouseCapture
{
public:
    // A second call replaces the holder without counting a release, so sets can run ahead of
    // releases.
    void sendMovesTo(QWidget *widget) override
    {
        holder = widget;
        ++sets;
    }
    void stopSendingMoves() override
    {
        holder = nullptr;
        ++releases;
    }

    // Also turns null when the widget is destroyed, so look at releases to tell whether the
    // capture was given up.
    QPointer<QWidget> holder;
    int sets = 0;
    int releases = 0;
};

class FakeClipboard final : public Clipboard
{
public:
    QString text() const override { return content; }
    void setText(const QString &text) override
    {
        content = text;
        // Counts calls to setText() only; content preset by a test leaves it at 0.
        ++sets;
    }

    QString content;
    int sets = 0;
};

class FakeHelpEngine final : public HelpEngine
{
public:
    enum class Asked { Contents, Close };
    struct Request
    {
        Asked asked;
        QString file; // for Contents
    };
    bool showContents(QWidget *, const QString &helpFile) override
    {
        requests.push_back({Asked::Contents, helpFile});
        return true;
    }
    void close() override { requests.push_back({Asked::Close, {}}); }

    std::vector<Request> requests;
};

class FakeClock final : public Clock
{
public:
    QDateTime now() const override { return time; }

    // Stands still until the test assigns another time, so repeated now() calls agree.
    QDateTime time{QDate(2026, 12, 22), QTime(9, 5)};
};

class FakeProcessServices final : public ProcessServices
{
public:
    std::optional<qint64> startProgram(const QString &path) override;
    std::optional<qint64> startSystemCalculator(std::optional<CalculatorLayout> layout) override;
    // Only logs the number, even one that no start has returned.
    void activateWindow(qint64 task) override { activated.push_back(task); }

    QStringList started; // paths, or "system:<layout number>" ("system:" for none)
    QStringList startable; // paths that start; anything else fails
    bool systemCalculator = true; // whether a system calculator can be started
    std::vector<qint64> activated;
    // Both kinds of start draw from this counter: the first success returns 4242, the next 4243.
    qint64 nextTask = 4242;
};

class FakeFileDialog final : public FileDialog
{
public:
    struct Shown
    {
        QString title;
        QString filter;
    };
    std::optional<QString> chooseProgram(QWidget *, const QString &title,
                                         const QString &filter) override
    {
        shown.push_back({title, filter});
        if (answer.isEmpty())
            return std::nullopt;
        // The answer is not used up, so each later dialog returns the same path until the test
        // changes it.
        return answer;
    }

    std::vector<Shown> shown;
    QString answer; // empty: the user cancels
};

// All the fakes, and the Services that hand them to a window.
struct FakeDesktop
{
    FakeSettingsStore store;
    FakeSystemProfile profile;
    FakeMessageBox messageBox;
    FakeMouseCapture capture;
    FakeClipboard clipboard;
    FakeHelpEngine help;
    FakeClock clock;
    FakeProcessServices process;
    FakeFileDialog fileDialog;
    // Must stay below the fakes: members are initialised in declaration order, and these have to
    // exist before they are passed on.
    Services services{store, profile, messageBox, capture,   clipboard,
                      help,  clock,   process,    fileDialog};
};
