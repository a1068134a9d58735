/*
 * Translates the filter's description and runs the file chooser, the caller's CommonDialog
 * carrying title and filter in and the path out.
 */
#include "calculator/browse.h"

#include "platform/file_dialog.h"

#include <QCoreApplication>

QString executablesFilter()
{
    return QCoreApplication::translate("BrowseForApplication", "Executables (*.exe)")
           + QStringLiteral("|*.exe|");
}

QString BrowseForApplication(CommonDialog &dialog, FileDialog &fileDialog, QWidget *owner)
{
    // Without a choice, a path left from an earlier showing is overwritten with empty text.
    dialog.fileName
        = fileDialog.chooseProgram(owner, dialog.title, dialog.filter).value_or(QString());
    return dialog.fileName;
}
