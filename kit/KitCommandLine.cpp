/*
 * Runs the command line's check and dump of a kit file, each of which reports an unreadable file
 * on `err` and otherwise returns a status taken from the kit's findings.
 */
#include "kit/KitCommandLine.h"

#include "kit/KitFile.h"
#include "kit/PrintableText.h"
#include "kit/RecordJson.h"

#include <ostream>

namespace kit {

namespace {

// Warnings do not count: a kit that has only warnings gives KitClean.
int StatusOf(const std::vector<Finding> &findings) { return HasError(findings) ? KitHasErrors : KitClean; }

}  // namespace

int RunCheck(const std::string &path, std::ostream &out, std::ostream &err)
{
    const KitFile kit = ReadKitFile(path);
    if (!kit.error.empty()) {
        err << PrintableText(kit.error) << '\n';
        return KitUnreadable;
    }
    const std::vector<Finding> findings = CheckKitFile(kit);
    for (const Finding &finding : findings) out << PrintableText(FindingLine(finding)) << '\n';
    return StatusOf(findings);
}

int RunDump(const std::string &path, std::ostream &out, std::ostream &err)
{
    const KitFile kit = ReadKitFile(path);
    if (!kit.error.empty()) {
        err << PrintableText(kit.error) << '\n';
        return KitUnreadable;
    }
    out << RecordJson(kit.record);
    // The findings are not printed here, since `out` carries the JSON; they show only in the
    // status.
    return StatusOf(CheckKitFile(kit));
}

}  // namespace kit
