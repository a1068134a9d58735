#pragma once

#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// A lock file in the user's runtime folder, and beside it a local socket over which a later
// start asks the running instance to bring its window to the front.
class LocalSocketInstance final : public QObject, public SingleInstance
{
public:
    // folder empty: $XDG_RUNTIME_DIR, else a folder of this user's in the temporary folder.
    explicit LocalSocketInstance(const QString &name, QString folder = {},
                                 QObject *parent = nullptr);
    ~LocalSocketInstance() override;

    // A lock left behind by an instance that died does not count. The first instance then
    // listens for later starts.
    bool tryLock() override;
    bool activateRunning() override;
    void setActivationHandler(std::function<void()> handler) override;

    QString lockPath() const;
    QString socketPath() const;

private:
    void onNewConnection();

    QString m_folder;
    QString m_name;
    QLockFile m_lock;
    QLocalServer m_server;
    std::function<void()> m_activationHandler;
};
