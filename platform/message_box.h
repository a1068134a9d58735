#pragma once

#include <QString>

class QWidget;

// Modal message boxes: a text and a title, an icon and a set of buttons.
class MessageBox
{
public:
    enum class Icon { Stop, Exclamation, Information };
    enum class Buttons { Ok, OkCancel };
    enum class Button { Ok, Cancel };

    virtual ~MessageBox() = default;
    // Shows the box modally over parent (nullptr: over no window) and returns the button
    // pressed; closing the box without a button counts as Cancel where there is one, else OK.
    // Line breaks in text may be written "\r\n" or "\n".
    virtual Button show(QWidget *parent, const QString &text, const QString &title, Icon icon,
                        Buttons buttons)
        = 0;
};
