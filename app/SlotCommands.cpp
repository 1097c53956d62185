// Adding WAV files as samples and removing samples.
#include "app/Form1.h"

void Form1::WireSlotCommands() {}

void Form1::AddCommand() {}

void Form1::RemoveCommand() {}

void Form1::AddWavFile(const QString &) {}

QString Form1::fileNameExtract(const QString &pathFileName) { return pathFileName; }
