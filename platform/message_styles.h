#pragma once

#include "platform/message_box.h"

// The program's message boxes are known by a style value, the sum of a button code (0 OK,
// 1 OK and Cancel) and an icon code (16 stop, 48 exclamation, 64 information). This table is
// the one place where those values meet what the message box is asked for.
struct MessageStyle
{
    int value;
    MessageBox::Icon icon;
    MessageBox::Buttons buttons;
};

inline constexpr MessageStyle kMessageStyles[] = {
    {17, MessageBox::Icon::Stop, MessageBox::Buttons::OkCancel}, // "Cannot find Calculator"
    {48, MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok}, // the input warnings
    {64, MessageBox::Icon::Information, MessageBox::Buttons::Ok}, // "already running"
};

// The style of that value; a value the table lacks does not compile.
consteval MessageStyle messageStyle(int value)
{
    for (const MessageStyle &style : kMessageStyles) {
        if (style.value == value)
            return style;
    }
    throw "no message box has this style value";
}

// Shows a message box of the given style over parent; the button pressed.
inline MessageBox::Button showMessage(MessageBox &box, QWidget *parent, const QString &text,
                                      MessageStyle style, const QString &title)
{
    return box.show(parent, text, title, style.icon, style.buttons);
}
