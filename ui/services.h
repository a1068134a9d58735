#pragma once

class Clipboard;
class Clock;
class FileDialog;
class HelpEngine;
class MessageBox;
class MouseCapture;
class ProcessServices;
class SettingsStore;
class SystemProfile;

// The desktop as the windows see it. The entry point hands in the real adapters; tests hand in
// fakes.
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
