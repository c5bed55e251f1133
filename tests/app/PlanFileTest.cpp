// The plan file: what it holds, that it reads back as written, and that a bad file is refused with
// a sentence saying why, before anything is changed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>

#include "projector/plan/file/PlanFile.h"

namespace projector {
namespace {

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
    EXPECT_TRUE(json.contains("\"fixedPosition\": null"));
    const PlanRead read = planFromJson(json);
    ASSERT_TRUE(read.plan);
    EXPECT_TRUE(std::isnan(read.plan->fixedPosition));
}

TEST(PlanFile, StartsWithItsFormatAndVersion) {
    const QList<QByteArray> lines = planToJson(samplePlan()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "{");
    EXPECT_EQ(lines[1].trimmed(), "\"format\": \"projector-installation-plan\",");
    EXPECT_EQ(lines[2].trimmed(), "\"version\": 1,");
    EXPECT_FALSE(QJsonDocument::fromJson(planToJson(samplePlan())).isNull());
}

// Edits one field of a good plan's JSON.
QByteArray withField(const char* key, const QJsonValue& value) {
    QJsonObject o = QJsonDocument::fromJson(planToJson(samplePlan())).object();
    if (value.isUndefined()) {
        o.remove(QString::fromLatin1(key));
    } else {
        o.insert(QString::fromLatin1(key), value);
    }
    return QJsonDocument(o).toJson();
}

struct BadPlan {
    const char* name;
    QByteArray bytes;
    const char* error;  // what the message must say
};

class PlanFileRefuses : public ::testing::TestWithParam<BadPlan> {};

TEST_P(PlanFileRefuses, ABadFileWithAClearSentence) {
    const PlanRead read = planFromJson(GetParam().bytes);
    EXPECT_FALSE(read.plan);
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().error))) << read.error.toStdString();
}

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
                "\"screenSize\" must be a number"},
        BadPlan{"unknown-unit", withField("unit", QStringLiteral("X")), "\"unit\" must be one of"},
        BadPlan{"unknown-installation", withField("installation", QStringLiteral("Wall")),
                "\"installation\" must be one of"},
        BadPlan{"series-as-number", withField("series", 3), "\"series\" must be a text"},
        BadPlan{"huge", QByteArray(planFile::maxBytes + 1, ' '), "too large to be a plan"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(PlanFile, OptionalNameAndNotesMayBeLeftOut) {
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
    EXPECT_EQ(withPlanEnding(QStringLiteral("a.PLAN.json")), QStringLiteral("a.PLAN.json"));

    const QString path = dir.filePath(QStringLiteral("hall.plan.json"));
    QString error;
    ASSERT_TRUE(writePlanFile(path, samplePlan(), &error)) << error.toStdString();
    const PlanRead read = readPlanFile(path);
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    expectSamePlan(*read.plan, samplePlan());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hall.plan.json")});

    EXPECT_FALSE(
        writePlanFile(dir.filePath(QStringLiteral("no/such/folder/x.plan.json")), samplePlan(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot be written"))) << error.toStdString();
    const PlanRead missing = readPlanFile(dir.filePath(QStringLiteral("absent.plan.json")));
    EXPECT_FALSE(missing.plan);
    EXPECT_TRUE(missing.error.startsWith(QStringLiteral("cannot be read"))) << missing.error.toStdString();
}

}  // namespace
}  // namespace projector
