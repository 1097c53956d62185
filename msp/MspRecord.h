#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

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

// Whether the record starts as a multisample does.
inline bool HasMagic(const MspRecord &r) { return std::equal(r.Magic.begin(), r.Magic.end(), MagicText); }

// The slots the record lists: its sample count, which a damaged file may make
// larger than the slots there are.
inline int ListedSlots(const MspRecord &r) { return std::min<int>(r.SampleCount, SlotCount); }

// The fields of the record in file order, each with its name in the JSON
// dump and what a new record holds: f(name, field, fresh), where `fresh` is a
// header field's value or, for a per-slot table, each slot's. The image
// codec, the slot edits, the new record and the dump are all made from this
// one list.
template <class Record, class F>
void ForEachField(Record &r, F &&f)
{
    using Byte = std::uint8_t;
    f("magic", r.Magic, std::array<char, MagicLength>{'K', 'M', 'S', 'P', '0', '0'});
    f("reserved06", r.Reserved06, Byte{0});
    f("sampleCount", r.SampleCount, Byte{0});
    f("reverb", r.Reverb, Byte{0});
    f("effects", r.Effects, Byte{0});
    f("effectAmount1", r.EffectAmount1, Byte{0});
    f("effectAmount2", r.EffectAmount2, Byte{0});
    f("effectAmount3", r.EffectAmount3, Byte{0});
    f("octave", r.Octave, Byte{0});
    f("level", r.Level, Byte{64});
    f("reserved15", r.Reserved15, std::array<Byte, 4>{});
    f("fineTune", r.FineTune, Byte{64});
    f("name", r.SampleName, SampleNameBytes{});
    f("startKey", r.StartKey, Byte{0});
    f("endKey", r.EndKey, Byte{127});
    f("volume", r.Volume, Byte{127});
    f("dca", r.Dca, Byte{0x14});
    f("cutOff", r.CutOff, Byte{127});
    f("dcf", r.Dcf, Byte{0x34});
    f("pitch", r.Pitch, SlotPitch{0, 0, 60});
    f("slotReserved0", r.SlotReserved0, Byte{0});
    f("slotReserved1", r.SlotReserved1, Byte{0});
    f("slotReserved2", r.SlotReserved2, Byte{0});
    f("slotReserved3", r.SlotReserved3, Byte{0});
    f("slotReserved4", r.SlotReserved4, Byte{0});
    f("slotReserved5", r.SlotReserved5, Byte{0});
    f("slotReserved6", r.SlotReserved6, Byte{0});
    f("slotReserved7", r.SlotReserved7, Byte{0});
    f("slotReserved8", r.SlotReserved8, Byte{0});
    f("slotReserved9", r.SlotReserved9, Byte{0});
    f("slotReserved10", r.SlotReserved10, Byte{0});
    f("slotReserved11", r.SlotReserved11, Byte{0});
    f("attack", r.Attack, Byte{127});
    f("sustain", r.Sustain, Byte{0});
    f("decay", r.Decay, Byte{0});
    f("release", r.Release, Byte{96});
    f("slotReserved16", r.SlotReserved16, Byte{0});
    f("slotReserved17", r.SlotReserved17, Byte{0});
    f("slotReserved18", r.SlotReserved18, Byte{0});
    f("slotReserved19", r.SlotReserved19, Byte{0});
    f("slotReserved20", r.SlotReserved20, Byte{0});
    f("slotReserved21", r.SlotReserved21, Byte{0});
    f("slotReserved22", r.SlotReserved22, Byte{0});
    f("slotReserved23", r.SlotReserved23, Byte{0});
}

template <class T>
inline constexpr bool IsSlotTable = false;
template <class T>
inline constexpr bool IsSlotTable<SlotTable<T>> = true;

// ForEachField's per-slot tables alone: f(name, table, fresh).
template <class Record, class F>
void ForEachSlotTable(Record &r, F &&f)
{
    ForEachField(r, [&f](const char *name, auto &field, const auto &fresh) {
        if constexpr (IsSlotTable<std::remove_const_t<std::remove_reference_t<decltype(field)>>>) f(name, field, fresh);
    });
}

// The per-slot tables of single bytes (all but SampleName and Pitch): f(table).
template <class Record, class F>
void ForEachSlotByteTable(Record &r, F &&f)
{
    ForEachSlotTable(r, [&f](const char *, auto &table, const auto &) {
        using Table = std::remove_const_t<std::remove_reference_t<decltype(table)>>;
        if constexpr (std::is_same_v<Table, SlotTable<std::uint8_t>>) f(table);
    });
}

}  // namespace msp
