/*
 * Serves the two extension button pictures from Qt's built-in PNG files and passes every other
 * request to the base style. standardIcon() chooses the picture and its sizes, and qtPicture()
 * gathers them into one icon.
 */
#include "ui/app_style.h"

#include "ui/pictures.h"

#include <QGuiApplication>
#include <QStyleOption>

namespace {

// Stem "toolbar-ext-v" with size 5 reads toolbar-ext-v-5.png; QIcon later picks among the sizes
// added.
QIcon qtPicture(const char *stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        icon.addPixmap(
            readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                        .arg(QLatin1String(stem))
                        .arg(size)));
    }
    return icon;
}

} // namespace

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                             const QWidget *widget) const
{
    // Callers may pass no option; the application's direction then decides.
    const bool rightToLeft = (option ? option->direction : QGuiApplication::layoutDirection())
                             == Qt::RightToLeft;
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return qtPicture(rightToLeft ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {8, 16, 32});
    case SP_ToolBarVerticalExtensionButton:
        return qtPicture("toolbar-ext-v", {5, 10, 20});
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
