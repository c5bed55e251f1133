// The finder on the command line: `--find ROOM -` writes the answer as TSV with its heading line,
// `--find ROOM OUT.pdf` a PDF holding the room and the table; a room that cannot be read is said in
// one line with status 1, and a room that nothing fits is still answered.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "projector/plan/file/PlanFile.h"

namespace projector::testing {
namespace {

struct FindRun {
    int exitCode = -1;
    QString out;
    QString err;
};

enum class Output { Pipe, Full, Closed };

FindRun runFind(const QStringList& args, const QString& runtimeDir,
                const QString& data = QStringLiteral(PLANNER_TEST_DATA_DIR "/finder"),
                Output output = Output::Pipe) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // As for the report: the child runs without the leak checker, which trips at its exit.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    // Whatever display the test runs under, the command chooses its platform itself.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    const QStringList all = QStringList{QStringLiteral("--data"), data} + args;
    if (output == Output::Full) {
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    if (output == Output::Closed) {
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                            QStringLiteral(PLANNER_PROGRAM)} +
                    all);
    } else {
        p.start(QStringLiteral(PLANNER_PROGRAM), all);
    }
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Plan room(double nearest, double farthest) {
    Plan p;
    p.installation = "Floor";
    p.screenAspect = "16:9";
    p.screenSize = 100;
    p.imageAspect = "16:9";
    p.unit = "M";
    p.distance = 0.5;
    p.throwDistanceMin = nearest;
    p.throwDistanceMax = farthest;
    return p;
}

const QString heading = QStringLiteral(
    "Series\tModel\tModel id\tLens\tLens id\tProjection distance\tDistance min\tDistance max\tThrow ratio\t"
    "Vertical shift\tHorizontal shift\tImage diagonal min\tImage diagonal max\tImage width min\t"
    "Image width max\tImage height min\tImage height max\tScreen size min (inch)\tScreen size max (inch)\t"
    "Unit\n");

TEST(FindCommand, WritesTheAnswerOrSaysInOneLineWhatIsWrong) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    const QString fits = dir.filePath(QStringLiteral("hall.plan.json"));
    ASSERT_TRUE(writePlanFile(fits, room(3.5, 3.5), &error));

    // The zoom lens of the fixture at 3.5 m, worked out in the finder's own tests.
    const FindRun tsv = runFind({QStringLiteral("--find"), fits, QStringLiteral("-")}, dir.path());
    EXPECT_EQ(tsv.exitCode, 0) << tsv.err.toStdString();
    EXPECT_TRUE(tsv.err.isEmpty()) << tsv.err.toStdString();
    EXPECT_EQ(tsv.out,
              heading + QStringLiteral("S-One\tF-Fits\t1\tZoom\t1\t3.13 to 4.68\t3.13\t4.68\t1.41 to 2.11\t"
                                       "0.5 to 1.24\t-0.44 to 0.44\t1.91\t2.84\t1.66\t2.48\t0.93\t1.39\t"
                                       "75\t112\tm\n"));

    // Standard output that cannot take the answer is said, never success with nothing written.
    for (const Output output : {Output::Full, Output::Closed}) {
        const FindRun lost = runFind({QStringLiteral("--find"), fits, QStringLiteral("-")}, dir.path(),
                                     QStringLiteral(PLANNER_TEST_DATA_DIR "/finder"), output);
        EXPECT_EQ(lost.exitCode, 1);
        EXPECT_EQ(lost.err, QStringLiteral("projector-planner: -: cannot be written\n"));
    }

    // Nothing throws from 20 m: the heading alone, and success.
    const QString far = dir.filePath(QStringLiteral("far.plan.json"));
    ASSERT_TRUE(writePlanFile(far, room(20, 30), &error));
    const FindRun none = runFind({QStringLiteral("--find"), far, QStringLiteral("-")}, dir.path());
    EXPECT_EQ(none.exitCode, 0) << none.err.toStdString();
    EXPECT_EQ(none.out, heading);

    const QString pdf = dir.filePath(QStringLiteral("hall.pdf"));
    const FindRun written = runFind({QStringLiteral("--find"), fits, pdf}, dir.path());
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const char* expected : {"Throw distance 3.5 m", "Floor installation, 100 inch 16:9 screen", "F-Fits",
                                 "3.13 to 4.68", "Catalogue file of", "1 of the catalogue's 7 lenses fit"}) {
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n" << words.toStdString();
    }

    // A plan of the wizard is no room; a damaged file and a missing one cannot be read.
    Plan wizard = room(3.5, 3.5);
    wizard.throwDistanceMin = wizard.throwDistanceMax = std::nan("");
    wizard.series = "S-One";
    wizard.modelId = 1;
    const QString plan = dir.filePath(QStringLiteral("plan.plan.json"));
    ASSERT_TRUE(writePlanFile(plan, wizard, &error));
    const QString broken = dir.filePath(QStringLiteral("broken.plan.json"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(planToJson(room(3, 4)).left(40));
    }
    // A room whose distance is no number would be answered for another distance.
    Plan noDistance = room(3.5, 3.5);
    noDistance.distance = std::nan("");
    const QString unread = dir.filePath(QStringLiteral("nodistance.plan.json"));
    ASSERT_TRUE(writePlanFile(unread, noDistance, &error));
    const FindRun notAnswered = runFind({QStringLiteral("--find"), unread, QStringLiteral("-")}, dir.path());
    EXPECT_EQ(notAnswered.exitCode, 1);
    EXPECT_TRUE(
        notAnswered.err.contains(QStringLiteral(": is not answered: The distance of the plan is no number")))
        << notAnswered.err.toStdString();
    for (const QString& bad : {plan, broken, unread, dir.filePath(QStringLiteral("absent.plan.json"))}) {
        const FindRun failed = runFind({QStringLiteral("--find"), bad, QStringLiteral("-")}, dir.path());
        EXPECT_EQ(failed.exitCode, 1) << bad.toStdString();
        EXPECT_TRUE(failed.out.isEmpty());
        EXPECT_TRUE(failed.err.startsWith(QStringLiteral("projector-planner: ") + bad + QStringLiteral(": ")))
            << failed.err.toStdString();
        EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();
    }

    // The PDF is never written over the room it answers; the room stays as it was.
    QFile before(fits);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray roomBytes = before.readAll();
    before.close();
    const FindRun overRoom = runFind({QStringLiteral("--find"), fits, fits}, dir.path());
    EXPECT_EQ(overRoom.exitCode, 1);
    EXPECT_TRUE(
        overRoom.err.contains(QStringLiteral("cannot be written (it is the room the answer is made for)")))
        << overRoom.err.toStdString();
    QFile after(fits);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), roomBytes);

    // A data folder without a catalogue, and one whose catalogue is a folder: the catalogue is named.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const FindRun noCatalogue =
        runFind({QStringLiteral("--find"), fits, QStringLiteral("-")}, dir.path(), empty.path());
    EXPECT_EQ(noCatalogue.exitCode, 1);
    EXPECT_TRUE(noCatalogue.err.contains(QStringLiteral("xml/projector.xml: cannot be read")))
        << noCatalogue.err.toStdString();
    ASSERT_TRUE(QDir(empty.path()).mkpath(QStringLiteral("xml/projector.xml")));
    const FindRun folder =
        runFind({QStringLiteral("--find"), fits, QStringLiteral("-")}, dir.path(), empty.path());
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.err.contains(QStringLiteral("xml/projector.xml: is not a regular file")))
        << folder.err.toStdString();
}

}  // namespace
}  // namespace projector::testing
