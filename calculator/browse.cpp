#include "calculator/browse.h"

#include "platform/file_dialog.h"

QString BrowseForApplication(CommonDialog &Dialog, FileDialog &fileDialog, QWidget *owner)
{
    Dialog.FileName
        = fileDialog.chooseProgram(owner, Dialog.DialogTitle, Dialog.Filter).value_or(QString());
    return Dialog.FileName;
}
