#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QString QtClipboard::text() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return {};
    return data->text();
}

void QtClipboard::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    // Where the desktop has a primary selection (X11), a middle click elsewhere pastes the
    // copied text too. Paste still reads the clipboard alone.
    if (clipboard->supportsSelection()) {
        clipboard->clear(QClipboard::Selection);
        clipboard->setText(text, QClipboard::Selection);
    }
}
