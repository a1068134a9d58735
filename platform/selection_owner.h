#pragma once

#include <QString>

#include <functional>

// The clipboard of a program that has no window: it offers copied text on the desktop's
// clipboard and primary selection for as long as it runs, until other programs take them.
class SelectionOwner
{
public:
    virtual ~SelectionOwner() = default;
    // Puts text on the clipboard and on the primary selection; false when there is no display
    // to hold them on.
    virtual bool offer(const QString &text) = 0;
    // Whether this program still holds the clipboard or the primary selection.
    virtual bool holding() const = 0;
    // Called when other programs have taken both.
    virtual void setReleasedHandler(std::function<void()> handler) = 0;
};
