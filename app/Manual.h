#pragma once

#include <QString>

// The manual's text: the README's Markdown without the sections that are for
// building and developing the program (Installing, Set-up, Layout).
QString ManualText(const QString &readme);
