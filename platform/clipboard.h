#pragma once

#include <QString>

// The desktop clipboard, plain text only.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // The clipboard's plain text; empty when it holds none.
    virtual QString text() const = 0;
    // Empties the clipboard and puts text on it.
    virtual void setText(const QString &text) = 0;
};
