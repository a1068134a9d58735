#pragma once

// The calculator command: it starts the system calculator in the layout the user chose, or
// the user's own calculator program, and when the start fails offers to locate a program in a
// file dialog (browse.h), whose path then becomes the user's program for the next command.
// The options dialog uses the same file dialog routine for its Browse button. Nothing here
// keeps state: the settings are read at each call.

#include "calculator/browse.h"

struct AppSettings;
class FileDialog;
class MessageBox;
class ProcessServices;
class SystemProfile;
class QWidget;

// Runs the calculator command for the main window owner, whose file dialog control is cdlMain.
// May replace settings.strAppPath after a failed start; changes nothing else in settings.
void StartCalculator(AppSettings &settings, SystemProfile &profile, ProcessServices &process,
                     MessageBox &messageBox, FileDialog &fileDialog, CommonDialog &cdlMain,
                     QWidget *owner);
