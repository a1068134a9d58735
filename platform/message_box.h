#pragma once

#include <QString>

class QWidget;

// Modal message boxes with the old style numbering: buttons 0 = OK, 1 = OK and Cancel; icons
// 16 = stop, 32 = question, 48 = exclamation, 64 = information. Results 1 = OK, 2 = Cancel.
class MessageBox
{
public:
    enum Style {
        OkOnly = 0,
        OkCancel = 1,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64
    };
    enum Result { Ok = 1, Cancel = 2 };

    virtual ~MessageBox() = default;
    // Shows the box modally over parent and returns the button pressed.
    virtual int MsgBox(QWidget *parent, const QString &text, int style, const QString &title) = 0;
};

class QtMessageBox final : public MessageBox
{
public:
    int MsgBox(QWidget *parent, const QString &text, int style, const QString &title) override;
};
