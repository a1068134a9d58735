#include "platform/qt/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Found { Absent, Read, Unreadable };

struct FileText
{
    Found found = Found::Absent;
    QByteArray bytes;
};

// The file's bytes, read into room for its size: no more memory than the file takes.
FileText readFile(const QString &path)
{
    // Opening a FIFO for reading waits for a writer unless it is opened without blocking; for a
    // regular file the flag changes nothing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? Found::Absent : Found::Unreadable, {}};
    FileText text{Found::Unreadable, {}};
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
        qsizetype done = 0;
        bool failed = false;
        for (;;) {
            if (done == bytes.size()) // it has grown since
                bytes.resize(bytes.size() + bytes.size() / 2 + 4096);
            const ssize_t n = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed = n < 0;
                break;
            }
            done += n;
        }
        if (!failed) {
            bytes.truncate(done);
            text = {Found::Read, std::move(bytes)};
        }
    }
    ::close(fd);
    return text;
}

class SaveLock
{
public:
    explicit SaveLock(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0600);
        // A lock file this user may only read locks as well.
        if (m_fd < 0)
            m_fd = ::open(name.constData(), O_RDONLY | flags);
        struct stat info
        {
        };
        if (m_fd >= 0 && (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)))
            release();
        for (int tries = 0; m_fd >= 0; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || tries == kTries)
                release();
            else
                ::usleep(kPauseMicroseconds);
        }
    }
    ~SaveLock() { release(); }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

private:
    static constexpr int kTries = 25;
    static constexpr useconds_t kPauseMicroseconds = 10'000;

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    int m_fd = -1;
};

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{ }

void IniFile::read()
{
    const FileText text = readFile(m_path);
    keepEntries(text.found == Found::Read ? QByteArrayView(text.bytes) : QByteArrayView());
}

void IniFile::keepEntries(QByteArrayView data)
{
    m_text.clear();
    m_entries.clear();
    m_sections.clear();
    readTextIni(data, m_text, [this](const QString &section, qsizetype key, qsizetype value) {
        if (m_sections.isEmpty() || m_sections.constLast() != section)
            m_sections.append(section);
        m_entries.append({key, value, m_sections.size() - 1});
    });
    m_text.squeeze();
    m_entries.squeeze();
}

QString IniFile::value(const QString &key, const QString &defaultText) const
{
    const auto unsaved = m_unsaved.constFind(key);
    if (unsaved != m_unsaved.cend())
        return unsaved.value();
    // The last of the same key counts.
    const QStringView text(m_text);
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        const Entry &e = m_entries[i];
        const qsizetype end = i + 1 < m_entries.size() ? m_entries[i + 1].key : text.size();
        const QString &section = m_sections[e.section];
        if (key.size() == section.size() + (e.value - e.key) && key.startsWith(section)
            && QStringView(key).sliced(section.size()) == text.sliced(e.key, e.value - e.key))
            return text.sliced(e.value, end - e.value).toString();
    }
    return defaultText;
}

void IniFile::setValue(const QString &key, const QString &text)
{
    m_unsaved.insert(key, text);
}

bool IniFile::save()
{
    if (m_unsaved.isEmpty())
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const SaveLock lock(m_path + QStringLiteral(".lock"));
    FileText now = readFile(m_path);
    if (now.found == Found::Unreadable)
        return false;
    IniEntries entries = now.found == Found::Read ? parseTextIni(now.bytes) : IniEntries();
    now.bytes.clear();
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
        entries.insert(it.key(), it.value());
    QByteArray text;
    {
        // The temporary file gets the old file's permissions; the rename replaces the file (or
        // the file a link names) as one step.
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        text = writeTextIni(entries);
        entries.clear();
        if (file.write(text) != text.size())
            return false;
        // The file takes the text into its buffer, and a disk that is full or over quota
        // halfway through writing it out cuts the new file short with no error from commit().
        // Only the file's size tells; a short one is no save, and the old file stays as it was.
        if (!file.flush() || file.size() != text.size() || !file.commit())
            return false;
    }
    m_unsaved.clear();
    keepEntries(text);
    return true;
}
