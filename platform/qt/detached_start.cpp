#include "platform/qt/detached_start.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes all of data unless the pipe is gone; async-signal-safe.
void writeAll(int fd, const void *data, std::size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        size -= std::size_t(written);
    }
}

// Reads size bytes, fewer only where every writer has closed the pipe; the count read.
std::size_t readAll(int fd, void *data, std::size_t size)
{
    char *bytes = static_cast<char *>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += std::size_t(got);
    }
    return done;
}

void closeBoth(const int (&pipe)[2])
{
    ::close(pipe[0]);
    ::close(pipe[1]);
}

// The program's own process, in a child of a process with threads: nothing but
// async-signal-safe calls. Only exec's failure is written to failures; success closes it (it is
// closed on exec).
[[noreturn]] void execProgram(char *const argv[], int failures)
{
    // An ignored signal stays ignored across exec; SIGPIPE, which whatever writes to pipes in
    // Mensura's process may have ignored, and SIGXFSZ, which Mensura ignores, go back to their
    // defaults, as programs expect them.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
    ::sigaction(SIGXFSZ, &action, nullptr);
    ::execv(argv[0], argv);
    const int error = errno;
    writeAll(failures, &error, sizeof error);
    ::_exit(127);
}

} // namespace

std::optional<qint64> startDetachedProgram(const QByteArray &file, const QByteArrayList &arguments)
{
    // Everything the children need is made here, before the fork.
    std::vector<char *> argv;
    argv.reserve(std::size_t(arguments.size()) + 2);
    argv.push_back(const_cast<char *>(file.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    // The program's id comes back through one pipe, exec's errno through the other; both are
    // closed on exec, so that the end of the second one with nothing in it is exec's success.
    int ids[2];
    int failures[2];
    if (::pipe2(ids, O_CLOEXEC) != 0)
        return std::nullopt;
    if (::pipe2(failures, O_CLOEXEC) != 0) {
        closeBoth(ids);
        return std::nullopt;
    }

    // Two forks: the first child starts a session of its own (a terminal's signals for Mensura
    // do not reach the program), forks the program's process and ends at once. Mensura waits for
    // that child only, and the program, an orphan from then on, is the init process's to reap.
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0)
            execProgram(argv.data(), failures[1]);
        if (program > 0)
            writeAll(ids[1], &program, sizeof program);
        ::_exit(0);
    }
    ::close(ids[1]);
    ::close(failures[1]);

    std::optional<qint64> started;
    if (middle > 0) {
        while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) { }
        pid_t program = 0;
        int error = 0;
        if (readAll(ids[0], &program, sizeof program) == sizeof program
            && readAll(failures[0], &error, sizeof error) == 0)
            started = program;
    }
    ::close(ids[0]);
    ::close(failures[0]);
    return started;
}
