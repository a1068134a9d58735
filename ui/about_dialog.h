#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: name, description, release date, version and contact address.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    // Placed 500 twips below and 200 to the right of the owner's top-left corner.
    explicit frmAbout(QWidget *owner);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showInColour(QLabel *label);
    QLabel *addLabel(const char *name, int left, int top, const QString &text, qreal points,
                     const QColor &colour = {});

    QPushButton *cmdOk = nullptr;
};
