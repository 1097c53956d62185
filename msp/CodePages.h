#pragma once

#include <cstdint>

namespace msp {

// The character a file byte stands for in the Windows ANSI code page (1252),
// the code page of the texts and file names the program shows. The five
// codes that 1252 leaves unassigned show as the C1 controls of Latin-1.
char16_t AnsiChar(std::uint8_t byte);

// The glyph a byte shows in the OEM character set of the terminal font
// (code page 437): every byte, the controls included, has a glyph of its own.
char16_t OemGlyph(std::uint8_t byte);

}  // namespace msp
