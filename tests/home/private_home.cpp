// Every test program runs with a home, XDG folders and a temporary folder of its own, made
// before main() and removed when the program ends, so that nothing a test does reaches the
// user's home: Qt's file dialog keeps its state in ~/.config/QtProject.conf, fontconfig fills
// ~/.cache, the instance locks go into $TMPDIR and $XDG_RUNTIME_DIR. With a temporary folder of
// its own, neither the user's running Mensura nor another test's counts as a running instance.
// Linked into each test program as an object file, so that it cannot be left out by the linker.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class PrivateHome
{
public:
    PrivateHome()
    {
        const char *temporary = std::getenv("TMPDIR");
        std::string root = std::string(temporary && *temporary ? temporary : "/tmp")
                           + "/mensura-test-home-XXXXXX";
        if (!mkdtemp(root.data())) {
            std::fprintf(stderr, "cannot make a private home in %s: %s\n", root.c_str(),
                         std::strerror(errno));
            std::abort();
        }
        m_root = root;
        m_owner = getpid();
        const std::string runtime = root + "/runtime";
        mkdir(runtime.c_str(), 0700);
        // Shared like /tmp, for the tests that go on as another user in a child process.
        const std::string ownTemporary = root + "/tmp";
        mkdir(ownTemporary.c_str(), 0700);
        chmod(ownTemporary.c_str(), 01777);
        chmod(root.c_str(), 0711);
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/.local/share").c_str(), 1);
        setenv("XDG_STATE_HOME", (root + "/.local/state").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root + "/.cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("TMPDIR", ownTemporary.c_str(), 1);
    }

    ~PrivateHome()
    {
        // A forked child that ends through exit() leaves the folder to its parent.
        if (getpid() != m_owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    PrivateHome(const PrivateHome &) = delete;
    PrivateHome &operator=(const PrivateHome &) = delete;

private:
    std::filesystem::path m_root;
    pid_t m_owner = 0;
};

const PrivateHome privateHome;

} // namespace
