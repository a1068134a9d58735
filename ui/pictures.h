#pragma once

#include <QIcon>
#include <QPixmap>

class QString;

// The program's pictures. They are drawn as SVG and rendered to PNG by the build, at one, two and
// three times their 32 px design size, so that drawing them needs no SVG renderer and a scaled
// screen still gets a bitmap of its own resolution.

// The 32 px picture `name` ("tb_copy", "arrow_down", ...) from its three renderings; each size
// and scale is drawn from the smallest rendering at least that large, read when first needed.
QIcon picture(const char *name);

// The window icon: the map at the sizes a desktop shows it, 16 to 32 px from its simpler drawing.
QIcon programIcon();

// Reads the PNG file at `path` as PNG, without asking the image format plugins whether one of
// them reads it: Qt's guess loads every one of them (SVG's among them) before its own PNG reader.
QPixmap readPng(const QString &path);
