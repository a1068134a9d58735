/*
 * Turns a single style number into a modal QMessageBox and reduces the answer to Ok or Cancel.
 */
#include "platform/message_box.h"

#include <QMessageBox>

int QtMessageBox::MsgBox(QWidget *parent, const QString &text, int style, const QString &title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // The old boxes wrote line breaks as CR LF; Qt wants a bare LF.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Style 17 splits into 16 here for the icon and 1 below for the buttons; an unlisted icon code
    // shows none.
    switch (style & 0x70) {
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((style & 0x0f) == OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        // Escape or closing the window counts as Ok here, so Cancel comes only from the two-button
        // box.
        box.setEscapeButton(QMessageBox::Ok);
    }
    return box.exec() == QMessageBox::Ok ? Ok : Cancel;
}
