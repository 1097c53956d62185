// The parameter edit commands behind the value boxes.
#include "app/Form1.h"

void Form1::WireEditCommands() {}
