#include "calculator/browse.h"

#include "platform/file_dialog.h"

QString BrowseForApplication(CommonDialog &dialog, FileDialog &fileDialog, QWidget *owner)
{
    dialog.fileName
        = fileDialog.chooseProgram(owner, dialog.title, dialog.filter).value_or(QString());
    return dialog.fileName;
}
