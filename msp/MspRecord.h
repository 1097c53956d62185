#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace msp {

constexpr int SlotCount = 64;
constexpr std::size_t ImageSize = 2644;
constexpr std::size_t NameLength = 8;
constexpr std::size_t MagicLength = 6;
constexpr char MagicText[] = "KMSP00";

// Slots are numbered 1 to 64 everywhere; this is the one place that turns a
// slot number into an array index.
constexpr std::size_t SlotIndex(int slot) { return static_cast<std::size_t>(slot - 1); }

// One entry per slot, addressed by slot number (1 to 64).
template <class T>
struct SlotTable {
    std::array<T, SlotCount> items{};

    T &operator[](int slot) { return items.at(SlotIndex(slot)); }
    const T &operator[](int slot) const { return items.at(SlotIndex(slot)); }
    bool operator==(const SlotTable &) const = default;
};

using SampleNameBytes = std::array<char, NameLength>;

struct SlotPitch {
    std::uint8_t PitchMode = 0;
    std::uint8_t Fine = 0;
    std::uint8_t Key = 0;
    bool operator==(const SlotPitch &) const = default;
};

// The multisample record: the fields of the 2644-byte file image, in file
// order, and nothing else. Every byte is kept as read.
struct MspRecord {
    std::array<char, MagicLength> Magic{};
    std::uint8_t Reserved06 = 0;
    std::uint8_t SampleCount = 0;
    std::uint8_t Reverb = 0;
    std::uint8_t Effects = 0;  // bits 0-6: effect chain, bit 7: ROTOR
    std::uint8_t EffectAmount1 = 0;
    std::uint8_t EffectAmount2 = 0;
    std::uint8_t EffectAmount3 = 0;
    std::uint8_t Octave = 0;  // -2 and -1 stored as 254 and 255
    std::uint8_t Level = 0;
    std::array<std::uint8_t, 4> Reserved15{};
    std::uint8_t FineTune = 0;
    SlotTable<SampleNameBytes> SampleName;
    SlotTable<std::uint8_t> StartKey;
    SlotTable<std::uint8_t> EndKey;
    SlotTable<std::uint8_t> Volume;
    SlotTable<std::uint8_t> Dca;  // high nibble OFFS, low nibble SLOP
    SlotTable<std::uint8_t> CutOff;
    SlotTable<std::uint8_t> Dcf;  // high nibble OFFS, low nibble SLOP
    SlotTable<SlotPitch> Pitch;
    SlotTable<std::uint8_t> SlotReserved0;
    SlotTable<std::uint8_t> SlotReserved1;
    SlotTable<std::uint8_t> SlotReserved2;
    SlotTable<std::uint8_t> SlotReserved3;
    SlotTable<std::uint8_t> SlotReserved4;
    SlotTable<std::uint8_t> SlotReserved5;
    SlotTable<std::uint8_t> SlotReserved6;
    SlotTable<std::uint8_t> SlotReserved7;
    SlotTable<std::uint8_t> SlotReserved8;
    SlotTable<std::uint8_t> SlotReserved9;
    SlotTable<std::uint8_t> SlotReserved10;
    SlotTable<std::uint8_t> SlotReserved11;
    SlotTable<std::uint8_t> Attack;
    SlotTable<std::uint8_t> Sustain;
    SlotTable<std::uint8_t> Decay;
    SlotTable<std::uint8_t> Release;
    SlotTable<std::uint8_t> SlotReserved16;
    SlotTable<std::uint8_t> SlotReserved17;
    SlotTable<std::uint8_t> SlotReserved18;
    SlotTable<std::uint8_t> SlotReserved19;
    SlotTable<std::uint8_t> SlotReserved20;
    SlotTable<std::uint8_t> SlotReserved21;
    SlotTable<std::uint8_t> SlotReserved22;
    SlotTable<std::uint8_t> SlotReserved23;

    bool operator==(const MspRecord &) const = default;
};

// Calls f(data, size) for every field, in file order. The image codec and the
// per-slot copy both walk the record through this one list.
template <class Record, class F>
void ForEachField(Record &r, F &&f)
{
    auto field = [&f](auto &value) { f(&value, sizeof value); };
    field(r.Magic); field(r.Reserved06); field(r.SampleCount); field(r.Reverb);
    field(r.Effects); field(r.EffectAmount1); field(r.EffectAmount2);
    field(r.EffectAmount3); field(r.Octave); field(r.Level); field(r.Reserved15);
    field(r.FineTune); field(r.SampleName); field(r.StartKey); field(r.EndKey);
    field(r.Volume); field(r.Dca); field(r.CutOff); field(r.Dcf); field(r.Pitch);
    field(r.SlotReserved0); field(r.SlotReserved1); field(r.SlotReserved2);
    field(r.SlotReserved3); field(r.SlotReserved4); field(r.SlotReserved5);
    field(r.SlotReserved6); field(r.SlotReserved7); field(r.SlotReserved8);
    field(r.SlotReserved9); field(r.SlotReserved10); field(r.SlotReserved11);
    field(r.Attack); field(r.Sustain); field(r.Decay); field(r.Release);
    field(r.SlotReserved16); field(r.SlotReserved17); field(r.SlotReserved18);
    field(r.SlotReserved19); field(r.SlotReserved20); field(r.SlotReserved21);
    field(r.SlotReserved22); field(r.SlotReserved23);
}

// Calls f(table) for every per-slot table except SampleName and Pitch, whose
// entries are not single bytes.
template <class Record, class F>
void ForEachSlotByteTable(Record &r, F &&f)
{
    f(r.StartKey); f(r.EndKey); f(r.Volume); f(r.Dca); f(r.CutOff); f(r.Dcf);
    f(r.SlotReserved0); f(r.SlotReserved1); f(r.SlotReserved2); f(r.SlotReserved3);
    f(r.SlotReserved4); f(r.SlotReserved5); f(r.SlotReserved6); f(r.SlotReserved7);
    f(r.SlotReserved8); f(r.SlotReserved9); f(r.SlotReserved10); f(r.SlotReserved11);
    f(r.Attack); f(r.Sustain); f(r.Decay); f(r.Release);
    f(r.SlotReserved16); f(r.SlotReserved17); f(r.SlotReserved18); f(r.SlotReserved19);
    f(r.SlotReserved20); f(r.SlotReserved21); f(r.SlotReserved22); f(r.SlotReserved23);
}

}  // namespace msp
