#pragma once

#include <QString>

#include <utility>

class FileDialog;
class QWidget;

// A window's file dialog control: its owner sets the title and the filter, shows it through
// BrowseForApplication and reads the chosen file back from it.
struct CommonDialog
{
    CommonDialog(QString title, QString filter)
        : DialogTitle(std::move(title))
        , Filter(std::move(filter))
    { }

    QString DialogTitle;
    QString Filter;
    QString FileName;
};

// The filter of both of Mensura's file dialogs: one entry, "Executables (*.exe)".
inline const QString kExecutablesFilter = QStringLiteral("Executables (*.exe)|*.exe|");

// Shows Dialog as a file-open dialog over owner for an existing program file; the full path of
// the file the user chose, also left in Dialog.FileName, or empty text when the user cancels.
QString BrowseForApplication(CommonDialog &Dialog, FileDialog &fileDialog, QWidget *owner);
