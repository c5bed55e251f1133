// A room in the plan file: the throw distance the room has, one value or the nearest and farthest,
// without a projector; what a wizard's plan holds stays as it was.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "projector/plan/file/PlanFile.h"

namespace projector {
namespace {

// The nearest and farthest distances differ and no projector field is set. Tests that want one
// distance or none overwrite both throw fields, since the pair decides which form is written.
Plan sampleRoom() {
    Plan p;
    p.installation = "Ceiling";
    p.screenAspect = "16:9";
    p.screenSize = 120;
    p.imageAspect = "16:9";
    p.unit = "M";
    p.distance = 0.6;
    p.throwDistanceMin = 4;
    p.throwDistanceMax = 5.5;
    return p;
}

// Text that is not valid JSON, or not an object, comes out as an empty object. A check that a key
// is absent would then pass by itself, so the tests also look for a key that must be there.
QJsonObject objectOf(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

// A room as a person might write it by hand: no series, model or lens.
const QByteArray handWritten = R"({
    "format": "projector-installation-plan",
    "version": 2,
    "installation": "Floor",
    "screenAspect": "4:3",
    "screenSize": 100,
    "screenSizeUnit": "I",
    "screenSizeDirection": "D",
    "imageAspect": "4:3",
    "fit": "1",
    "distance": 2,
    "unit": "F",
    "fixedDirection": "Fixed Vertical",
    "fixedPosition": null,
    "fixedUnit": "F",
    "throwDistance": 12.5
})";

TEST(RoomFile, ARangeIsWrittenAsVersionTwoWithoutAProjectorAndReadsBack) {
    const QByteArray json = planToJson(sampleRoom());
    const QJsonObject o = objectOf(json);
    EXPECT_EQ(o.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_EQ(o.value(QStringLiteral("throwDistanceMin")).toDouble(), 4);
    EXPECT_EQ(o.value(QStringLiteral("throwDistanceMax")).toDouble(), 5.5);
    for (const char* key : {"throwDistance", "series", "modelId", "modelName", "lensId", "lensName"}) {
        EXPECT_FALSE(o.contains(QString::fromLatin1(key))) << key;
    }
    const PlanRead read = planFromJson(json);
    // An assertion, not an expectation: the lines below dereference the plan, which is empty when
    // the read was refused.
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    EXPECT_TRUE(read.plan->isRoom());
    EXPECT_EQ(read.plan->throwDistanceMin, 4);
    EXPECT_EQ(read.plan->throwDistanceMax, 5.5);
    EXPECT_EQ(read.plan->screenSize, 120);
    EXPECT_EQ(read.plan->modelId, 0);
}

TEST(RoomFile, OneDistanceIsWrittenAsOneValue) {
    Plan room = sampleRoom();
    // Equal ends select the single "throwDistance" key in place of the pair. 4.25 has an exact
    // binary form, so it can be compared for equality after the trip through text.
    room.throwDistanceMin = room.throwDistanceMax = 4.25;
    const QJsonObject o = objectOf(planToJson(room));
    EXPECT_EQ(o.value(QStringLiteral("throwDistance")).toDouble(), 4.25);
    EXPECT_FALSE(o.contains(QStringLiteral("throwDistanceMin")));
    EXPECT_FALSE(o.contains(QStringLiteral("throwDistanceMax")));
}

TEST(RoomFile, AHandWrittenRoomReads) {
    const PlanRead read = planFromJson(handWritten);
    ASSERT_TRUE(read.plan) << read.error.toStdString();
    // The one value 12.5 fills both ends, so code that uses a plan need not know which form the
    // file had.
    EXPECT_EQ(read.plan->throwDistanceMin, 12.5);
    EXPECT_EQ(read.plan->throwDistanceMax, 12.5);
    EXPECT_EQ(read.plan->unit, "F");
    EXPECT_TRUE(read.plan->series.empty());
}

TEST(RoomFile, APlanOfTheWizardStaysVersionOneWithoutARoom) {
    Plan plan = sampleRoom();
    // NaN at both ends stands for "no throw distance". The plan is then written as version 1
    // without the distance keys, and isRoom() is false after reading it back.
    plan.throwDistanceMin = plan.throwDistanceMax = std::nan("");
    plan.series = "ZRN-10 Series";
    plan.modelId = 201;
    const QJsonObject o = objectOf(planToJson(plan));
    EXPECT_EQ(o.value(QStringLiteral("version")).toInt(), 1);
    EXPECT_FALSE(o.contains(QStringLiteral("throwDistance")));
    // The lens was never set on this plan, yet its key is written: the projector's keys are left
    // out for a room without a projector, not for a plan of the wizard.
    EXPECT_TRUE(o.contains(QStringLiteral("lensId")));
    const PlanRead read = planFromJson(planToJson(plan));
    ASSERT_TRUE(read.plan);
    EXPECT_FALSE(read.plan->isRoom());
    // A room that names its model keeps it.
    plan.throwDistanceMin = plan.throwDistanceMax = 3;
    EXPECT_EQ(planFromJson(planToJson(plan)).plan->modelId, 201);
}

// The hand-written room with one field changed.
QByteArray roomWith(const char* key, const QJsonValue& value) {
    QJsonObject o = objectOf(handWritten);
    // An undefined value asks for the key to be taken out. QJsonValue::Null is a different
    // request: the key stays and holds null, which the "null" case needs.
    if (value.isUndefined()) {
        o.remove(QString::fromLatin1(key));
    } else {
        o.insert(QString::fromLatin1(key), value);
    }
    return QJsonDocument(o).toJson();
}

TEST(RoomFile, ABadThrowDistanceIsRefusedWithASentence) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    // This object keeps the single 12.5 and gains a nearest distance of 3, so the two forms meet
    // in one file.
    QJsonObject bothForms = objectOf(handWritten);
    bothForms.insert(QStringLiteral("throwDistanceMin"), 3);
    QJsonObject reversed = objectOf(handWritten);
    // The single value has to go first, or the mixture of forms could be refused before the order
    // 6 > 5 is looked at.
    reversed.remove(QStringLiteral("throwDistance"));
    reversed.insert(QStringLiteral("throwDistanceMin"), 6);
    reversed.insert(QStringLiteral("throwDistanceMax"), 5);
    QJsonObject nearestOnly = objectOf(handWritten);
    nearestOnly.remove(QStringLiteral("throwDistance"));
    nearestOnly.insert(QStringLiteral("throwDistanceMin"), 6);
    const Case cases[] = {
        {"zero", roomWith("throwDistance", 0), "\"throwDistance\" must be a number above 0"},
        {"text", roomWith("throwDistance", QStringLiteral("4 m")),
         "\"throwDistance\" must be a number above 0"},
        {"null", roomWith("throwDistance", QJsonValue::Null), "\"throwDistance\" must be a number above 0"},
        {"both-forms", QJsonDocument(bothForms).toJson(), "cannot both be given"},
        {"nearest-beyond-farthest", QJsonDocument(reversed).toJson(),
         "\"throwDistanceMin\" must not be greater than \"throwDistanceMax\""},
        {"nearest-only", QJsonDocument(nearestOnly).toJson(), "must both be numbers above 0"},
        {"still-needs-the-screen", roomWith("screenAspect", QJsonValue::Undefined),
         "\"screenAspect\" is missing"},
    };
    for (const Case& c : cases) {
        const PlanRead read = planFromJson(c.bytes);
        EXPECT_FALSE(read.plan) << c.name;
        // Only a fragment of the sentence is looked for, so the wording around it may change, but
        // the key names and the rule quoted in the table may not.
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error)))
            << c.name << ": " << read.error.toStdString();
    }
}

}  // namespace
}  // namespace projector
