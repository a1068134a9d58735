#include "ui/startup.h"

#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

std::unique_ptr<frmMain> StartUp(SingleInstance &instance, AppSettings &settings,
                                 Services &services)
{
    if (!instance.tryLock()) {
        services.messageBox.MsgBox(nullptr, QStringLiteral("Mensura is already running."),
                                   MessageBox::OkOnly | MessageBox::Information,
                                   QStringLiteral("Mensura"));
        instance.activateRunning();
        return nullptr;
    }
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    auto window = std::make_unique<frmMain>(settings, services);
    QObject::connect(&instance, &SingleInstance::activationRequested, window.get(),
                     &frmMain::Activate);
    window->Form_Load();
    return window;
}

void EndSession(frmMain &window)
{
    if (!window.isVisible())
        return;
    // Dialogs stand over each other (the options, then its file dialog); the top one goes first.
    // A dialog that refuses its close box is put away as Cancel would.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal == &window)
            break;
        modal->close();
        if (modal == QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->hide();
        }
    }
    window.close();
}
