// The view of the selected sample.
#include "app/Form1.h"

void Form1::WireSampleView() {}

void Form1::List1_Click() {}

QString Form1::pathNameExtract(const QString &) { return {}; }
