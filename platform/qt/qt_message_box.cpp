/*
 * Turns a request for a message into a modal QMessageBox and its answer back into a Button;
 * prepare does the whole setup, and show only runs the box.
 */
#include "platform/qt/qt_message_box.h"

#include <QMessageBox>

void QtMessageBox::prepare(QMessageBox &box, const QString &text, const QString &title, Icon icon,
                           Buttons buttons)
{
    box.setWindowTitle(title);
    // The program's texts break their lines with CR LF; a bare CR would show as a glyph.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (icon) {
    case Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        // Escape needs a button of its own in each case: here it cancels, while in a box with Ok
        // alone it counts as Ok.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
}

MessageBox::Button QtMessageBox::show(QWidget *parent, const QString &text, const QString &title,
                                      Icon icon, Buttons buttons)
{
    QMessageBox box(parent);
    prepare(box, text, title, icon, buttons);
    // Whatever is not Ok comes back as Cancel, so a caller goes ahead only on a plain Ok.
    return box.exec() == QMessageBox::Ok ? Button::Ok : Button::Cancel;
}
