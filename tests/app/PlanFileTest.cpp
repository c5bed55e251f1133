// The plan file: what it holds, that it reads back as written, and that a bad file is refused with
// a sentence saying why, before anything is changed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <future>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "projector/plan/file/PlanFile.h"

namespace projector {
namespace {

// The values are picked to strain the round trip: the name holds quotes and the notes a line
// break, which JSON must escape, and 0.85 and -0.35 have no exact binary form, so they come back
// equal only if enough digits are written. Other tests lean on these values too; the
// "distance-beyond-a-double" case looks for the text of the distance 0.85.
Plan samplePlan() {
    Plan p;
    p.installation = "Floor";
    p.series = "ZRN-50 Series";
    p.modelId = 117;
    p.modelName = "ZRN-50W";
    p.screenAspect = "16:10";
    p.screenSize = 150;
    p.screenSizeUnit = "F";
    p.screenSizeDirection = "W";
    p.imageAspect = "16:9";
    p.fit = "3";
    p.distance = 0.85;
    p.unit = "I";
    p.fixedDirection = "Fixed Horizontal";
    p.fixedPosition = -0.35;
    p.fixedUnit = "F";
    p.lensId = 4;
    p.lensName = "ZRNL-6010 Standard Zoom Lens";
    p.planName = "Hall \"B\"";
    p.notes = "Two lines\nof notes";
    return p;
}

// Compares field by field, and numbers exactly, without a tolerance. A field added to Plan has to
// be added here as well, or its loss in the file goes unnoticed.
void expectSamePlan(const Plan& a, const Plan& b) {
    EXPECT_EQ(a.installation, b.installation);
    EXPECT_EQ(a.series, b.series);
    EXPECT_EQ(a.modelId, b.modelId);
    EXPECT_EQ(a.modelName, b.modelName);
    EXPECT_EQ(a.screenAspect, b.screenAspect);
    EXPECT_EQ(a.screenSize, b.screenSize);
    EXPECT_EQ(a.screenSizeUnit, b.screenSizeUnit);
    EXPECT_EQ(a.screenSizeDirection, b.screenSizeDirection);
    EXPECT_EQ(a.imageAspect, b.imageAspect);
    EXPECT_EQ(a.fit, b.fit);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.unit, b.unit);
    EXPECT_EQ(a.fixedDirection, b.fixedDirection);
    // NaN is not equal to itself, so two positions that are both no number need the second half of
    // the condition to count as the same.
    EXPECT_TRUE(a.fixedPosition == b.fixedPosition ||
                (std::isnan(a.fixedPosition) && std::isnan(b.fixedPosition)));
    EXPECT_EQ(a.fixedUnit, b.fixedUnit);
    EXPECT_EQ(a.lensId, b.lensId);
    EXPECT_EQ(a.lensName, b.lensName);
    EXPECT_EQ(a.planName, b.planName);
    EXPECT_EQ(a.notes, b.notes);
}

TEST(PlanFile, ReadsBackEveryChoiceAsWritten) {
    const Plan plan = samplePlan();
    const PlanRead read = planFromJson(planToJson(plan));
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    expectSamePlan(*read.plan, plan);
}

TEST(PlanFile, APositionThatIsNoNumberIsWrittenAsNullAndReadBack) {
    Plan plan = samplePlan();
    plan.fixedPosition = std::nan("");
    const QByteArray json = planToJson(plan);
    // JSON has no notation for NaN, hence the null. The blank after the colon belongs to the
    // indented layout, which the text replacement in replaced() relies on as well.
    EXPECT_TRUE(json.contains("\"fixedPosition\": null"));
    const PlanRead read = planFromJson(json);
    ASSERT_TRUE(read.plan);
    EXPECT_TRUE(std::isnan(read.plan->fixedPosition));
}

TEST(PlanFile, StartsWithItsFormatAndVersion) {
    // The order is checked on the raw lines because a parsed QJsonObject sorts its keys and would
    // no longer show which came first.
    const QList<QByteArray> lines = planToJson(samplePlan()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "{");
    EXPECT_EQ(lines[1].trimmed(), "\"format\": \"projector-installation-plan\",");
    EXPECT_EQ(lines[2].trimmed(), "\"version\": 1,");
    // Format and version leading the text must not cost its validity: a text that does not parse
    // gives a null document.
    EXPECT_FALSE(QJsonDocument::fromJson(planToJson(samplePlan())).isNull());
}

// A good plan's JSON with one piece of its text replaced.
QByteArray replaced(const char* before, const char* after) {
    // Works on the text because a number such as 1e400 does not fit in a double and so cannot be
    // put in through a QJsonValue. The check on `before` matters: without a match the replacement
    // would do nothing and an intact plan would pass for a bad one.
    QByteArray json = planToJson(samplePlan());
    EXPECT_TRUE(json.contains(before)) << before;
    return json.replace(before, after);
}

// Edits one field of a good plan's JSON.
QByteArray withField(const char* key, const QJsonValue& value) {
    // Parsing and writing again sorts the keys, so "format" no longer comes first. The reader has
    // to accept that order, as the test with a null distance shows by getting a plan from such a
    // text.
    QJsonObject o = QJsonDocument::fromJson(planToJson(samplePlan())).object();
    // Undefined stands for a field that is left out, while QJsonValue::Null stays in the file as
    // null; the reader answers the two differently, with "is missing" and "must be".
    if (value.isUndefined()) {
        o.remove(QString::fromLatin1(key));
    } else {
        o.insert(QString::fromLatin1(key), value);
    }
    return QJsonDocument(o).toJson();
}

struct BadPlan {
    // Becomes part of the test's name, so it must be unique among the cases and, once its hyphens
    // are replaced, hold only letters, digits and underscores.
    const char* name;
    QByteArray bytes;
    const char* error;  // what the message must say
};

class PlanFileRefuses : public ::testing::TestWithParam<BadPlan> {};

// Each BadPlan runs as a test of its own. Only a part of the message is compared, so the words
// around it may change without touching the table.
TEST_P(PlanFileRefuses, ABadFileWithAClearSentence) {
    const PlanRead read = planFromJson(GetParam().bytes);
    EXPECT_FALSE(read.plan);
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().error))) << read.error.toStdString();
    // One short sentence, whatever number the file holds.
    EXPECT_LT(read.error.size(), 120) << read.error.toStdString();
}

// Many values lie just past a limit: 2147483648 is one more than a 32-bit int holds, 257
// characters one more than a name may have, and the notes and the huge file exceed their maximum
// by one. The huge file is all blanks, which would count as damaged if it were parsed; expecting
// "too large" therefore pins the size check before the parsing. Version 3 is one past the version
// 2 that the reader names as its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanFileRefuses,
    ::testing::Values(
        BadPlan{"truncated", planToJson(samplePlan()).left(120), "is damaged:"},
        BadPlan{"empty", QByteArray(), "is damaged:"},
        BadPlan{"not-an-object", QByteArray("[1, 2]"), "is not a plan"},
        BadPlan{"other-format", withField("format", QStringLiteral("something-else")),
                "not a plan of this planner"},
        BadPlan{"newer-version", withField("version", 3), "written by a newer planner (plan version 3"},
        BadPlan{"version-as-text", withField("version", QStringLiteral("1")), "\"version\" must be"},
        BadPlan{"missing-model", withField("modelId", QJsonValue::Undefined), "\"modelId\" is missing"},
        BadPlan{"model-id-as-text", withField("modelId", QStringLiteral("117")),
                "\"modelId\" must be a whole number"},
        BadPlan{"fractional-lens-id", withField("lensId", 1.5), "\"lensId\" must be a whole number"},
        BadPlan{"size-as-text", withField("screenSize", QStringLiteral("big")),
                "\"screenSize\" must be a whole number of inches from 1 to 10000"},
        BadPlan{"size-null", withField("screenSize", QJsonValue::Null),
                "\"screenSize\" must be a whole number"},
        BadPlan{"size-no-slider-holds", withField("screenSize", 1e308),
                "\"screenSize\" must be a whole number of inches from 1 to 10000"},
        BadPlan{"fractional-size", withField("screenSize", 150.5), "\"screenSize\" must be a whole number"},
        BadPlan{"distance-beyond-the-input", withField("distance", 1e17),
                "\"distance\" must be a number of at most 16 digits"},
        BadPlan{"distance-beyond-a-double", replaced("\"distance\": 0.85", "\"distance\": 1e400"),
                "is damaged: illegal number"},
        BadPlan{"position-beyond-the-input", withField("fixedPosition", -1e308),
                "\"fixedPosition\" must be a number of at most 16 digits"},
        BadPlan{"id-beyond-the-integer-range", withField("modelId", 2147483648.0),
                "\"modelId\" must be a whole number"},
        BadPlan{"version-0", withField("version", 0), "\"version\" must be a whole number from 1"},
        BadPlan{"version-of-309-digits", withField("version", 1e308),
                "was written by a newer planner (plan version 1e+308; this one reads version 2)"},
        BadPlan{"notes-longer-than-the-dialog-takes",
                withField("notes", QString(planFile::maxNotesCharacters + 1, QLatin1Char('n'))),
                "\"notes\" must be a text of at most 10000 characters"},
        BadPlan{"model-name-longer-than-a-catalogue-name",
                withField("modelName", QString(257, QLatin1Char('m'))),
                "\"modelName\" must be a text of at most 256 characters"},
        BadPlan{"unknown-unit", withField("unit", QStringLiteral("X")), "\"unit\" must be one of"},
        BadPlan{"unknown-installation", withField("installation", QStringLiteral("Wall")),
                "\"installation\" must be one of"},
        BadPlan{"series-as-number", withField("series", 3), "\"series\" must be a text"},
        BadPlan{"huge", QByteArray(planFile::maxBytes + 1, ' '), "too large to be a plan"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest does not accept hyphens in the names of parameterised tests.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(PlanFile, OptionalNameAndNotesMayBeLeftOut) {
    // Both fields go at once, and the plan must still be read, unlike one without "modelId", which
    // is refused.
    QJsonObject o = QJsonDocument::fromJson(planToJson(samplePlan())).object();
    o.remove(QStringLiteral("planName"));
    o.remove(QStringLiteral("notes"));
    const PlanRead read = planFromJson(QJsonDocument(o).toJson());
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    EXPECT_EQ(read.plan->planName, "");
}

TEST(PlanFile, WritesAtomicallyWithItsEndingAndReportsWhatCannotBeWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(withPlanEnding(dir.filePath(QStringLiteral("hall"))),
              dir.filePath(QStringLiteral("hall.plan.json")));
    // The ending is recognised whatever the case of its letters, so it is not added a second time.
    EXPECT_EQ(withPlanEnding(QStringLiteral("a.PLAN.json")), QStringLiteral("a.PLAN.json"));

    const QString path = dir.filePath(QStringLiteral("hall.plan.json"));
    QString error;
    ASSERT_TRUE(writePlanFile(path, samplePlan(), &error)) << error.toStdString();
    const PlanRead read = readPlanFile(path);
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    expectSamePlan(*read.plan, samplePlan());
    // The plan is the only file in the folder: a temporary file used for the write must be gone
    // after it succeeds.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hall.plan.json")});

    // Missing folders are not created for the caller; the write fails. Only the start of the
    // message is compared here, the reason in brackets being left open.
    EXPECT_FALSE(
        writePlanFile(dir.filePath(QStringLiteral("no/such/folder/x.plan.json")), samplePlan(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot be written"))) << error.toStdString();
    const PlanRead missing = readPlanFile(dir.filePath(QStringLiteral("absent.plan.json")));
    EXPECT_FALSE(missing.plan);
    EXPECT_TRUE(missing.error.startsWith(QStringLiteral("cannot be read"))) << missing.error.toStdString();
}

TEST(PlanFile, ADistanceThatIsNoNumberGivesWayToTheStartingDistanceAndIsSaid) {
    // A null distance is not an error: the plan is returned with 1 in its place, and the
    // replacement is told in `notes`, while a distance of the wrong size, such as 1e17, refuses
    // the file.
    const PlanRead read = planFromJson(withField("distance", QJsonValue::Null));
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    EXPECT_EQ(read.plan->distance, 1);
    EXPECT_EQ(read.notes,
              QStringList{QStringLiteral(
                  "The distance of the plan is no number; the starting distance 1 inch is used.")});
    // A position nobody typed is the panel's own starting position, and needs no word.
    const PlanRead position = planFromJson(withField("fixedPosition", QJsonValue::Null));
    ASSERT_TRUE(position.plan);
    EXPECT_TRUE(std::isnan(position.plan->fixedPosition));
    EXPECT_TRUE(position.notes.isEmpty());
}

// Collects what Qt says on standard error while it lives.
class QtMessages {
  public:
    // The list is shared by all objects of the class, so it is emptied before the handler goes in.
    // Only one object may live at a time, or the second would wipe what the first has collected.
    QtMessages() { s_messages.clear(), m_previous = qInstallMessageHandler(&QtMessages::take); }
    // Puts back the handler that was there before; until then messages are only collected and not
    // passed on to it.
    ~QtMessages() { qInstallMessageHandler(m_previous); }
    QStringList said() const { return s_messages; }

  private:
    static void take(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages << message; }
    // Static because Qt takes a plain function as handler, with no way to hand it an object. The
    // messages may come from the thread that readWithoutWaiting starts; its get() returns before
    // said() is called, so the list is complete by then.
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// Runs a read that must not wait: a pipe that held it is opened for writing, which lets it go, and
// the case fails.
PlanRead readWithoutWaiting(const QString& path) {
    // The launch policy is needed: a deferred read would not start until get(), and wait_for would
    // report it as not ready at once.
    auto read = std::async(std::launch::async, [path] { return readPlanFile(path); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read of " << path.toStdString() << " waits";
        // A read held in opening the pipe goes on once a writer opens it, and finds the end of the
        // data when that writer closes. O_NONBLOCK keeps this open from waiting itself: with no
        // reader on the pipe it fails instead, and there is nothing to close.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    // Waits without a limit, as the future's destructor would too. That is why a read still held
    // has to be let go first; otherwise the whole run would hang here.
    return read.get();
}

TEST(PlanFile, OnlyARegularFileIsReadAndItsTrueSizeIsSaid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plan padded with blanks to exactly the most a plan may hold is read; one byte more is not.
    QByteArray full = planToJson(samplePlan());
    // Blanks after the closing brace are valid JSON, so the padding changes the size and not the
    // plan: `full` comes to exactly 262144 bytes, and `over` to 262145.
    full.append(QByteArray(planFile::maxBytes - full.size(), ' '));
    const QString limit = dir.filePath(QStringLiteral("limit.plan.json"));
    const QString over = dir.filePath(QStringLiteral("over.plan.json"));
    const QString huge = dir.filePath(QStringLiteral("huge.plan.json"));
    // Each QFile closes at the end of its round, which puts the buffered bytes on disk before the
    // file is read below.
    for (const auto& [path, bytes] : {std::pair{limit, full}, std::pair{over, full + ' '}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    {
        // Ten megabytes of a plan's beginning, far past what is read of it.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(planToJson(samplePlan()).left(100));
        // Sets the size without writing the content: 10 * 1024 * 1024 gives the 10485760 bytes
        // that the message must name. A message built from the number of bytes actually read would
        // fall short of that.
        ASSERT_TRUE(f.resize(10 * 1024 * 1024));
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe.plan.json"));
    // Nobody writes to this pipe, so a plain open for reading would wait for good; the reader has
    // to see what kind of file it is before that.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    const PlanRead atLimit = readPlanFile(limit);
    EXPECT_TRUE(atLimit.plan) << atLimit.error.toStdString();

    struct Case {
        QString path;
        const char* error;
    };
    // Messages are compared whole. /dev/zero has no end, so reading on until one comes would not
    // finish; /dev/null gives no bytes and, if it were read, would be called damaged like the
    // empty file above.
    const Case refused[] = {
        {over, "is too large to be a plan (262145 bytes; a plan has at most 262144)"},
        {huge, "is too large to be a plan (10485760 bytes; a plan has at most 262144)"},
        {pipe, "cannot be read (it is not a regular file)"},
        {QStringLiteral("/dev/zero"), "cannot be read (it is not a regular file)"},
        {QStringLiteral("/dev/null"), "cannot be read (it is not a regular file)"},
        {dir.path(), "cannot be read (it is a folder)"},
        {QString(), "cannot be read (no file name was given)"},
        {dir.filePath(QStringLiteral("absent.plan.json")), "cannot be read (No such file or directory)"},
    };
    // Installed only after the files are prepared, so that it hears the refused reads alone. Qt
    // prints a warning of its own when, for instance, a file without a name is opened; the reader
    // must refuse such paths before it comes to that.
    const QtMessages messages;
    for (const Case& c : refused) {
        const PlanRead read = readWithoutWaiting(c.path);
        EXPECT_FALSE(read.plan) << c.path.toStdString();
        EXPECT_EQ(read.error, QString::fromUtf8(c.error)) << c.path.toStdString();
    }
    EXPECT_TRUE(messages.said().isEmpty()) << messages.said().join(QLatin1Char('\n')).toStdString();
}

// The text returned on failure matches no plan, so a file that cannot be opened is not mistaken
// for an empty one in a comparison.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A plan in a folder, saved once; the cases then try to save over it.
class PlanSave : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test's body from running, so the cases can count on a plan
    // being there. The bytes are kept rather than the parsed plan, so that even a change of layout
    // counts as a change.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(writePlanFile(path(), samplePlan(), &m_error)) << m_error.toStdString();
        m_old = bytesOf(path());
    }
    QString path() const { return m_dir.filePath(QStringLiteral("old.plan.json")); }
    // The old plan is there byte for byte, and nothing else was left in its folder.
    void expectOldPlanKept() {
        EXPECT_EQ(bytesOf(path()), m_old);
        // Hidden files are listed too, since a temporary file may have a name that starts with a
        // dot.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("old.plan.json")});
    }
    // With 4000 characters of notes the JSON is well past the 300 bytes of the full disk case, yet
    // within the 10000 characters that notes may have, so it is the lack of room that makes the
    // save fail.
    Plan longerPlan() const {
        Plan plan = samplePlan();
        plan.notes = std::string(4000, 'n');
        return plan;
    }
    QTemporaryDir m_dir;
    QString m_error;
    QByteArray m_old;
};

// The largest file the process may write stands in for a full disk: a write past it fails as one
// past the end of the disk does (with the signal it raises ignored).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Comes before the limit is lowered: by default SIGXFSZ ends the process, and only when it
        // is ignored does the write return with an error.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays as copied from the previous one, so
        // the destructor may raise the soft limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse, so the signal is ignored for as long as the small limit is in
    // force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

  private:
    rlimit m_previous{};
    void (*m_handler)(int);
};

TEST_F(PlanSave, OntoAFullDiskKeepsTheOldPlanAndSaysWhy) {
    {
        // The limit holds for the whole process, including a test report that is written to a
        // file, so the block ends it before the checks below can report something.
        const FileSizeLimit full(300);
        EXPECT_FALSE(writePlanFile(path(), longerPlan(), &m_error));
    }
    EXPECT_EQ(m_error, QStringLiteral("cannot be written (File too large)"));
    expectOldPlanKept();
}

TEST_F(PlanSave, OntoAFullFileSystemKeepsTheOldPlan) {
    // A small memory file system filled to its last byte, where one can be made (as root).
    const QString mount = m_dir.filePath(QStringLiteral("small"));
    // An empty folder inside the temporary one serves as mount point, so nothing outside it is
    // touched.
    ASSERT_TRUE(QDir().mkdir(mount));
    if (::mount("tmpfs", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    // Unmounts when the test ends, also when an ASSERT leaves it early. As a local object it goes
    // before the fixture's m_dir, so the folder is free again when the temporary directory is
    // removed.
    const struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount(path.constData()); }
    } unmount{QFile::encodeName(mount)};
    const QString plan = mount + QStringLiteral("/old.plan.json");
    // The old plan has to be saved while there is still room; the filler then takes the rest.
    EXPECT_TRUE(writePlanFile(plan, samplePlan(), &m_error)) << m_error.toStdString();
    const QByteArray old = bytesOf(plan);
    {
        QFile filler(mount + QStringLiteral("/filler"));
        // Unbuffered, so that each write reaches the file system and its result tells whether
        // there was room; a buffer would accept bytes that do not fit.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Whole blocks fill most of the space quickly. The loop stops at the first that does not
        // go in completely, and the single bytes after it use up what is left.
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    EXPECT_FALSE(writePlanFile(plan, longerPlan(), &m_error));
    EXPECT_EQ(m_error, QStringLiteral("cannot be written (No space left on device)"));
    EXPECT_EQ(bytesOf(plan), old);
    // The block above has closed the filler by now, which the unmounting needs as well. The names
    // come in alphabetical order, and a leftover of the failed save would show up between or
    // beside them.
    EXPECT_EQ(QDir(mount).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("filler"), QStringLiteral("old.plan.json")}));
}

TEST_F(PlanSave, OntoADevicePipeOrFolderIsRefusedAndReplacesNothing) {
    const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = m_dir.filePath(QStringLiteral("folder.plan.json"));
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        QString path;
        const char* error;
    };
    std::vector<Case> cases{{pipe, "cannot be written (it is not a regular file)"},
                            {folder, "cannot be written (it is a folder)"},
                            {QString(), "cannot be written (no file name was given)"}};
    // A null device of its own where one can be made (as root), so that a fault would not replace
    // the system's.
    const QString device = m_dir.filePath(QStringLiteral("null"));
    // Making a device node needs rights that an ordinary user lacks. Failure is no error here: the
    // case and its check below are then left out and the others still run.
    const bool madeDevice =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (madeDevice) {
        cases.push_back({device, "cannot be written (it is not a regular file)"});
    }
    for (const Case& c : cases) {
        EXPECT_FALSE(writePlanFile(c.path, samplePlan(), &m_error)) << c.path.toStdString();
        EXPECT_EQ(m_error, QString::fromUtf8(c.error)) << c.path.toStdString();
    }
    // A refusal alone does not prove that the target survived: a save that renames a finished file
    // into place would leave a regular file where the pipe or device was. So the kind of each is
    // looked up again afterwards.
    struct stat info {};
    if (madeDevice) {
        ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(PlanSave, AFillThatFailsKeepsTheOldFile) {
    // The function that fills the file has already written something when it gives up. Its false
    // return must discard those bytes, and the reason it puts in `why` appears in brackets in the
    // caller's message.
    const bool saved = saveFile(
        path(),
        [](QIODevice& device, QString* why) {
            device.write("half a plan");
            *why = QStringLiteral("the content could not be made");
            return false;
        },
        &m_error);
    EXPECT_FALSE(saved);
    EXPECT_EQ(m_error, QStringLiteral("cannot be written (the content could not be made)"));
    expectOldPlanKept();
}

}  // namespace
}  // namespace projector
