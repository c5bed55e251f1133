#include "ReportCommand.h"

#include <QEventLoop>
#include <QTextStream>

#include "Main.h"
#include "projector/plan/PlanReplay.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"
#include "projector/plan/report/ReportFigures.h"
#include "projector/shell/MainWindow.h"

namespace {

int failure(const QString& file, const QString& problem) {
    QTextStream(stderr) << "projector-planner: " << file << ": " << problem << Qt::endl;
    return 1;
}

struct Applied {
    QStringList problems;
    bool reachedResult = false;
};

// Brings the application state to the plan's result.
Applied applyPlan(projector::Main& main, const projector::Plan& plan) {
    projector::shell::MainWindow window(main);
    projector::plan::PlanReplay replay(main, window, plan);
    QEventLoop loop;
    QObject::connect(&replay, &projector::plan::PlanReplay::finished, &loop, &QEventLoop::quit);
    replay.start();
    if (replay.isRunning()) {
        loop.exec();
    }
    return {replay.problems(), replay.reachedResult()};
}

}  // namespace

int runReportCommand(const QString& dataRoot, const QString& planPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(planPath);
    if (!read.plan) {
        return failure(planPath, read.error);
    }

    projector::Main main(dataRoot);
    main.setPlanName(read.plan->planName);
    main.setPlanNotes(read.plan->notes);
    const Applied applied = applyPlan(main, *read.plan);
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
