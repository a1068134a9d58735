#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The desktop's file-open dialog.
class FileDialog
{
public:
    // The flags of the old common Open dialog that Mensura uses.
    enum Flags {
        OFN_HIDEREADONLY = 0x4,
        OFN_NOCHANGEDIR = 0x8,
        OFN_PATHMUSTEXIST = 0x800,
        OFN_FILEMUSTEXIST = 0x1000,
    };

    virtual ~FileDialog() = default;
    // Shows the dialog modally; the chosen file's full path, or empty text when the user
    // cancels. filter is "Description|pattern|..." as the old dialogs took it.
    virtual QString GetOpenFileName(QWidget *parent, const QString &title, const QString &filter,
                                    int flags)
        = 0;
};

// Qt's own file dialog rather than the desktop's, so that it behaves the same everywhere. A
// filter entry lists the folders, the files its patterns name and every file this desktop can
// run: on Linux a program rarely ends in ".exe". The current directory is never changed.
class QtFileDialog final : public FileDialog
{
public:
    QString GetOpenFileName(QWidget *parent, const QString &title, const QString &filter,
                            int flags) override;

    // Sets up dialog as GetOpenFileName shows it.
    static void Prepare(QFileDialog &dialog, const QString &title, const QString &filter,
                        int flags);
};
