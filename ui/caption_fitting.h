#pragma once

#include <QtGlobal>

class QWidget;

// Makes the captions of a fixed-geometry window's check boxes, option buttons and labels fit.
// A caption that does not fit widens its control to the right, as far as the room up to the
// next control or the container's edge allows; where that is not enough, the whole window takes
// a smaller font, in quarter points from pointSize down to floorPointSize. No control moves.
void fitCaptions(QWidget *window, qreal pointSize, qreal floorPointSize);
