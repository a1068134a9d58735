#include "platform/qt/x11_selection_owner.h"

// Built without xcb: there is no display to offer the text on.
struct X11SelectionOwnerPrivate
{
};

X11SelectionOwner::X11SelectionOwner() = default;
X11SelectionOwner::~X11SelectionOwner() = default;

bool X11SelectionOwner::offer(const QString &)
{
    return false;
}

bool X11SelectionOwner::holding() const
{
    return false;
}

bool X11SelectionOwner::handOver(std::chrono::milliseconds)
{
    return false;
}

void X11SelectionOwner::setReleasedHandler(std::function<void()> handler)
{
    m_released = std::move(handler);
}
