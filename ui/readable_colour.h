#pragma once

#include <QColor>

// Text stays readable whatever the desktop's palette. Where the program fixes a background (the
// input box's light grey, the tip's light yellow, the grey bars) or a text colour (the about
// box's titles), the other half comes from the desktop and may not go with it: white text of a
// dark theme on the light grey, dark red on a dark grey. The light palette these colours were
// chosen for keeps them exactly; any other gets the nearest readable colour.

// The contrast ratio of two colours as the WCAG 2.1 defines it, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// The least ratio at which text counts as readable (WCAG 2.1 AA for normal text).
constexpr double kReadableContrast = 4.5;

// The text colour on a background that the program fixes: the desktop's own text colour where
// it reads on that background, else black or white, whichever reads better.
QColor textColourOn(const QColor &background, const QColor &desktopText);

// The least ratio at which a mark that is no text, such as a focus rectangle, counts as visible
// against what lies next to it (WCAG 2.1 AA for non-text contrast).
constexpr double kVisibleContrast = 3.0;

// The colour of a mark drawn on a background: the wanted colour where it is visible there, else
// black or white, whichever stands out more.
QColor markColourOn(const QColor &background, const QColor &wanted);

// A text colour that the program fixes, on the desktop's background: kept where it reads, else
// made lighter (on a dark background) or darker (on a light one) in its own hue until it does.
QColor legibleOn(const QColor &colour, const QColor &background);
