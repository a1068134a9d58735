/*
 * Turns end signals into a Qt signal, and runs a last save if the process exits while the window
 * still exists. A signal travels from onEndSignal through the pipe to readSignals in the event
 * loop; an exit goes from atexit through runDisplayLossEnd to the armed object. Both paths find
 * their instance through globals, so the order of setting and clearing these matters.
 */
#include "platform/qt/session_end.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::array<int, 3> kEndSignals{SIGTERM, SIGHUP, SIGINT};

// Written only while no handler is installed; read by the handler.
volatile sig_atomic_t g_writeEnd = -1;
std::array<struct sigaction, kEndSignals.size()> g_previous{};

extern "C" void onEndSignal(int)
{
    // Nothing but async-signal-safe calls here: one byte into the pipe. A full pipe already
    // holds a byte that says the same.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent)
{
    if (g_writeEnd != -1 || ::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Set before the handlers go in, so the first signal already finds the pipe.
    g_writeEnd = m_pipe[1];

    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        ::sigaction(kEndSignals[i], &action, &g_previous[i]);

    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::readSignals);
}

SessionEnd::~SessionEnd()
{
    // No notifier means no handlers were installed: g_writeEnd may belong to another instance and
    // stays untouched.
    if (!m_notifier) {
        for (int fd : m_pipe) {
            if (fd != -1)
                ::close(fd);
        }
        return;
    }
    // Handlers go first, so no later signal writes to a closed descriptor.
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        ::sigaction(kEndSignals[i], &g_previous[i], nullptr);
    g_writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void SessionEnd::readSignals()
{
    char bytes[64];
    // The pipe does not block, so this stops once empty; several waiting signals become one event.
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) { }
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT ended();
}

namespace {

DisplayLossEnd *g_armed = nullptr;

extern "C" void onExitWithWindow()
{
    runDisplayLossEnd();
}

} // namespace

void runDisplayLossEnd()
{
    // Disarmed before the save runs, so a nested call finds nothing.
    if (DisplayLossEnd *end = std::exchange(g_armed, nullptr))
        end->m_save();
}

DisplayLossEnd::DisplayLossEnd(QObject *window, std::function<void()> save)
    : QObject(window)
    , m_save(std::move(save))
{
    static const bool registered = std::atexit(onExitWithWindow) == 0;
    if (registered && !g_armed)
        g_armed = this;
}

DisplayLossEnd::~DisplayLossEnd()
{
    if (g_armed == this)
        g_armed = nullptr;
}

bool DisplayLossEnd::isArmed() const
{
    return g_armed == this;
}

void ignoreFileSizeLimitSignal()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}
