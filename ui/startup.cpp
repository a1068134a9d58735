#include "ui/startup.h"

#include "platform/message_styles.h"
#include "platform/single_instance.h"
#include "ui/app_style.h"
#include "ui/main_window.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>

std::unique_ptr<frmMain> StartUp(SingleInstance &instance, AppSettings &settings,
                                 Services &services)
{
    // Every window of the program carries its icon, those without one of their own too: the
    // message of a later start, the help viewer, the file dialog.
    QApplication::setWindowIcon(programIcon());
    if (!instance.tryLock()) {
        showMessage(services.messageBox, nullptr,
                    QCoreApplication::translate("StartUp", "Mensura is already running."),
                    messageStyle(64), QStringLiteral("Mensura"));
        instance.activateRunning();
        return nullptr;
    }
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QApplication::setStyle(new AppStyle);
    auto window = std::make_unique<frmMain>(settings, services);
    instance.setActivationHandler([target = QPointer<frmMain>(window.get())] {
        if (target)
            target->activate();
    });
    window->Form_Load();
    return window;
}

void closeDialogs()
{
    // Dialogs stand over each other (the options, then its file dialog); the top one goes first.
    // A dialog that refuses its close box is put away as Cancel would.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (qobject_cast<frmMain *>(modal))
            break;
        modal->close();
        if (modal == QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->hide();
        }
    }
}

void endSession(frmMain *window)
{
    if (window && !window->isVisible())
        return;
    closeDialogs();
    if (window)
        window->close();
}
