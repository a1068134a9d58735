#include "platform/qt/qt_process_services.h"

#include "platform/qt/bytes_as_text.h"
#include "platform/qt/detached_start.h"
#include "platform/qt/window_activation.h"

#include <QByteArrayList>

#include <array>
#include <cstdlib>

#include <paths.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isProgramFile(const QByteArray &file)
{
    struct stat status = {};
    return ::stat(file.constData(), &status) == 0 && S_ISREG(status.st_mode)
           && ::access(file.constData(), X_OK) == 0;
}

QByteArray absolute(const QByteArray &file)
{
    if (file.startsWith('/'))
        return file;
    char *const current = ::getcwd(nullptr, 0);
    if (!current)
        return file; // still the file exec is given, relative to the same folder
    QByteArray path(current);
    std::free(current);
    return path + '/' + file;
}

// The file a path names, as the bytes of an absolute path, when it is a program this user may
// run; empty otherwise. The path's characters are the bytes of the settings file it came from
// (see bytesOfText), so the file is the one those bytes name on disk. A bare name is looked up
// in the folders of PATH, the system's default ones when PATH is unset, but never in the current
// directory; a path with a folder is taken as it is, relative to the current directory.
QByteArray programFile(const QString &path)
{
    // Whatever is handed a name that starts with '-' reads it as an option, not as a file.
    if (path.isEmpty() || path.startsWith(u'-'))
        return {};
    const QByteArray name = bytesOfText(path);
    // The file system would stop at a zero byte and find another file than the one named.
    if (name.contains('\0'))
        return {};
    if (name.contains('/'))
        return isProgramFile(name) ? absolute(name) : QByteArray();
    const QByteArray folders = qEnvironmentVariableIsSet("PATH") ? qgetenv("PATH")
                                                                 : QByteArray(_PATH_DEFPATH);
    for (const QByteArray &folder : folders.split(':')) {
        if (folder.isEmpty())
            continue;
        const QByteArray file = folder + (folder.endsWith('/') ? "" : "/") + name;
        if (isProgramFile(file))
            return absolute(file);
    }
    return {};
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

} // namespace

std::optional<qint64> QtProcessServices::startProgram(const QString &path)
{
    const QByteArray program = programFile(path);
    if (program.isEmpty())
        return std::nullopt;
    return startDetachedProgram(program, {});
}

std::optional<qint64>
QtProcessServices::startSystemCalculator(std::optional<CalculatorLayout> layout)
{
    const QByteArray calc = programFile(QStringLiteral("calc.exe"));
    if (!calc.isEmpty())
        return startDetachedProgram(calc, {});

    for (const DesktopCalculator &calculator : kDesktopCalculators) {
        const QByteArray program = programFile(QLatin1String(calculator.program));
        if (program.isEmpty())
            continue;
        QByteArrayList arguments;
        if (layout) {
            if (const char *argument = calculator.layoutArgument[size_t(*layout)])
                arguments << QByteArray(argument);
        }
        return startDetachedProgram(program, arguments);
    }
    return std::nullopt;
}

void QtProcessServices::activateWindow(qint64 task)
{
    activateWindowOfProcess(task);
}
