#pragma once

#include <QRect>

class QWidget;

// Where a window without a place of its own opens: over the window it belongs to, its corner on
// that window's corner, where the user is looking, and moved in as far as it takes to lie wholly
// inside the screen's available area (no panel hides it, no edge cuts it off); a window larger
// than that area is first cut down to it. All rectangles are outer ones, frames included.
QRect placeOver(const QRect &ownerFrame, QSize frameSize, const QRect &available);

// Sizes and moves window, before it is first shown, over owner's window as placeOver says; with
// no owner, in the middle of the primary screen. The window's own frame is not known before it
// is shown, so the owner's stands in for it; once the window is on the screen, its real frame
// is counted, and the window moved in if that frame reaches out of the available area.
void showOver(QWidget *window, const QWidget *owner);
