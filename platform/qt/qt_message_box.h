#pragma once

#include "platform/message_box.h"

class QMessageBox;

// A QMessageBox run by exec().
class QtMessageBox final : public MessageBox
{
public:
    Button show(QWidget *parent, const QString &text, const QString &title, Icon icon,
                Buttons buttons) override;

    // Sets up box as show() shows it.
    static void prepare(QMessageBox &box, const QString &text, const QString &title, Icon icon,
                        Buttons buttons);
};
