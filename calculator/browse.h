#pragma once

#include <QString>

#include <utility>

class FileDialog;
class QWidget;

// What the old common file dialog control held: its owner sets title, filter and flags, shows
// it, and reads the chosen file back from it.
struct CommonDialog
{
    CommonDialog(QString title, QString filter)
        : DialogTitle(std::move(title))
        , Filter(std::move(filter))
    { }

    QString DialogTitle;
    QString Filter;
    int Flags = 0;
    QString FileName;
};

// The filter of both of Mensura's file dialogs: one entry, "Executables (*.exe)".
inline const QString kExecutablesFilter = QStringLiteral("Executables (*.exe)|*.exe|");

// Shows Dialog as a file-open dialog over owner for an existing program file; the full path of
// the file the user chose, also left in Dialog.FileName, or empty text when the user cancels
// or the dialog fails.
QString BrowseForApplication(CommonDialog &Dialog, FileDialog &fileDialog, QWidget *owner);
