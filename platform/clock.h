#pragma once

#include <QDateTime>

// The system clock, so that what reads the time can be given another one.
class Clock
{
public:
    virtual ~Clock() = default;
    // The local date and time.
    virtual QDateTime now() const = 0;
};
