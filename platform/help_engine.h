#pragma once

#include <QString>

class QWidget;

// The help engine: shows the contents of a help file in a window of its own, and closes it.
class HelpEngine
{
public:
    enum Command { HELP_QUIT = 2, HELP_CONTENTS = 3 };

    virtual ~HelpEngine() = default;
    // Carries out one request; the answer is advisory, callers may ignore it.
    virtual bool WinHelp(QWidget *owner, const QString &helpFile, int command, quint32 data) = 0;
};
