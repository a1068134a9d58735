#include "ui/about_dialog.h"

#include "ui/fixed_dialog.h"
#include "ui/layout_fit.h"
#include "ui/pictures.h"
#include "ui/readable_colour.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// A screen reader tells a dialog only by its title and its longer lines, so the date, the
// version and the address would go unheard. The box is told as Qt tells its own about boxes
// (QMessageBox::about), as an alert: every line of it is read when it opens.
QAccessibleInterface *aboutBoxFactory(const QString &, QObject *object)
{
    if (auto *about = qobject_cast<frmAbout *>(object))
        return new QAccessibleWidget(about, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
{
    // Qt installs a factory once, however often it is asked to.
    QAccessible::installFactory(aboutBoxFactory);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Mensura"));
    setWindowIcon(picture("info"));
    setModal(true);
    setFixedSize(px(6810), px(2400));
    keepNormal(this);

    cmdOk = new QPushButton(tr("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twipsRect(5505, 1830, 1170, 420));
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    addLabel("Label1", 150, 0, tr("About Mensura"), 24, QColor(128, 0, 0));
    addLabel("Label2", 150, 510, QStringLiteral("Mensura"), 12, QColor(0, 0, 128));
    QLabel *label3 = addLabel("Label3", 150, 810,
                              tr("A Metric / Standard conversion utility for Windows."), 12);
    // A fixed box in which the text wraps.
    label3->setWordWrap(true);
    label3->setGeometry(twipsRect(150, 810, 4965, 570));
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addLabel("Label4", 150, 1500, tr("Date:"), 9.75);
    addLabel("Label7", 2220, 1500, QStringLiteral("Febuary 25, 1996"), 9.75);
    addLabel("Label5", 150, 1800, tr("Version:"), 9.75);
    addLabel("Label8", 2220, 1800, QStringLiteral("1.8.0"), 9.75);
    addLabel("Label6", 150, 2100, tr("E-Mail:"), 9.75);
    addLabel("Label9", 2220, 2100, QStringLiteral("mensura@example.org"), 9.75);

    if (translationLoaded())
        setFixedSize(growToFit(this));
    mirrorPlacement(this);

    cmdOk->setFocus();
    if (owner)
        placeBeside(this, owner->window(), 200, 500);
}

QLabel *frmAbout::addLabel(const char *name, int left, int top, const QString &text, qreal points,
                           const QColor &colour)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setPointSizeF(points);
    f.setBold(true);
    label->setFont(f);
    if (colour.isValid()) {
        label->setProperty("TextColour", colour);
        showInColour(label);
    }
    label->move(px(left), px(top));
    label->adjustSize();
    return label;
}

void frmAbout::showInColour(QLabel *label)
{
    // The title colours were chosen for a light window; on another they change as little as
    // reading them needs.
    const QColor wanted = label->property("TextColour").value<QColor>();
    QPalette p = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::WindowText,
                   legibleOn(wanted, palette().color(group, QPalette::Window)));
    label->setPalette(p);
}

void frmAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        for (QLabel *label : findChildren<QLabel *>()) {
            if (label->property("TextColour").isValid())
                showInColour(label);
        }
    }
    QDialog::changeEvent(event);
}
