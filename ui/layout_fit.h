#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

class QWidget;

// The windows place their controls at fixed positions made for the English captions. A
// translated caption may be longer: then its control grows to show it whole, and what lies to
// its right or below it moves along, frames, tab pages, the tab control and the window
// included. The fixed geometry is the smallest a control gets; nothing shrinks and no font gets
// smaller. Controls that reach their container's right edge stay at it.

// Whether a translation of the program's own texts is loaded: the conversion groups have names
// other than the English ones. Without one every window keeps its English geometry to the pixel.
bool translationLoaded();

// The texts a control will show later, such as a list's entries before it is filled; it is made
// wide enough for the widest of them.
void setTextsToFit(QWidget *control, const QStringList &texts);

// Grows container's controls until each shows its caption whole and returns the size the
// container needs (never less than it had, nor than atLeast). The container itself is not
// resized. Controls in leaveOut keep their place and take no part (texts set while the program
// runs, a tip).
QSize growToFit(QWidget *container, const QList<const QWidget *> &leaveOut = {},
                QSize atLeast = {});

// Under a right-to-left layout, mirrors every control placed in container (x becomes the
// container's width minus x minus the control's width), and those placed inside them. Qt lays
// out the inside of its own composite controls itself.
void mirrorPlacement(QWidget *container);
