#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace search {

// When the helper ends. The desktop starts it again on the next search, so it keeps nothing
// running for long: it ends once no call has come for the idle time. Text it copied lives on
// the X11 selections only while it runs, so while it holds them it stays, until other programs
// take them, or until the hold time after the last copy has passed.
class Lifetime final : public QObject
{
    Q_OBJECT

public:
    Lifetime(std::chrono::milliseconds idle, std::chrono::milliseconds hold,
             QObject *parent = nullptr);

    // A call came: the idle time starts again.
    void touch();
    // Text was copied: the helper holds the selections, and the hold time starts again.
    void hold();
    // Other programs took the selections.
    void release();

    bool holding() const { return m_holding; }

public Q_SLOTS:
    // The idle time has passed without a call.
    void idleElapsed();
    // The hold time has passed since the last copy.
    void holdElapsed();

Q_SIGNALS:
    // Time to end.
    void expired();

private:
    QTimer m_idle;
    QTimer m_hold;
    bool m_idlePassed = false;
    bool m_holding = false;
};

} // namespace search
