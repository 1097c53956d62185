#pragma once

// The presets --import --preset LIST takes: "all", numbers and ranges
// ("1-8,25"), counted from 1 in the instrument's order.

#include <cstddef>
#include <string>
#include <vector>

namespace instrument {

struct PresetList {
    std::vector<std::size_t> indices;  // from 0, in the order given, each once
    std::string error;                 // why the list was refused; `indices` is empty then
};

// Whether `text` is meant as a list rather than one preset's number or name:
// "all" (any letter case), anything with a comma, or digits around a hyphen.
bool IsPresetList(const std::string &text);

// The presets `text` names of an instrument holding `presetCount`.
PresetList ParsePresetList(const std::string &text, std::size_t presetCount);

}  // namespace instrument
