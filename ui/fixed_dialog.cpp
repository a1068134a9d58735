#include "ui/fixed_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

// Watches the dialog's window from its first showing on: a title bar drawn by Qt changes the
// window's state directly, and on Wayland the widget hears nothing of it.
class NormalStateKeeper final : public QObject
{
public:
    explicit NormalStateKeeper(QDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show && !m_watching
            && m_dialog->windowHandle()) {
            m_watching = true;
            connect(m_dialog->windowHandle(), &QWindow::windowStateChanged, this,
                    &NormalStateKeeper::stateChanged);
        }
        return false;
    }

private:
    // Both after the state change has run its course.
    void stateChanged(Qt::WindowState state)
    {
        if (state == Qt::WindowMinimized) {
            // Nothing can bring an icon back where the desktop has no task bar (weston), and a
            // Wayland client cannot restore it itself: the dialog goes as its close box would
            // make it go, and its owner can be used again.
            QTimer::singleShot(0, m_dialog, &QDialog::close);
        } else if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            QTimer::singleShot(0, m_dialog, &QDialog::showNormal);
        }
    }

    QDialog *m_dialog;
    bool m_watching = false;
};

} // namespace

void keepNormal(QDialog *dialog)
{
    new NormalStateKeeper(dialog);
}
