#include "calculator/launcher.h"
#include "fakes.h"
#include "platform/qt/bytes_as_text.h"
#include "platform/qt/ini_settings_store.h"
#include "platform/qt/qt_process_services.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"
#include "test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>

#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Paths below are the bytes the file system keeps, whatever encoding they are in; QString paths
// are UTF-8 ones.

// The folder at path and the ones above it.
bool makeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path : path.first(slash);
        if (::mkdir(folder.constData(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

// Removes the tree at path. QDir cannot: it names the files it finds as UTF-8 text, and a name
// that is no UTF-8 does not name the file again.
void removeTree(const QByteArray &path)
{
    ::nftw(
        path.constData(),
        [](const char *file, const struct stat *, int, FTW *) {
            ::remove(file);
            return 0; // on with the others: what is left, QTemporaryDir reports
        },
        16, FTW_DEPTH | FTW_PHYS);
}

void writeScript(const QByteArray &path, const QByteArray &body, bool executable = true,
                 const QByteArray &interpreter = "/bin/sh")
{
    QVERIFY(makeFolders(path.first(path.lastIndexOf('/'))));
    std::ofstream file(path.constData(), std::ios::binary | std::ios::trunc);
    file << "#!" << interpreter.constData() << '\n' << body.constData();
    file.close();
    QVERIFY(file);
    QCOMPARE(::chmod(path.constData(), executable ? 0700 : 0600), 0);
}

// Writes a small shell program; it records its own process id and its arguments next to
// itself, in "<program>.ran", so that a test sees which file ran and how.
void writeProgram(const QByteArray &path, bool executable = true,
                  const QByteArray &interpreter = "/bin/sh")
{
    writeScript(path,
                "{ echo $$; for a in \"$@\"; do echo \"$a\"; done; echo end; } > \"$0.ran.tmp\"\n"
                "exec /bin/mv \"$0.ran.tmp\" \"$0.ran\"\n",
                executable, interpreter);
}

void writeProgram(const QString &path, bool executable = true,
                  const QByteArray &interpreter = "/bin/sh")
{
    writeProgram(QFile::encodeName(path), executable, interpreter);
}

QString record(const QByteArray &program)
{
    std::ifstream file((program + ".ran").constData(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QString::fromStdString(text);
}

QString record(const QString &program)
{
    return record(QFile::encodeName(program));
}

QString expectedRecord(qint64 pid, const QStringList &arguments = {})
{
    QString text = QString::number(pid) + u'\n';
    for (const QString &argument : arguments)
        text += argument + u'\n';
    return text + QStringLiteral("end\n");
}

// How a test names the program it starts.
enum Given { Absolute, Relative, OnPath };

} // namespace

class ProcessServicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsExactlyThatFileNeverThroughAShell();
    void aBareNameIsLookedUpOnPath();
    void startsTheFileItsPathsBytesName_data();
    void startsTheFileItsPathsBytesName();
    void aLatin1PathFromTheSettingsFileStarts();
    void theProgramIsDetached();
    void refused_data();
    void refused();
    void systemCalculator_data();
    void systemCalculator();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_currentDir;
};

void ProcessServicesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = qEnvironmentVariable("PATH");
    m_currentDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void ProcessServicesTest::cleanup()
{
    qputenv("PATH", m_path.toLocal8Bit());
    QDir::setCurrent(m_currentDir);
    removeTree(QFile::encodeName(m_dir->path()));
    m_dir.reset();
}

void ProcessServicesTest::startsExactlyThatFileNeverThroughAShell()
{
    // Run through a shell, the folder's name would run "touch pwned", and split on blanks it
    // would name other files altogether.
    const QString program = m_dir->filePath(
        QStringLiteral("a b;c|$(touch pwned)/my calc 'x' & `touch pwned2`"));
    writeProgram(program);

    QtProcessServices process;
    const std::optional<qint64> pid = process.startProgram(program);
    QVERIFY(pid.has_value());
    // What a shell makes of the path, if one sees it: any file it touches ends the wait at once,
    // as the program's own record does.
    const auto touched = [this] {
        QDirIterator found(m_dir->path(), {QStringLiteral("pwned*")}, QDir::Files,
                           QDirIterator::Subdirectories);
        return found.hasNext() ? found.next() : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!record(program).isEmpty() || !touched().isEmpty(), 10000);
    QVERIFY2(touched().isEmpty(), qPrintable(QStringLiteral("a shell ran ") + touched()));
    QCOMPARE(record(program), expectedRecord(*pid));
}

void ProcessServicesTest::aBareNameIsLookedUpOnPath()
{
    const QString bin = m_dir->filePath(QStringLiteral("bin"));
    writeProgram(bin + QStringLiteral("/my-calc"));
    // The same name in the current directory is not a program on PATH.
    writeProgram(m_dir->filePath(QStringLiteral("my-calc")));
    qputenv("PATH", bin.toLocal8Bit());

    QtProcessServices process;
    const std::optional<qint64> pid = process.startProgram(QStringLiteral("my-calc"));
    QVERIFY(pid.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(record(bin + QStringLiteral("/my-calc")), expectedRecord(*pid),
                              10000);
    QCOMPARE(record(m_dir->filePath(QStringLiteral("my-calc"))), QString());
}

void ProcessServicesTest::startsTheFileItsPathsBytesName_data()
{
    // The folder and the name of the program file, as bytes on disk; the path handed over is the
    // text the settings store reads those bytes as.
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("given");

    QTest::newRow("Latin-1 folder, absolute path")
        << QByteArray("caf\xe9") << QByteArray("calc") << int(Absolute);
    QTest::newRow("Latin-1 folder, relative path")
        << QByteArray("caf\xe9") << QByteArray("calc") << int(Relative);
    QTest::newRow("Latin-1 folder on PATH")
        << QByteArray("bin\xe9") << QByteArray("calc") << int(OnPath);
    QTest::newRow("Latin-1 name on PATH")
        << QByteArray("bin") << QByteArray("calc\xe9") << int(OnPath);
    QTest::newRow("Latin-1 beside UTF-8")
        << QByteArray("\xc3\xa9-\xe9") << QByteArray("r\xc3\xa9sum\xe9") << int(Absolute);
    QTest::newRow("an encoded half of a pair, sequences cut off")
        << QByteArray("\xed\xa0\x80") << QByteArray("euro \xe2\x82 \xc3") << int(Absolute);
    // U+10080: the low half of its pair is U+DC80, which alone would stand for the byte 0x80.
    QTest::newRow("a character whose pair ends in the bytes' range")
        << QByteArray("x\xe9") << QByteArray("\xf0\x90\x82\x80") << int(Relative);
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QByteArray("calc") << int(Absolute);
}

void ProcessServicesTest::startsTheFileItsPathsBytesName()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    QFETCH(int, given);

    const QByteArray root = QFile::encodeName(m_dir->path());
    const QByteArray program = root + '/' + folder + '/' + name;
    writeProgram(program);
    // Where the path leads when its characters reach the file system as UTF-8 (each byte that
    // was no UTF-8 turned into U+FFFD): a program there is not the one asked for.
    const QByteArray lookalike = root + '/' + QFile::encodeName(textOfBytes(folder)) + '/'
                                 + QFile::encodeName(textOfBytes(name));
    if (lookalike != program)
        writeProgram(lookalike);

    QString path;
    switch (given) {
    case Absolute:
        path = textOfBytes(program);
        break;
    case Relative:
        path = textOfBytes(folder + '/' + name);
        break;
    case OnPath:
        qputenv("PATH", root + '/' + folder);
        path = textOfBytes(name);
        break;
    }

    QtProcessServices process;
    const std::optional<qint64> pid = process.startProgram(path);
    QVERIFY(pid.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(record(program), expectedRecord(*pid), 10000);
    if (lookalike != program)
        QCOMPARE(record(lookalike), QString());
}

void ProcessServicesTest::aLatin1PathFromTheSettingsFileStarts()
{
    // The calculator command as Mensura runs it, from the settings file on: the user's program
    // at a path that is Latin-1, in the file as its bytes.
    const QByteArray root = QFile::encodeName(m_dir->path());
    const QByteArray program = root + "/caf\xe9/calc";
    writeProgram(program);
    {
        std::ofstream ini((root + "/UnitDesk.ini").constData(), std::ios::binary);
        ini << "[Calculator]\nUse%20Windows%20Calculator=false\nUser%20Application%20Path="
            << program.constData() << '\n';
        ini.close();
        QVERIFY(ini);
    }
    IniSettingsStore store(kSettingsApplication, m_dir->path());
    AppSettings settings;
    QVERIFY(readSettings(store, settings));
    QVERIFY(!settings.blnUseWinCalc);

    FakeDesktop desktop;
    CommonDialog cdlMain(QStringLiteral("Find Application"), kExecutablesFilter);
    QtProcessServices process;
    StartCalculator(settings, desktop.profile, process, desktop.messageBox, desktop.fileDialog,
                    cdlMain, nullptr);
    QCOMPARE(desktop.messageBox.shown.size(), size_t(0));
    QTRY_VERIFY_WITH_TIMEOUT(record(program).endsWith(QStringLiteral("\nend\n")), 10000);
}

void ProcessServicesTest::theProgramIsDetached()
{
    // The program records its parent, its session and the signals it ignores ("SigIgn", a hex
    // mask, bit n-1 for signal n).
    const QString path = m_dir->filePath(QStringLiteral("detached"));
    const QByteArray program = QFile::encodeName(path);
    writeScript(program, "read -r stat < /proc/$$/stat\n"
                         "set -- $stat\n"
                         "{ echo $1; echo $4; echo $6\n"
                         "  while read -r key value; do\n"
                         "    [ \"$key\" = SigIgn: ] && echo $value\n"
                         "  done < /proc/$$/status; } > \"$0.ran.tmp\"\n"
                         "exec /bin/mv \"$0.ran.tmp\" \"$0.ran\"\n");

    // Ignored here, SIGPIPE is back to its default in the program.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGPIPE, &ignore, &before), 0);
    QtProcessServices process;
    const std::optional<qint64> pid = process.startProgram(path);
    ::sigaction(SIGPIPE, &before, nullptr);
    QVERIFY(pid.has_value());
    QTRY_VERIFY_WITH_TIMEOUT(!record(program).isEmpty(), 10000);

    const QStringList lines = record(program).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0].toLongLong(), *pid);
    // Not a child of ours, so never our zombie, and nothing else of the start is left to wait
    // for either.
    QVERIFY(lines[1].toLongLong() != qint64(::getpid()));
    errno = 0;
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), pid_t(-1));
    QCOMPARE(errno, ECHILD);
    // A session of its own: the signals a terminal sends Mensura's session do not reach it.
    QVERIFY(lines[2].toLongLong() != qint64(::getsid(0)));
    bool ok = false;
    const qulonglong ignored = lines[3].toULongLong(&ok, 16);
    QVERIFY(ok);
    QCOMPARE(ignored & (1ull << (SIGPIPE - 1)), 0ull);
}

void ProcessServicesTest::refused_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("empty") << "";
    QTest::newRow("missing file") << "missing/calc";
    QTest::newRow("missing bare name") << "no-such-calculator";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a folder on PATH") << "folder-on-path";
    QTest::newRow("not executable") << "folder/plain";
    QTest::newRow("interpreter missing") << "folder/broken";
    QTest::newRow("leading dash, bare name on PATH") << "-calc";
    QTest::newRow("leading dash, relative path") << "-dir/calc";
    // The file system would stop at the zero character and find "folder/calc".
    QTest::newRow("a zero character") << QStringLiteral("folder/calc") + QChar(0) + u'x';
    QTest::newRow("Latin-1 path, missing file") << textOfBytes("caf\xe9/missing");
    QTest::newRow("Latin-1 path, not executable") << textOfBytes("caf\xe9/plain");
    // Only the folder the path's UTF-8 form names holds a program.
    QTest::newRow("Latin-1 path, only its look-alike there") << textOfBytes("\xe9t\xe9/calc");
}

void ProcessServicesTest::refused()
{
    QFETCH(QString, path);

    const QString bin = m_dir->filePath(QStringLiteral("bin"));
    writeProgram(bin + QStringLiteral("/-calc"));
    QVERIFY(QDir(bin).mkdir(QStringLiteral("folder-on-path")));
    writeProgram(m_dir->filePath(QStringLiteral("-dir/calc")));
    writeProgram(m_dir->filePath(QStringLiteral("folder/plain")), false);
    writeProgram(m_dir->filePath(QStringLiteral("folder/broken")), true, "/no/such/interpreter");
    writeProgram(m_dir->filePath(QStringLiteral("folder/calc")));
    const QByteArray root = QFile::encodeName(m_dir->path());
    writeProgram(root + "/caf\xe9/plain", false);
    writeProgram(root + '/' + QFile::encodeName(textOfBytes("\xe9t\xe9")) + "/calc");
    qputenv("PATH", bin.toLocal8Bit());

    QtProcessServices process;
    QCOMPARE(process.startProgram(path), std::nullopt);
}

void ProcessServicesTest::systemCalculator_data()
{
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<std::optional<CalculatorLayout>>("layout");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("arguments");

    using Layout = std::optional<CalculatorLayout>;
    const Layout scientific = CalculatorLayout::Scientific;
    const Layout standard = CalculatorLayout::Standard;
    const QStringList desktop{"gnome-calculator", "kcalc",         "galculator",
                              "mate-calc",        "qalculate-gtk", "xcalc"};
    QTest::newRow("calc.exe first")
        << (QStringList{"calc.exe"} + desktop) << scientific << "calc.exe" << QStringList{};
    QTest::newRow("gnome-calculator, scientific")
        << desktop << scientific << "gnome-calculator" << QStringList{"--mode=advanced"};
    QTest::newRow("gnome-calculator, standard")
        << desktop << standard << "gnome-calculator" << QStringList{"--mode=basic"};
    QTest::newRow("gnome-calculator, no layout asked for")
        << desktop << Layout() << "gnome-calculator" << QStringList{};
    QTest::newRow("kcalc") << desktop.mid(1) << scientific << "kcalc" << QStringList{};
    QTest::newRow("galculator") << desktop.mid(2) << standard << "galculator" << QStringList{};
    QTest::newRow("mate-calc") << desktop.mid(3) << scientific << "mate-calc" << QStringList{};
    QTest::newRow("qalculate-gtk")
        << desktop.mid(4) << standard << "qalculate-gtk" << QStringList{};
    QTest::newRow("xcalc") << desktop.mid(5) << scientific << "xcalc" << QStringList{};
    QTest::newRow("none") << QStringList{} << standard << "" << QStringList{};
}

void ProcessServicesTest::systemCalculator()
{
    QFETCH(QStringList, onPath);
    QFETCH(std::optional<CalculatorLayout>, layout);
    QFETCH(QString, expected);
    QFETCH(QStringList, arguments);

    const QString bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    for (const QString &name : onPath)
        writeProgram(bin + u'/' + name);
    // A calc.exe that cannot be run does not count.
    if (!onPath.contains(QStringLiteral("calc.exe")))
        writeProgram(bin + QStringLiteral("/calc.exe"), false);
    qputenv("PATH", bin.toLocal8Bit());

    QtProcessServices process;
    const std::optional<qint64> pid = process.startSystemCalculator(layout);
    if (expected.isEmpty()) {
        QCOMPARE(pid, std::nullopt);
        return;
    }
    QVERIFY(pid.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(record(bin + u'/' + expected), expectedRecord(*pid, arguments),
                              10000);
    // Offscreen there is no window manager to ask; the call returns at once all the same.
    process.activateWindow(*pid);
}

MENSURA_TEST_MAIN(ProcessServicesTest)

#include "process_services_test.moc"
