#pragma once

#include "platform/process_services.h"

// Programs started detached (detached_start.h): the started program outlives Mensura and is
// never waited for. The path goes to exec as one program name, the very bytes of the file on
// disk: never through a shell, never split on blanks.
class QtProcessServices final : public ProcessServices
{
public:
    std::optional<qint64> startProgram(const QString &path) override;
    // "calc.exe" where it is on PATH, else the first of the desktop calculators that is; only
    // gnome-calculator has a start option for its layout.
    std::optional<qint64> startSystemCalculator(std::optional<CalculatorLayout> layout) override;
    // Best effort, on X11 only; elsewhere the window manager activates new windows itself.
    void activateWindow(qint64 task) override;
};
