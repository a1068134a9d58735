// The options dialog and the calculator command.
#include "ui/main_window.h"

void frmMain::ShowOptions()
{
}

void frmMain::StartCalculator()
{
}
