#pragma once

// The program-wide settings record and its persisted form. One AppSettings lives for the whole
// run; the main window fills it at start-up (ReadSettings), the options dialog and the
// calculator launcher change it, and the main window writes it back when it closes
// (WriteSettings). The system calculator's layout entry in the system profile is remembered at
// start-up and restored at the end, so that Mensura's choice lasts only while it runs.

#include <QString>

#include <optional>

struct AppSettings
{
    qint16 intTop = 0; // main window's top edge, twips, screen coordinates
    qint16 intLeft = 0; // main window's left edge, twips
    bool blnTBVisible = false; // toolbar shown
    qint16 intTBPosition = 0; // 1 = toolbar at the top, 2 = at the bottom
    bool blnToolTips = false; // toolbar tips shown
    bool blnSBVisible = false; // status bar shown
    bool blnSBDate = false; // date panel shows the date
    bool blnSBTime = false; // time panel shows the time
    bool blnUseWinCalc = false; // start the system calculator rather than strAppPath
    qint16 intCalcStyle = 0; // system calculator layout: 0 = scientific, 1 = standard
    QString strAppPath; // the user's calculator program
    // The system calculator's layout found at start-up; empty when none was read.
    std::optional<qint16> intOrigLayout;

    // The record as a first run sees it.
    static AppSettings Defaults();
    // Gives every persisted field its default; intOrigLayout stays.
    void SetDefaults();

    bool operator==(const AppSettings &) const = default;
};
