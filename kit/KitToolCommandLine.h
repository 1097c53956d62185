#pragma once

#include "kit/KeyMapping.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace kit {

// Exit statuses of the command-line tools that write.
constexpr int ToolDone = 0;              // everything done
constexpr int ToolDoneWithFindings = 1;  // written, but some samples were left as they were or not copied
constexpr int ToolWroteNothing = 2;      // nothing written: the file cannot be read, or the work cannot be done

// --map-keys FILE [--drums] [--middle-c C3|C4]: maps the keys as Kit > Map
// Keys does (with --drums, its drum mode; note names read as `octaves` says)
// and writes FILE in place as Save does; one line a slot on `out`, the
// reasons on `err`. Findings: slots whose KEY stayed, or whose WAV file
// could not be heard.
int RunMapKeys(const std::string &path, bool drums, NameOctaves octaves, std::ostream &out, std::ostream &err);

// --balance FILE: sets VOLUME as Kit > Balance Levels does and writes FILE
// in place. Findings: slots whose loudness could not be measured.
int RunBalance(const std::string &path, std::ostream &out, std::ostream &err);

// --export FILE DIR [--convert]: exports the kit as Kit > Export Kit to
// Folder does (with --convert, its WAV files as 16-bit 44.1 kHz PCM), making
// DIR when it does not exist; the report on `out`. Replaces no file: when
// some are in DIR already, they are listed on `err` and nothing is written.
// Findings: files that failed, slots whose WAV file was not copied. WAV
// files other kits in DIR name are never replaced (see PlanExport).
int RunExportCommand(const std::string &path, const std::string &folder, bool convert, std::ostream &out,
                     std::ostream &err);

// --export FILE... DIR: each kit in turn, as RunExportCommand does, each
// seeing the ones exported before it; a block headed by its name when there
// are several. Done when all are, nothing written when none is, findings else.
int RunExportCommands(const std::vector<std::string> &paths, const std::string &folder, bool convert,
                      std::ostream &out, std::ostream &err);

}  // namespace kit
