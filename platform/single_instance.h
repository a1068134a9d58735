#pragma once

#include <functional>

// One running instance of the program a user.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;
    // True when this process goes on as the program's instance (also when no lock can be had
    // at all); false only when a live instance already runs.
    virtual bool tryLock() = 0;
    // Asks the running instance to bring its window to the front; false when it cannot be reached.
    virtual bool activateRunning() = 0;
    // handler runs on the UI thread when a later start asks for the window.
    virtual void setActivationHandler(std::function<void()> handler) = 0;
};
