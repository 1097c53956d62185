#pragma once

#include <QString>

// The manual's text: the README's Markdown, in its order, without the
// sections that are for building and developing the program (Getting it
// running, Installing, Set-up, Layout), with whatever they hold.
QString ManualText(const QString &readme);
