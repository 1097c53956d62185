// Previewing and playing the selected sample's WAV file.
#include "app/Form1.h"

void Form1::WirePreview() {}

void Form1::List1_MouseUp() {}

void Form1::Command6_Click() {}

void Form1::ShowWavHeader() {}

void Form1::DrawWaveform() {}

void Form1::PlayIt(const QString &) {}
