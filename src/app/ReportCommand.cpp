/*
 * Makes a report without a window: it reads a plan file, applies it to a Main of its own and
 * writes what that state then shows as text or PDF. The plan has to reach a result before either
 * writer is called, because both draw on the state and not on the file. A failure on the way ends
 * in one line naming the file concerned and status 1.
 */
#include "ReportCommand.h"

#include "CommandOutput.h"
#include "Main.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"
#include "projector/plan/report/ReportFigures.h"

int runReportCommand(const QString& dataRoot, const QString& planPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(planPath);
    if (!read.plan) {
        return commandFailure(planPath, read.error);
    }
    // A report is made of the figures the plan gives; one that had to replace a value is not.
    if (!read.notes.isEmpty()) {
        return commandFailure(planPath,
                              QStringLiteral("is not reported: ") + read.notes.join(QLatin1Char(' ')));
    }
    // Catches a link or another spelling of the plan's path too, and stands before the writing,
    // which would overwrite the plan.
    if (out != QLatin1String("-") && isSameFile(out, planPath)) {
        return commandFailure(out,
                              QStringLiteral("cannot be written (it is the plan the report is made from)"));
    }

    // The plan is applied to the application state alone, and the report drawn from its read-out.
    projector::Main main(dataRoot);
    main.setPlanName(read.plan->planName);
    main.setPlanNotes(read.plan->notes);
    const projector::plan::ApplyResult applied = projector::plan::applyPlan(main, *read.plan);
    // Both conditions are needed: a plan can stop short of the result without naming a problem,
    // and then the fixed sentence below stands in for the empty list.
    if (!applied.problems.isEmpty() || !applied.reachedResult) {
        const QString problems = applied.problems.join(QLatin1Char(' '));
        return commandFailure(
            planPath, problems.isEmpty() ? QStringLiteral("the plan does not reach a result") : problems);
    }

    if (out == QLatin1String("-")) {
        // The text goes out as UTF-8 whatever the locale. A returned reason is set into the
        // message, as in "cannot take the report (it is closed)".
        const QString problem = writeToStandardOutput(projector::plan::resultCopyText(main).toUtf8());
        if (!problem.isEmpty()) {
            return commandFailure(QStringLiteral("standard output"),
                                  QStringLiteral("cannot take the report (%1)").arg(problem));
        }
        return 0;
    }
    QString error;
    if (!projector::plan::writeReportPdf(main, out, projector::plan::detailsOf(main), &error)) {
        return commandFailure(out, error);
    }
    return 0;
}
