/*
 * Loads an MSP file into a KitFile and runs the kit's checks on it. A failed read and a file
 * without the magic both end up in the error text, so callers test that before using the record.
 */
#include "kit/KitFile.h"

#include "msp/MspFile.h"
#include "msp/MspImage.h"
#include "msp/PathParts.h"

#include <algorithm>

namespace kit {

KitFile ReadKitFile(const std::string &path)
{
    KitFile kit;
    const msp::ReadResult read = msp::ReadMspFile(path);
    if (!read.ok()) {
        kit.error = path + ": " + read.error;
        return kit;
    }
    kit.record = msp::FromImage(read.bytes);
    kit.length = read.bytes.size();
    kit.folder = msp::SplitPath(path).folder;
    if (!msp::HasMagic(kit.record))
        kit.error = path + ": not an MSP file (" + msp::NotMspReason + ")";
    return kit;
}

std::vector<Finding> CheckKitFile(const KitFile &kit)
{
    std::vector<Finding> findings = CheckKit(kit.record, kit.folder);
    // Tested here and not in ReadKitFile, so a short file is still checked slot by slot, with this
    // finding ahead of the others.
    if (kit.length < msp::ImageSize)
        findings.insert(findings.begin(), {0, Severity::Error,
                                           "the file holds only " + std::to_string(kit.length) + " of the " +
                                               std::to_string(msp::ImageSize) + " bytes of a record"});
    return findings;
}

}  // namespace kit
