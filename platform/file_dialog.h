#pragma once

#include <QString>

#include <optional>

class QWidget;

// The file-open dialog in which the user picks a program.
class FileDialog
{
public:
    virtual ~FileDialog() = default;
    // Shows the dialog modally over parent for an existing file in an existing folder, leaving
    // the current directory as it was. filter is "Description|pattern;pattern|...", pairs with
    // an optional trailing bar. The chosen file's full path, or nullopt when the user cancels.
    virtual std::optional<QString>
    chooseProgram(QWidget *parent, const QString &title, const QString &filter) = 0;
};
