#pragma once

#include <string>

namespace kit {

// The format the instrument reads: 16-bit PCM WAV at 44.1 kHz.
constexpr int InstrumentRate = 44100;

// True when `path` is a WAV file of 16-bit PCM at 44.1 kHz already, to be copied as it is.
bool InInstrumentFormat(const std::string &path);

// Writes `from` as a 16-bit PCM WAV at 44.1 kHz to `to` (replacing it),
// through a temporary file beside `to` that is read back, its samples
// matched with those written, before it takes the name. Other rates go
// through libsoxr's very-high-quality band-limited resampler; samples deeper
// than 16 bits, and all resampled ones, are rounded with TPDF dither. The
// channels stay as they are, and so does the smpl chunk (root key, tuning,
// loops), its loop points scaled to the new rate. `from` is only read; a
// conversion fails when `from` changed while it was read (its size or
// modification time). Returns why it failed, or an empty text.
std::string ConvertWav(const std::string &from, const std::string &to);

}  // namespace kit
