#pragma once

// The program-wide settings record and its persisted form. One AppSettings lives for the whole
// run; the main window fills it at start-up (readSettings), the options dialog and the
// calculator launcher change it, and the main window writes it back when it closes
// (writeSettings). Where each field is stored, and in what order, is the one table in
// settings_table.h. The system calculator's layout entry in the system profile is remembered at
// start-up and restored at the end, so that Mensura's choice lasts only while it runs.

#include <QString>

#include <optional>

// The initialisers are the defaults: AppSettings{} is the record a first run starts with, and
// the one every unreadable store falls back to.
struct AppSettings
{
    qint16 intTop = 1000; // main window's top edge, twips, screen coordinates
    qint16 intLeft = 1000; // main window's left edge, twips
    bool blnTBVisible = true; // toolbar shown
    qint16 intTBPosition = 1; // 1 = toolbar at the top, 2 = at the bottom
    bool blnToolTips = true; // toolbar tips shown
    bool blnSBVisible = true; // status bar shown
    bool blnSBDate = true; // date panel shows the date
    bool blnSBTime = true; // time panel shows the time
    bool blnUseWinCalc = true; // start the system calculator rather than strAppPath
    qint16 intCalcStyle = 1; // system calculator layout: 0 = scientific, 1 = standard
    QString strAppPath = QStringLiteral("calc.exe"); // the user's calculator program
    // The system calculator's layout found at start-up; empty when none was read. Never stored.
    std::optional<qint16> intOrigLayout;

    // Gives every persisted field its default; intOrigLayout stays.
    void setDefaults();

    bool operator==(const AppSettings &) const = default;
};
