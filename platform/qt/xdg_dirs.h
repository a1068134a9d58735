#pragma once

#include <QString>

// The user's base folders as the XDG Base Directory specification gives them: the variable's
// value when it is an absolute path, else the default under the home folder. A relative value
// is ignored, as the specification says, so that a folder named relative to wherever the program
// was started (perhaps one another user made in /tmp) is never written to.
QString xdgConfigHome(); // $XDG_CONFIG_HOME, else ~/.config
QString xdgCacheHome(); // $XDG_CACHE_HOME, else ~/.cache

// Takes out of this program's environment each XDG base folder variable whose value is not an
// absolute path, so that Qt, the libraries below it and the programs it starts fall back to
// the defaults as well, instead of making and writing folders relative to wherever the program
// was started. Called first thing, before the application object exists.
void ignoreRelativeXdgDirs();

// Sets HOME, when it is unset or not an absolute path, to this user's home folder from the
// password database, or takes it out of the environment where that has none either. A relative
// HOME names a folder relative to wherever the program was started (perhaps one another user
// made, with a settings file of theirs in it); Qt, the libraries below it and the programs it
// starts would read and make folders there. Called first thing, before the application object
// exists.
void useAbsoluteHome();
