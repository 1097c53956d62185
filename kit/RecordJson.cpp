/*
 * Writes a record as JSON by letting the record's field visitors supply names and values.
 * RecordJson takes the header fields from ForEachField, then SamplesJson adds an object per listed
 * slot, which SlotJson fills from ForEachSlotTable. Objects are put together by ObjectWriter, and
 * the type of a value picks its JSON form at compile time.
 */
#include "kit/RecordJson.h"

#include "kit/AnsiText.h"
#include "msp/Codecs.h"

#include <cstdio>
#include <type_traits>

namespace kit {

namespace {

// A JSON string of UTF-8 text, controls escaped.
std::string JsonText(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Bytes from 0x80 up are copied unchanged, so the input must already be valid UTF-8 for
        // the result to be valid JSON.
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

// The explicit size covers the whole fixed array, which need not end in a NUL.
std::string AnsiJson(const char *bytes, std::size_t size) { return JsonText(Utf8OfAnsi(std::string_view(bytes, size))); }

// Builds one JSON object in a string owned by the caller, which must outlive the writer. The
// constructor opens the brace, and End must be called once, after the last Field.
class ObjectWriter {
public:
    ObjectWriter(std::string &out, const std::string &indent) : out_(out), indent_(indent) { out_ += "{"; }
    void Field(const char *name, const std::string &json)
    {
        // The comma goes in front of a member, not behind it, so the last one leaves no trailing
        // comma. Names are written as they are and must need no escaping.
        out_ += (first_ ? "\n" : ",\n") + indent_ + "  \"" + name + "\": " + json;
        first_ = false;
    }
    // Stored bytes convert to int and land here, so they come out as numbers and not as
    // characters.
    void Field(const char *name, int number) { Field(name, std::to_string(number)); }
    void End() { out_ += "\n" + indent_ + "}"; }

private:
    std::string &out_;
    std::string indent_;
    bool first_ = true;
};

// Strips the const and the reference that decltype reports for the visitors' arguments; with them
// the is_same tests below would not match.
template <class T>
using Plain = std::remove_cvref_t<T>;

std::string SlotJson(const msp::MspRecord &r, int slot)
{
    std::string out;
    ObjectWriter object(out, "    ");
    object.Field("slot", slot);
    msp::ForEachSlotTable(r, [&](const char *name, const auto &table, const auto &) {
        const auto &value = table[slot];
        if constexpr (std::is_same_v<Plain<decltype(value)>, msp::SampleNameBytes>) {
            object.Field(name, AnsiJson(value.data(), value.size()));
        } else if constexpr (std::is_same_v<Plain<decltype(value)>, msp::SlotPitch>) {
            // One table entry yields three members under fixed names, so the name the visitor
            // passes is not used here.
            object.Field("pitchMode", value.PitchMode);
            object.Field("fine", value.Fine);
            object.Field("key", value.Key);
        } else {
            object.Field(name, value);
        }
    });
    object.Field("startKeyName", JsonText(msp::StartKeyText(r.StartKey[slot])));
    object.Field("endKeyName", JsonText(msp::NoteName(r.EndKey[slot])));
    object.Field("keyName", JsonText(msp::NoteName(r.Pitch[slot].Key)));
    object.End();
    return out;
}

std::string ByteArrayJson(const std::array<std::uint8_t, 4> &bytes)
{
    std::string out = "[";
    // The separator precedes each number but the first, as in "[1, 2, 3, 4]".
    for (std::size_t i = 0; i < bytes.size(); ++i) out += (i ? ", " : "") + std::to_string(bytes[i]);
    return out + "]";
}

std::string SamplesJson(const msp::MspRecord &r)
{
    const int listed = msp::ListedSlots(r);
    if (listed == 0) return "[]";
    std::string out = "[";
    // Slots count from 1, and the same number indexes the record's tables and appears as "slot".
    for (int slot = 1; slot <= listed; ++slot) out += (slot > 1 ? ",\n    " : "\n    ") + SlotJson(r, slot);
    return out + "\n  ]";
}

}  // namespace

std::string RecordJson(const msp::MspRecord &r)
{
    std::string out;
    ObjectWriter object(out, "");
    msp::ForEachField(r, [&](const char *name, const auto &field, const auto &) {
        using Field = Plain<decltype(field)>;
        // A field whose type has no branch here is passed over without an error, so a new kind of
        // header field needs a branch of its own to appear.
        if constexpr (std::is_same_v<Field, std::uint8_t>)
            object.Field(name, field);
        else if constexpr (std::is_same_v<Field, std::array<char, msp::MagicLength>>)
            object.Field(name, AnsiJson(field.data(), field.size()));
        else if constexpr (std::is_same_v<Field, std::array<std::uint8_t, 4>>)
            object.Field(name, ByteArrayJson(field));
    });
    object.Field("samples", SamplesJson(r));
    object.End();
    return out + "\n";
}

}  // namespace kit
