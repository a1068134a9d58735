// Compiled as a source of a library that must not reach the desktop adapters: refused.
#include "platform/qt/system_clock.h"
