#include "ReportCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Main.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"
#include "projector/plan/report/ReportFigures.h"

namespace {

int failure(const QString& file, const QString& problem) {
    QTextStream(stderr) << "projector-planner: " << file << ": " << problem << Qt::endl;
    return 1;
}

bool outputWasClosed = false;

// Whether two names lead to the same file.
bool sameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Writes the text whole to standard output, or says why it cannot.
QString writeToStandardOutput(const QByteArray& text) {
    if (outputWasClosed) {
        return QStringLiteral("it is closed");
    }
    errno = 0;
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) !=
            static_cast<std::size_t>(text.size()) ||
        std::fflush(stdout) != 0) {
        return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("a write failed");
    }
    return {};
}

}  // namespace

void guardStandardOutput() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        outputWasClosed = true;
        // Held on the null device, so that no file opened later takes the number of standard output.
        const int held = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (held >= 0 && held != STDOUT_FILENO) {
            ::close(held);
        }
    }
}

int runReportCommand(const QString& dataRoot, const QString& planPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(planPath);
    if (!read.plan) {
        return failure(planPath, read.error);
    }
    // A report is made of the figures the plan gives; one that had to replace a value is not.
    if (!read.notes.isEmpty()) {
        return failure(planPath, QStringLiteral("is not reported: ") + read.notes.join(QLatin1Char(' ')));
    }
    if (out != QLatin1String("-") && sameFile(out, planPath)) {
        return failure(out, QStringLiteral("cannot be written (it is the plan the report is made from)"));
    }

    // The plan is applied to the application state alone, and the report drawn from its read-out.
    projector::Main main(dataRoot);
    main.setPlanName(read.plan->planName);
    main.setPlanNotes(read.plan->notes);
    const projector::plan::ApplyResult applied = projector::plan::applyPlan(main, *read.plan);
    if (!applied.problems.isEmpty() || !applied.reachedResult) {
        const QString problems = applied.problems.join(QLatin1Char(' '));
        return failure(planPath,
                       problems.isEmpty() ? QStringLiteral("the plan does not reach a result") : problems);
    }

    if (out == QLatin1String("-")) {
        const QString problem = writeToStandardOutput(
            projector::plan::resultListText(projector::plan::resultListOf(main)).toUtf8());
        if (!problem.isEmpty()) {
            return failure(QStringLiteral("standard output"),
                           QStringLiteral("cannot take the report (%1)").arg(problem));
        }
        return 0;
    }
    QString error;
    if (!projector::plan::writeReportPdf(main, out, projector::plan::detailsOf(main), &error)) {
        return failure(out, error);
    }
    return 0;
}
