#pragma once

// The desktop as the rest of the program sees it: one small interface a concern, in this
// folder's headers without a prefix (settings_store.h, message_box.h, ...). The real
// implementations beside them (ini_*, qt_*, help_viewer, dbus_instance) are a library
// of their own that only the entry point links and hands in through Services; the window
// tests hand in fakes.

class Clipboard;
class Clock;
class FileDialog;
class HelpEngine;
class MessageBox;
class MouseCapture;
class ProcessServices;
class SettingsStore;
class SystemProfile;

struct Services
{
    SettingsStore &store;
    SystemProfile &profile;
    MessageBox &messageBox;
    MouseCapture &capture;
    Clipboard &clipboard;
    HelpEngine &help;
    Clock &clock;
    ProcessServices &process;
    FileDialog &fileDialog;
};
