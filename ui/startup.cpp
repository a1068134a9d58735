#include "ui/startup.h"

#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "ui/main_window.h"

#include <QCoreApplication>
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
