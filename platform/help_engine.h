#pragma once

#include <QString>

class QWidget;

// The help engine: shows the contents of a help file in a window of its own, which the program
// does not wait for, and closes that window.
class HelpEngine
{
public:
    virtual ~HelpEngine() = default;
    // Shows the contents page of helpFile over owner; false when the file cannot be shown (the
    // engine then says so itself). Callers may ignore the answer.
    virtual bool showContents(QWidget *owner, const QString &helpFile) = 0;
    // Closes the engine's window, if it is open.
    virtual void close() = 0;
};
