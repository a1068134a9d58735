#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The end of the session as one event of the event loop. SIGTERM (the session or the system
// going down), SIGHUP (the terminal gone) and SIGINT (Ctrl+C) would otherwise end the program
// on the spot, with nothing saved. Here their handler only writes a byte to a pipe; the event
// loop reads it and says ended() once, so the window can close the normal way. Later signals
// are taken and ignored: the close is already under way. One instance at a time.
class SessionEnd final : public QObject
{
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    // False when the signals could not be taken over; they then end the program as before.
    bool isListening() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void ended();

private:
    void readSignals();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    bool m_ended = false;
};

// The end that the display's loss makes. Qt's X11 plugin ends the program with exit(1) when its
// connection to the X server breaks: the server died or was killed, or the session of startx
// ended. The window's close never runs then, so save runs on the way out instead (from what the
// window last knew; nothing of the display may be touched). Armed while it lives, as a child of
// the window it saves: it goes with the window, so a normal end, which destroys the window
// first, never reaches into a window that is gone. One at a time; a second is never armed.
class DisplayLossEnd final : public QObject
{
public:
    DisplayLossEnd(QObject *window, std::function<void()> save);
    ~DisplayLossEnd() override;

    bool isArmed() const;

private:
    friend void runDisplayLossEnd();
    std::function<void()> m_save;
};

// What the program's exit runs: the armed end's save, once, and no more after it.
void runDisplayLossEnd();

// Ignores SIGXFSZ, the signal that ends the program when a write would make a file larger than
// the limit it runs under (ulimit -f): the write fails with EFBIG instead, and a save that
// fails so leaves the old file whole, as on a full disk. Called first thing.
void ignoreFileSizeLimitSignal();
