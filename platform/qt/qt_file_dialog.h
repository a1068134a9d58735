#pragma once

#include "platform/file_dialog.h"

class QFileDialog;

// Qt's own file dialog rather than the desktop's, so that it behaves the same everywhere. A
// filter entry lists the folders, the files its patterns name and every file this desktop can
// run: on Linux a program rarely ends in ".exe". Qt's dialog never changes the current
// directory and has no read-only check box.
class QtFileDialog final : public FileDialog
{
public:
    std::optional<QString> chooseProgram(QWidget *parent, const QString &title,
                                         const QString &filter) override;

    // Sets up dialog as chooseProgram shows it.
    static void prepare(QFileDialog &dialog, const QString &title, const QString &filter);
};
