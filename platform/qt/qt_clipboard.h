#pragma once

#include "platform/clipboard.h"

// The application's QClipboard.
class QtClipboard final : public Clipboard
{
public:
    QString text() const override;
    void setText(const QString &text) override;
};
