#pragma once

#include "platform/clipboard.h"

// The application's QClipboard; what is copied goes to the primary selection too, where there
// is one.
class QtClipboard final : public Clipboard
{
public:
    QString text() const override;
    void setText(const QString &text) override;
};
