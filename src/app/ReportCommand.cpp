#include "ReportCommand.h"

#include <QTextStream>

#include "Main.h"
#include "projector/plan/PlanReport.h"
#include "projector/plan/PlanText.h"
#include "projector/plan/ReportFigures.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/shell/MainWindow.h"

namespace {

int failure(const QString& file, const QString& problem) {
    QTextStream(stderr) << "projector-planner: " << file << ": " << problem << Qt::endl;
    return 1;
}

}  // namespace

int runReportCommand(const QString& dataRoot, const QString& planPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(planPath);
    if (!read.plan) {
        return failure(planPath, read.error);
    }

    // The same walk through the same screens as opening the plan in the window, which is not shown.
    projector::Main main(dataRoot);
    projector::shell::MainWindow window(main);
    main.setPlanName(read.plan->planName);
    main.setPlanNotes(read.plan->notes);
    const projector::plan::ApplyResult applied = projector::plan::applyPlan(main, *read.plan);
    if (!applied.problems.isEmpty() || !applied.reachedResult) {
        const QString problems = applied.problems.join(QLatin1Char(' '));
        return failure(planPath,
                       problems.isEmpty() ? QStringLiteral("the plan does not reach a result") : problems);
    }

    if (out == QLatin1String("-")) {
        QTextStream(stdout) << projector::plan::resultListText(projector::plan::resultListOf(main));
        return 0;
    }
    QString error;
    if (!projector::plan::writeReportPdf(main, out, projector::plan::detailsOf(main), &error)) {
        return failure(out, error);
    }
    return 0;
}
