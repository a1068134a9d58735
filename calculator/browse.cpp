#include "calculator/browse.h"

#include "platform/file_dialog.h"

QString BrowseForApplication(CommonDialog &Dialog, FileDialog &fileDialog, QWidget *owner)
{
    Dialog.Flags = FileDialog::OFN_FILEMUSTEXIST | FileDialog::OFN_HIDEREADONLY
                   | FileDialog::OFN_NOCHANGEDIR | FileDialog::OFN_PATHMUSTEXIST;
    try {
        Dialog.FileName = fileDialog.GetOpenFileName(owner, Dialog.DialogTitle, Dialog.Filter,
                                                     Dialog.Flags);
    } catch (...) {
        // A dialog that fails is a dialog the user cancelled: the callers change nothing.
        Dialog.FileName.clear();
    }
    return Dialog.FileName;
}
