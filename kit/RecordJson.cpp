#include "kit/RecordJson.h"

#include "kit/AnsiText.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace kit {

namespace {

using SlotBytes = msp::SlotTable<std::uint8_t> msp::MspRecord::*;

// Every per-slot byte table but the name and the pitch triple, in file order.
const std::pair<const char *, SlotBytes> SlotFields[] = {
    {"startKey", &msp::MspRecord::StartKey}, {"endKey", &msp::MspRecord::EndKey},
    {"volume", &msp::MspRecord::Volume}, {"dca", &msp::MspRecord::Dca},
    {"cutOff", &msp::MspRecord::CutOff}, {"dcf", &msp::MspRecord::Dcf},
    {"slotReserved0", &msp::MspRecord::SlotReserved0}, {"slotReserved1", &msp::MspRecord::SlotReserved1},
    {"slotReserved2", &msp::MspRecord::SlotReserved2}, {"slotReserved3", &msp::MspRecord::SlotReserved3},
    {"slotReserved4", &msp::MspRecord::SlotReserved4}, {"slotReserved5", &msp::MspRecord::SlotReserved5},
    {"slotReserved6", &msp::MspRecord::SlotReserved6}, {"slotReserved7", &msp::MspRecord::SlotReserved7},
    {"slotReserved8", &msp::MspRecord::SlotReserved8}, {"slotReserved9", &msp::MspRecord::SlotReserved9},
    {"slotReserved10", &msp::MspRecord::SlotReserved10}, {"slotReserved11", &msp::MspRecord::SlotReserved11},
    {"attack", &msp::MspRecord::Attack}, {"sustain", &msp::MspRecord::Sustain},
    {"decay", &msp::MspRecord::Decay}, {"release", &msp::MspRecord::Release},
    {"slotReserved16", &msp::MspRecord::SlotReserved16}, {"slotReserved17", &msp::MspRecord::SlotReserved17},
    {"slotReserved18", &msp::MspRecord::SlotReserved18}, {"slotReserved19", &msp::MspRecord::SlotReserved19},
    {"slotReserved20", &msp::MspRecord::SlotReserved20}, {"slotReserved21", &msp::MspRecord::SlotReserved21},
    {"slotReserved22", &msp::MspRecord::SlotReserved22}, {"slotReserved23", &msp::MspRecord::SlotReserved23},
};

// A JSON string of UTF-8 text, controls escaped.
std::string JsonText(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string AnsiJson(const char *bytes, std::size_t size) { return JsonText(Utf8OfAnsi(std::string_view(bytes, size))); }

class ObjectWriter {
public:
    ObjectWriter(std::string &out, const std::string &indent) : out_(out), indent_(indent) { out_ += "{"; }
    void Field(const char *name, const std::string &json)
    {
        out_ += (first_ ? "\n" : ",\n") + indent_ + "  \"" + name + "\": " + json;
        first_ = false;
    }
    void Field(const char *name, int number) { Field(name, std::to_string(number)); }
    void End() { out_ += "\n" + indent_ + "}"; }

private:
    std::string &out_;
    std::string indent_;
    bool first_ = true;
};

std::string SlotJson(const msp::MspRecord &r, int slot)
{
    std::string out;
    ObjectWriter object(out, "    ");
    object.Field("slot", slot);
    object.Field("name", AnsiJson(r.SampleName[slot].data(), r.SampleName[slot].size()));
    for (const auto &[name, table] : SlotFields) {
        object.Field(name, (r.*table)[slot]);
        if (table == &msp::MspRecord::Dcf) {  // the pitch triple follows DCF in the file
            object.Field("pitchMode", r.Pitch[slot].PitchMode);
            object.Field("fine", r.Pitch[slot].Fine);
            object.Field("key", r.Pitch[slot].Key);
        }
    }
    object.Field("startKeyName", JsonText(msp::StartKeyText(r.StartKey[slot])));
    object.Field("endKeyName", JsonText(msp::NoteName(r.EndKey[slot])));
    object.Field("keyName", JsonText(msp::NoteName(r.Pitch[slot].Key)));
    object.End();
    return out;
}

std::string ByteArrayJson(const std::array<std::uint8_t, 4> &bytes)
{
    std::string out = "[";
    for (std::size_t i = 0; i < bytes.size(); ++i) out += (i ? ", " : "") + std::to_string(bytes[i]);
    return out + "]";
}

std::string SamplesJson(const msp::MspRecord &r)
{
    const int listed = std::min<int>(r.SampleCount, msp::SlotCount);
    if (listed == 0) return "[]";
    std::string out = "[";
    for (int slot = 1; slot <= listed; ++slot) out += (slot > 1 ? ",\n    " : "\n    ") + SlotJson(r, slot);
    return out + "\n  ]";
}

}  // namespace

std::string RecordJson(const msp::MspRecord &r)
{
    std::string out;
    ObjectWriter object(out, "");
    object.Field("magic", AnsiJson(r.Magic.data(), r.Magic.size()));
    object.Field("reserved06", r.Reserved06);
    object.Field("sampleCount", r.SampleCount);
    object.Field("reverb", r.Reverb);
    object.Field("effects", r.Effects);
    object.Field("effectAmount1", r.EffectAmount1);
    object.Field("effectAmount2", r.EffectAmount2);
    object.Field("effectAmount3", r.EffectAmount3);
    object.Field("octave", r.Octave);
    object.Field("level", r.Level);
    object.Field("reserved15", ByteArrayJson(r.Reserved15));
    object.Field("fineTune", r.FineTune);
    object.Field("samples", SamplesJson(r));
    object.End();
    return out + "\n";
}

}  // namespace kit
