#include "platform/qt/qt_process_services.h"
#include "test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a small shell program; it records its own process id and its arguments next to
// itself, in "<program>.ran", so that a test sees which file ran and how.
void writeProgram(const QString &path, bool executable = true,
                  const QByteArray &interpreter = "/bin/sh")
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!" + interpreter
               + "\n"
                 "{ echo $$; for a in \"$@\"; do echo \"$a\"; done; echo end; } > \"$0.ran.tmp\"\n"
                 "exec /bin/mv \"$0.ran.tmp\" \"$0.ran\"\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

QString record(const QString &program)
{
    QFile file(program + QStringLiteral(".ran"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString expectedRecord(qint64 pid, const QStringList &arguments = {})
{
    QString text = QString::number(pid) + u'\n';
    for (const QString &argument : arguments)
        text += argument + u'\n';
    return text + QStringLiteral("end\n");
}

} // namespace

class ProcessServicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsExactlyThatFileNeverThroughAShell();
    void aBareNameIsLookedUpOnPath();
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
