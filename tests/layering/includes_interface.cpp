// Compiled as a source of a library that uses the desktop through its interfaces: accepted.
#include "platform/clock.h"
