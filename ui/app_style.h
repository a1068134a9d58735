#pragma once

#include <QProxyStyle>

// The desktop's own widget style, except for the two pictures of a bar's extension button. Every
// menu bar asks for the horizontal one when it is made, and the base style reads it through an
// image format guess that loads all image format plugins, the SVG one and QtSvg among them. This
// style reads the same pictures, Qt's own, as PNG outright. Install it before the first window.
class AppStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
