#pragma once

#include "platform/selection_owner.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <memory>

struct X11SelectionOwnerPrivate;

// The clipboard and the primary selection owned on the X server directly, over xcb, by a small
// window that is never shown. Nothing connects to the display before the first offer, so a
// program that never copies never opens it; once both selections are taken by others the
// connection is closed again. An X11 selection lives as long as its owner: the program holds
// the text only while it runs, unless a clipboard manager takes it over (handOver).
//
// No step waits on the server for long: connecting, and every reply or event waited for, has a
// deadline of its own. A server that misses one (stopped, or a socket that never answers) costs
// the copy, which is dropped with the connection, and never blocks the program.
class X11SelectionOwner final : public QObject, public SelectionOwner
{
    Q_OBJECT

public:
    X11SelectionOwner();
    ~X11SelectionOwner() override;

    bool offer(const QString &text) override;
    bool holding() const override;
    // Asks the clipboard manager, where one runs, to save the clipboard's text before the
    // program ends, and answers its requests until it has or the deadline has passed; true once
    // it has.
    bool handOver(std::chrono::milliseconds deadline);
    void setReleasedHandler(std::function<void()> handler) override;

private:
    bool connectDisplay();
    void disconnectDisplay();
    void readEvents();

    std::unique_ptr<X11SelectionOwnerPrivate> d;
    std::function<void()> m_released;
};
