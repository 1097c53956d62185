#pragma once

// 8.3 names for the files an import writes: none of them taken by a file of
// the folder (letter case ignored) or by another file of the same import.

#include <set>
#include <string>

namespace instrument {

class KitNames {
public:
    // Lists the folder once; a folder that cannot be listed counts as empty
    // (the writes then fail with the reason).
    explicit KitNames(const std::string &folder);

    // "PIANC3.WAV": four characters of the instrument's name and the root
    // note; "PIANC3_2.WAV", "PIAC#3_2.WAV" when taken, the name cut to fit.
    std::string Wav(const std::string &instrumentName, int rootKey);
    // "PIANO.MSP": eight characters of the name; "PIANO_2.MSP" when taken.
    std::string Msp(const std::string &instrumentName);

private:
    std::set<std::string> taken_;  // upper case
};

// The characters of `name` an 8.3 name can hold, in upper case; "SAMPLE" when there are none.
std::string ShortNameCharacters(const std::string &name);

}  // namespace instrument
