/*
 * Drives a real QFileDialog over a temporary folder and compares what its list view shows with
 * what the chosen filter entry lets through. The two listing tests set the dialog up with
 * QtFileDialog::prepare and poll the list, because the dialog's model loads folders in the
 * background. The last test goes through BrowseForApplication instead and answers the modal dialog
 * from a callback. The expected lists all derive from the files that makeFolder writes, so a file
 * added there changes them.
 */
#include "calculator/browse.h"
#include "platform/qt/qt_file_dialog.h"
#include "test_main.h"
#include "when_modal_shows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

namespace {

void makeFile(const QString &path, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    // The owner's execute bit is what makes a file without a suffix, such as "program", count as a
    // program in the list.
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

// A folder with one file of each kind the dialog must tell apart.
void makeFolder(const QTemporaryDir &dir)
{
    // Made before the files, since opening a QFile for writing does not create the folder that
    // sub/inner.exe needs.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    makeFile(dir.filePath(QStringLiteral("program")), true);
    makeFile(dir.filePath(QStringLiteral("setup.exe")), false);
    makeFile(dir.filePath(QStringLiteral("OLD.EXE")), false);
    makeFile(dir.filePath(QStringLiteral("notes.txt")), false);
    makeFile(dir.filePath(QStringLiteral("sub/inner.exe")), false);
}

// The names the dialog's file list shows for the folder it is in.
QStringList listed(QFileDialog &dialog)
{
    // Qt gives this object name to the list in its own widget dialog; a native dialog has no such
    // child.
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!view || !view->model())
        return {};
    QStringList names;
    // Rows are counted below the view's root index, so the result follows the dialog from folder
    // to folder.
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // Sorted here so that the comparisons do not depend on the order in which the model delivers
    // its rows.
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

class FileDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsFoldersProgramsAndExeFiles();
    void anotherFilterEntryListsItsOwnFiles();
    void currentDirectoryStaysWhereItWas_data();
    void currentDirectoryStaysWhereItWas();
};

void FileDialogTest::listsFoldersProgramsAndExeFiles()
{
    QTemporaryDir dir;
    makeFolder(dir);

    QFileDialog dialog;
    QtFileDialog::prepare(dialog, QStringLiteral("Calculator Application"), kExecutablesFilter);
    dialog.setDirectory(dir.path());
    dialog.show();

    // Of the folder's five entries just notes.txt is left out: it is neither executable nor an
    // .exe file. OLD.EXE shows that the pattern ignores case.
    QTRY_COMPARE(listed(dialog), (QStringList{"OLD.EXE", "program", "setup.exe", "sub"}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Calculator Application"));
    QCOMPARE(dialog.nameFilters(), QStringList{"Executables (*.exe)"});
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText(),
             QStringLiteral("Executables (*.exe)"));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));

    // Into a folder and back, as the user moves.
    dialog.setDirectory(dir.filePath(QStringLiteral("sub")));
    QTRY_COMPARE(listed(dialog), QStringList{"inner.exe"});
    dialog.setDirectory(dir.path());
    QTRY_COMPARE(listed(dialog), (QStringList{"OLD.EXE", "program", "setup.exe", "sub"}));
}

void FileDialogTest::anotherFilterEntryListsItsOwnFiles()
{
    QTemporaryDir dir;
    makeFolder(dir);

    QFileDialog dialog;
    QtFileDialog::prepare(dialog, QStringLiteral("Find"),
                          QStringLiteral("Executables (*.exe)|*.exe|Notes|*.txt;*.md|"));
    dialog.setDirectory(dir.path());
    dialog.show();
    QTRY_COMPARE(listed(dialog), (QStringList{"OLD.EXE", "program", "setup.exe", "sub"}));

    // Picked as the user picks it: the dialog first sets its own name filters, then says so.
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    combo->setFocus();
    // A key press makes the combo box emit its activated signal as a user's choice does;
    // setCurrentIndex would change the entry without it.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("Notes"));
    // The dialog's own model would hide "program" a moment later if it kept the entry's name.
    QCOMPARE(dialog.findChild<QFileSystemModel *>()->nameFilters(), QStringList());
    // The .exe files go and notes.txt comes in, while the folder and the executable stay under
    // either entry.
    QTRY_COMPARE(listed(dialog), (QStringList{"notes.txt", "program", "sub"}));
}

void FileDialogTest::currentDirectoryStaysWhereItWas_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("a pick in another folder") << true;
    QTest::newRow("cancelled in another folder") << false;
}

void FileDialogTest::currentDirectoryStaysWhereItWas()
{
    QFETCH(bool, pick);

    QTemporaryDir dir;
    makeFolder(dir);
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // A third folder, neither the one the test began in nor the one browsed, so that a directory
    // change left behind by the dialog shows up.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString target = dir.filePath(QStringLiteral("program"));

    // Set up before BrowseForApplication, which does not return until the dialog is closed. The
    // locals captured by reference outlive that call.
    whenModalShows<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(dir.filePath(QStringLiteral("sub")));
        dialog->setDirectory(dir.path());
        if (pick) {
            // Typed in, as the user may; the list loads its folders only later.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(target);
            // QFileDialog::accept is protected, so the call goes through the public QDialog one;
            // being virtual, it still runs the file dialog's own version.
            static_cast<QDialog *>(dialog)->accept();
        } else {
            dialog->reject();
        }
    });
    QtFileDialog adapter;
    CommonDialog cdlPath{QStringLiteral("Calculator Application"), kExecutablesFilter};
    const QString chosen = BrowseForApplication(cdlPath, adapter, nullptr);

    // Read and put back before the comparisons: a failing QCOMPARE returns at once and would leave
    // later tests in a temporary folder that is being removed.
    const QString after = QDir::currentPath();
    QDir::setCurrent(before);
    QCOMPARE(chosen, pick ? target : QString());
    // The system reports the current directory with symbolic links resolved, so the expected path
    // is resolved too.
    QCOMPARE(after, QDir(elsewhere.path()).canonicalPath());
}

MENSURA_TEST_MAIN(FileDialogTest)

#include "file_dialog_test.moc"
