/*
 * Helpers for the window tests that write and read whole files and build kit records with known
 * contents. ReadFile gives empty bytes for a file it cannot open, so a missing file and an empty
 * one look the same to the caller.
 */
#include "support/Files.h"

#include "msp/MspDefaults.h"

#include <QFile>
#include <QTest>

namespace testing_support {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray ImageBytes(const msp::MspRecord &record)
{
    const msp::Image image = msp::ToImage(record);
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<qsizetype>(image.size()));
}

msp::MspRecord RecordWithSamples(int count)
{
    msp::MspRecord r = msp::NewRecord();
    r.SampleCount = static_cast<std::uint8_t>(count);
    for (int slot = 1; slot <= count; ++slot) {
        const std::string name = "S" + std::to_string(slot) + "      ";
        std::copy_n(name.begin(), msp::NameLength, r.SampleName[slot].begin());
        // Each table takes the next number: slot 3 gets 3 in the first table visited, 4 in the
        // second, so swapped tables show up in a comparison.
        int value = slot;
        msp::ForEachSlotByteTable(r, [&](msp::SlotTable<std::uint8_t> &table) {
            table[slot] = static_cast<std::uint8_t>(value++);
        });
        // Slot 5, for example, gets {1, 15, 45}.
        r.Pitch[slot] = {static_cast<std::uint8_t>(slot % 2), static_cast<std::uint8_t>(slot * 3),
                         static_cast<std::uint8_t>(slot + 40)};
    }
    return r;
}

}  // namespace testing_support
