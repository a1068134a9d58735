#pragma once

class QDialog;

// Keeps a fixed-size dialog in its normal state. Its flags offer neither a minimise nor a
// maximise box, but a title bar that Qt draws itself (on Wayland) offers both on every window,
// and a modal dialog put away as an icon leaves its owner blocked with nothing to answer on the
// screen.
void keepNormal(QDialog *dialog);
