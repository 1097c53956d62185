#pragma once

#include "msp/MspImage.h"
#include "msp/MspRecord.h"

#include <QByteArray>
#include <QString>

// Small file helpers for the window tests.
namespace testing_support {

void WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);
QByteArray ImageBytes(const msp::MspRecord &record);

// A valid record holding `count` samples named S1, S2, ... with each slot's
// bytes set to distinct values, reserved tables included.
msp::MspRecord RecordWithSamples(int count);

}  // namespace testing_support
