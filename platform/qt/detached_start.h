#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

// Starts the program file at file (the bytes the file system knows it by, as they are: no shell
// sees them, nothing splits them) with arguments, its argv[0] being file itself. The program
// runs in a session of its own and is not Mensura's child: it outlives Mensura, and nothing is
// left for Mensura to wait for. It inherits the environment, the current folder and the
// standard streams. The program's process id once exec has succeeded, or nullopt when the
// process could not be made or exec failed (the file's interpreter missing, say).
std::optional<qint64> startDetachedProgram(const QByteArray &file, const QByteArrayList &arguments);
