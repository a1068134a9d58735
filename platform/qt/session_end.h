#pragma once

#include <QObject>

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
