/*
 * Turns the first bytes of a WAV file into display texts, and works out where the data after the
 * samples begins. HeaderFieldTexts walks a table of offsets and kinds, and the kind decides both
 * the width and the formatting. DataSizeOf reads the size with the same integer decoder, and
 * LocateTrailingPart takes that number together with the file length. Nothing here reads the file
 * itself.
 */
#include "preview/core/WavHeader.h"

#include "msp/CodePages.h"

#include <limits>

namespace preview {
namespace {

enum class Kind { Chars, Int16, Int32 };

struct Field {
    std::size_t offset;
    Kind kind;
};

// An entry's place here is its index in the returned texts, so the order must match the boxes.
constexpr std::array<Field, HeaderFieldCount> Fields = {{
    {0, Kind::Chars}, {4, Kind::Int32}, {8, Kind::Chars}, {12, Kind::Chars},
    {16, Kind::Int32}, {20, Kind::Int16}, {22, Kind::Int16}, {24, Kind::Int32},
    {28, Kind::Int32}, {32, Kind::Int16}, {34, Kind::Int16}, {36, Kind::Chars},
    {40, Kind::Int32},
}};

std::size_t Width(Kind kind) { return kind == Kind::Int16 ? 2 : 4; }

std::u16string Decimal(std::int64_t n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// Takes 2 or 4 bytes, and the width sets the sign: FF FF is -1, but FF FF 00 00 is 65535.
std::int64_t LittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return bytes.size() == 2 ? std::int64_t{static_cast<std::int16_t>(value)}
                             : std::int64_t{static_cast<std::int32_t>(value)};
}

std::u16string FieldText(std::span<const std::uint8_t> bytes, Kind kind)
{
    if (kind != Kind::Chars) return Decimal(LittleEndian(bytes));
    std::u16string text;
    for (const std::uint8_t byte : bytes) {
        if (byte == 0) break;
        text.push_back(msp::AnsiChar(byte));
    }
    return text;
}

}  // namespace

std::array<std::u16string, HeaderFieldCount> HeaderFieldTexts(std::span<const std::uint8_t> head)
{
    std::array<std::u16string, HeaderFieldCount> texts;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const Field &field = Fields[i];
        // The check comes before subspan, whose behaviour is undefined past the end.
        if (field.offset + Width(field.kind) <= head.size())
            texts[i] = FieldText(head.subspan(field.offset, Width(field.kind)), field.kind);
    }
    return texts;
}

std::optional<std::int32_t> DataSizeOf(std::span<const std::uint8_t> head)
{
    if (head.size() < static_cast<std::size_t>(CanonicalHeaderSize)) return std::nullopt;
    return static_cast<std::int32_t>(LittleEndian(head.subspan(40, 4)));
}

TrailingPart LocateTrailingPart(std::int64_t fileLength, std::int32_t dataSize)
{
    TrailingPart part;
    // The header size is 64-bit, so a large D cannot overflow the sum. A file of 1000 bytes with D
    // 900 gives offset 944 and length 56.
    part.Offset = CanonicalHeaderSize + dataSize;
    part.Length = fileLength - part.Offset;
    part.Shown = part.Length >= 0 && part.Offset >= 0
        && part.Length <= std::numeric_limits<std::int32_t>::max();
    return part;
}

}  // namespace preview
