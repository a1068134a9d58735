#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One running instance a user: a lock file in the user's runtime folder, and beside it a local
// socket over which a later start asks the running instance to bring its window to the front.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    // folder empty: $XDG_RUNTIME_DIR, else a folder of this user's in the temporary folder.
    explicit SingleInstance(const QString &name, QString folder = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance; it then listens for later starts.
    // A lock left behind by an instance that died does not count.
    bool tryLock();
    // Asks the running instance to show its window; false when it cannot be reached.
    bool activateRunning();

    QString lockPath() const;
    QString socketPath() const;

Q_SIGNALS:
    void activationRequested();

private:
    void onNewConnection();

    QString m_folder;
    QString m_name;
    QLockFile m_lock;
    QLocalServer m_server;
};
