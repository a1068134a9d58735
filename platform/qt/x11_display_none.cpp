#include "platform/qt/x11_display.h"

bool x11DisplayAnswers(const char *)
{
    return true;
}
