#pragma once

#include <QLineEdit>

// The input box. Its length limit binds typing only, so text put in by the program (a paste of
// up to 20 characters) stays whole; QLineEdit's own maximum length would cut it. Its own Ctrl+C,
// Ctrl+V and Ctrl+X give way to the window's menu shortcuts (Clear, Paste, Exit), and it has no
// context menu, no middle-click paste and takes no drops: text comes in by typing or by the Paste
// command. Assistive tools reach it through LineEditAccessible.
class InputBox final : public QLineEdit
{
    Q_OBJECT

public:
    explicit InputBox(QWidget *parent = nullptr);

    int lengthLimit() const { return m_lengthLimit; }
    void setLengthLimit(int limit) { m_lengthLimit = limit; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool fits(const QString &inserted) const;

    int m_lengthLimit = 10;
};
