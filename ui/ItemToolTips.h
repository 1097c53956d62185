#pragma once

#include <functional>

class QListWidget;
class QString;

// Gives each item of `list` a tooltip that `textOf(row)` makes at the moment
// it is shown, so that it tells what holds then, not at the last refresh.
void ShowItemToolTips(QListWidget *list, std::function<QString(int row)> textOf);
