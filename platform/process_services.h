#pragma once

#include <QtGlobal>

#include <optional>

class QString;

// The two layouts of the system calculator, numbered as in its profile entry.
enum class CalculatorLayout { Scientific = 0, Standard = 1 };

// Starting other programs and bringing their windows to the front.
class ProcessServices
{
public:
    virtual ~ProcessServices() = default;
    // Starts the program at path (a bare name is looked up on PATH) with no arguments. The
    // task's process id, or nullopt when the program cannot be found or started.
    virtual std::optional<qint64> startProgram(const QString &path) = 0;
    // Starts the system calculator in layout (nullopt: in the layout it keeps itself); nullopt
    // when there is none.
    virtual std::optional<qint64> startSystemCalculator(std::optional<CalculatorLayout> layout) = 0;
    // Brings the main window of a started task to the front, without blocking.
    virtual void activateWindow(qint64 task) = 0;
};
