#include "platform/qt/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    SaveLock(const QString &path, const IniFile::Pause &pause)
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
            if (errno != EWOULDBLOCK || tries == IniFile::kSaveLockTries)
                release();
            else
                pause(IniFile::kSaveLockPause);
        }
    }
    ~SaveLock() { release(); }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

private:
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
    , m_pause([](std::chrono::microseconds pause) { std::this_thread::sleep_for(pause); })
{ }

void IniFile::read()
{
    m_written.clear();
    const FileText text = readFile(m_path);
    keepEntries(text.found == Found::Read ? QByteArrayView(text.bytes) : QByteArrayView());
}

void IniFile::keepEntries(QByteArrayView data)
{
    // What was kept goes first, so that the old and the new are never held at once.
    m_text = QString();
    m_entries = QList<Entry>();
    m_sections.clear();
    // No byte reads as more than one character, and no line holds more than one entry: room
    // for that much at once, instead of growing by steps, each of which held the old and the
    // new together for a moment.
    m_text.reserve(data.size());
    m_entries.reserve(std::count(data.begin(), data.end(), '\n')
                      + std::count(data.begin(), data.end(), '\r') + 1);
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
    for (const IniEntries *set : {&m_unsaved, &m_written}) {
        const auto found = set->constFind(key);
        if (found != set->cend())
            return found.value();
    }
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

void IniFile::setLockPause(Pause pause)
{
    m_pause = std::move(pause);
}

bool IniFile::save()
{
    if (m_unsaved.isEmpty())
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const SaveLock lock(m_path + QStringLiteral(".lock"), m_pause);
    {
        FileText now = readFile(m_path);
        if (now.found == Found::Unreadable)
            return false;
        // The file as it is now takes the place of what was read before: the entries are kept
        // once, in one text, never as a map of strings (which took more than ten times the
        // file's size).
        m_written.clear();
        keepEntries(now.found == Found::Read ? QByteArrayView(now.bytes) : QByteArrayView());
    }
    // The file's entries, then the unsaved ones, which count over the file's of the same key.
    std::vector<IniEntries::const_iterator> unsaved;
    unsaved.reserve(std::size_t(m_unsaved.size()));
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
        unsaved.push_back(it);
    const QStringView text(m_text);
    const qsizetype read = m_entries.size();
    const auto entry = [&](qsizetype i) {
        if (i >= read) {
            const auto it = unsaved[std::size_t(i - read)];
            return IniEntryView{QStringView(), it.key(), it.value()};
        }
        const Entry &e = m_entries[i];
        const qsizetype end = i + 1 < read ? m_entries[i + 1].key : text.size();
        return IniEntryView{m_sections[e.section], text.sliced(e.key, e.value - e.key),
                            text.sliced(e.value, end - e.value)};
    };
    {
        // The temporary file gets the old file's permissions; the rename replaces the file (or
        // the file a link names) as one step.
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bytes = writeTextIni(read + qsizetype(unsaved.size()), entry);
        if (file.write(bytes) != bytes.size())
            return false;
        // The file takes the text into its buffer, and a disk that is full or over quota
        // halfway through writing it out cuts the new file short with no error from commit().
        // Only the file's size tells; a short one is no save, and the old file stays as it was.
        if (!file.flush() || file.size() != bytes.size() || !file.commit())
            return false;
    }
    // What the file holds now: the entries kept, and over them those just written.
    m_written = std::move(m_unsaved);
    m_unsaved = IniEntries();
    return true;
}
