#pragma once

#include <QString>

#include <utility>

class FileDialog;
class QWidget;

// A window's file dialog control: its owner sets the title and the filter, shows it through
// BrowseForApplication and reads the chosen file back from it.
struct CommonDialog
{
    CommonDialog(QString dialogTitle, QString fileFilter)
        : title(std::move(dialogTitle))
        , filter(std::move(fileFilter))
    { }

    QString title;
    QString filter;
    QString fileName;
};

// The filter of both of Mensura's file dialogs: one entry, "Executables (*.exe)".
inline const QString kExecutablesFilter = QStringLiteral("Executables (*.exe)|*.exe|");

// That filter as the user reads it: the entry's description in the user's language when a
// translation is loaded, the pattern unchanged. Without one it is kExecutablesFilter.
QString executablesFilter();

// Shows dialog as a file-open dialog over owner for an existing program file; the full path of
// the file the user chose, also left in dialog.fileName, or empty text when the user cancels.
QString BrowseForApplication(CommonDialog &dialog, FileDialog &fileDialog, QWidget *owner);
