/*
 * Takes one saved kit through planning, a question where files would be replaced, and the copy. A
 * plan with an error ends in a report at once, and any answer but Yes ends without an outcome; in
 * both cases the copy has not begun. The final report draws on the plan as well as the result,
 * because missing files are known from planning and failed ones only from the copy.
 */
#include "app/KitExportFlow.h"

#include "app/TranslatedMessage.h"
#include "kit/KitExport.h"
#include "ui/BackgroundWork.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/LocalPath.h"

#include <QCoreApplication>

namespace {

const QString Paragraph = QStringLiteral("\r\n\r\n");

QString Lines(const std::vector<std::string> &lines)
{
    QString text;
    for (const std::string &line : lines) text += QStringLiteral("  ") + QString::fromStdString(line) + QStringLiteral("\r\n");
    return text;
}

}  // namespace

std::optional<ExportOutcome> ExportKitTo(QWidget *parent, Dialogs &dialogs, const QString &mspPath, const QString &folder,
                                         bool convert)
{
    kit::ExportPlan plan;
    {
        // The hourglass covers the planning alone and is gone before a question may appear.
        Hourglass hourglass;
        plan = kit::PlanExport(LocalPath(mspPath), LocalPath(folder), convert);
    }
    if (!plan.error.empty())
        return ExportOutcome{QCoreApplication::translate("KitExportFlow", "Could not export the kit.") + Paragraph + QString::fromStdString(plan.error), false};
    if (!plan.existing.empty() &&
        dialogs.MsgBox(parent,
                       QCoreApplication::translate("KitExportFlow", "These files are in %1 already, and no other kit "
                                                                    "there names them:").arg(folder) +
                           Paragraph + Lines(plan.existing) + QCoreApplication::translate("KitExportFlow", "\r\nReplace them ? Nothing is copied otherwise."),
                       MsgStyle::YesNoQuestion) != MsgYes)
        return std::nullopt;
    // A large kit on a slow stick takes its time: the window stays alive and the copy can be cancelled.
    kit::ExportResult result;
    const std::string target = LocalPath(folder);
    RunInBackground(parent, QCoreApplication::translate("KitExportFlow", "Exporting the kit to %1…").arg(folder), [&](const ProgressFn &progress) {
        // The value returned by progress is handed on to RunExport(), which is how Cancel reaches
        // the copy. The lambdas write to local variables, so the work must end before this
        // function does.
        result = kit::RunExport(plan, target, [&progress](std::uint64_t done, std::uint64_t total) {
            return progress(static_cast<std::size_t>(done), static_cast<std::size_t>(total));
        });
    });
    // A run that copied no file at all is not whole either, even when nothing failed.
    const bool whole = result.failed.empty() && plan.missing.empty() && !result.cancelled && result.flushError.empty() &&
                       !result.copied.empty();
    return ExportOutcome{TranslatedMessage("KitExport", kit::ExportReportMessage(plan, result, target)), whole};
}
