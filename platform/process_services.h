#pragma once

#include <QString>

#include <optional>

// Starting other programs.
class ProcessServices
{
public:
    virtual ~ProcessServices() = default;
    // Starts the program at path (a bare name is looked up on PATH) with no arguments, as one
    // program name: never through a shell, never split on blanks. The task's process id, or
    // nullopt when the program cannot be found or started.
    virtual std::optional<qint64> Shell(const QString &path) = 0;
    // Starts the system calculator ("calc.exe", else the desktop's own calculator) in the
    // layout that the system profile holds; nullopt when there is none.
    virtual std::optional<qint64> ShellSystemCalculator(const QString &layout) = 0;
    // Brings the main window of a started task to the front, without blocking.
    virtual void AppActivate(qint64 task) = 0;
};

// QProcess::startDetached: the started program outlives Mensura and is never waited for.
class QtProcessServices final : public ProcessServices
{
public:
    std::optional<qint64> Shell(const QString &path) override;
    // Where no calc.exe is on PATH, the first of the desktop calculators that is; only
    // gnome-calculator has a start option for its layout.
    std::optional<qint64> ShellSystemCalculator(const QString &layout) override;
    // Best effort, on X11 only; elsewhere the window manager activates new windows itself.
    void AppActivate(qint64 task) override;
};
