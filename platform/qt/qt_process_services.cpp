#include "platform/qt/qt_process_services.h"

#include "platform/qt/window_activation.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <array>

namespace {

// The file a path names, as an absolute path, when it is a program this user may run; empty
// text otherwise. A bare name is looked up on PATH; a path with a folder is taken as it is,
// relative to the current directory.
QString programFile(const QString &path)
{
    // Whatever is handed a name that starts with '-' reads it as an option, not as a file.
    if (path.isEmpty() || path.startsWith(u'-'))
        return {};
    const QString found = path.contains(u'/') ? path : QStandardPaths::findExecutable(path);
    if (found.isEmpty())
        return {};
    const QFileInfo info(found);
    if (!info.isFile() || !info.isExecutable())
        return {};
    return info.absoluteFilePath();
}

// The desktop calculators, the first one on PATH taken, each with the argument that starts it in
// each layout (by CalculatorLayout; none where it has no such option). gnome-calculator keeps the
// mode it was started in as its own setting, so starting it in a mode is how its layout is
// chosen, as the profile entry chooses calc.exe's.
struct DesktopCalculator
{
    const char *program;
    std::array<const char *, 2> layoutArgument;
};

constexpr DesktopCalculator kDesktopCalculators[] = {
    {"gnome-calculator", {"--mode=advanced", "--mode=basic"}},
    {"kcalc", {}},
    {"galculator", {}},
    {"mate-calc", {}},
    {"qalculate-gtk", {}},
    {"xcalc", {}},
};
static_assert(int(CalculatorLayout::Scientific) == 0 && int(CalculatorLayout::Standard) == 1);

std::optional<qint64> startDetached(const QString &program, const QStringList &arguments)
{
    qint64 pid = 0;
    // The program name goes to exec as it is: no shell sees it, nothing splits it.
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return std::nullopt;
    return pid;
}

} // namespace

std::optional<qint64> QtProcessServices::startProgram(const QString &path)
{
    const QString program = programFile(path);
    if (program.isEmpty())
        return std::nullopt;
    return startDetached(program, {});
}

std::optional<qint64>
QtProcessServices::startSystemCalculator(std::optional<CalculatorLayout> layout)
{
    const QString calc = programFile(QStringLiteral("calc.exe"));
    if (!calc.isEmpty())
        return startDetached(calc, {});

    for (const DesktopCalculator &calculator : kDesktopCalculators) {
        const QString program = programFile(QLatin1String(calculator.program));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (layout) {
            if (const char *argument = calculator.layoutArgument[size_t(*layout)])
                arguments << QLatin1String(argument);
        }
        return startDetached(program, arguments);
    }
    return std::nullopt;
}

void QtProcessServices::activateWindow(qint64 task)
{
    activateWindowOfProcess(task);
}
