#include "search/lifetime.h"

namespace search {

Lifetime::Lifetime(std::chrono::milliseconds idle, std::chrono::milliseconds hold, QObject *parent)
    : QObject(parent)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idle);
    m_hold.setSingleShot(true);
    m_hold.setInterval(hold);
    connect(&m_idle, &QTimer::timeout, this, &Lifetime::idleElapsed);
    connect(&m_hold, &QTimer::timeout, this, &Lifetime::holdElapsed);
    // The call that made the bus start the helper is on its way.
    m_idle.start();
}

void Lifetime::touch()
{
    m_idlePassed = false;
    m_idle.start();
}

void Lifetime::hold()
{
    m_holding = true;
    m_hold.start();
}

void Lifetime::release()
{
    m_holding = false;
    m_hold.stop();
    if (m_idlePassed)
        Q_EMIT expired();
}

void Lifetime::idleElapsed()
{
    m_idlePassed = true;
    if (!m_holding)
        Q_EMIT expired();
}

void Lifetime::holdElapsed()
{
    // Ending gives the selections up; a helper that is still being called ends at its next
    // idle time instead.
    m_holding = false;
    if (m_idlePassed)
        Q_EMIT expired();
}

} // namespace search
