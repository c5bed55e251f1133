// The side view to one scale: the scale a drawing takes from its figures, the cut of a throw too
// long for it, the view that cannot be drawn to scale, and, for every view of every shipped model at
// three screen sizes, every dimension line meeting its figure and every caption standing once,
// beside its own line, for the installation at hand.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <set>

#include "Main.h"
#include "Navigation.h"
#include "projector/drawing/ResultArea.h"
#include "projector/drawing/ResultDrawing.h"
#include "projector/process/result/ResultView.h"
#include "projector/theme/Theme.h"
#include "shipped_models.h"

namespace projector::testing {
namespace {

using drawing::ResultDrawing;
using drawing::ResultFigures;
using drawing::ResultScene;

// A ceiling installation in metres: the image 2.5 high and 4.4 wide with its top 0.5 below the
// ceiling, the lens 1 below the ceiling (a range of 0.8 to 1.2 when asked), a 500 x 200 x 400 mm
// cabinet with the lens centre 100 mm above its bottom and flush with its front.
ResultFigures room(double throwLow, double throwHigh, double lensLow = 1.0, double lensHigh = 1.0) {
    ResultFigures f;
    f.surfaceToImageCentre = 1.75;
    f.imageHeight = 2.5;
    f.imageWidth = 4.4;
    f.lensLow = lensLow;
    f.lensHigh = lensHigh;
    f.offsetLow = -0.3;
    f.offsetHigh = 0.3;
    f.distanceLow = throwLow;
    f.distanceHigh = throwHigh;
    f.lensShift = true;
    f.cabinetHeight = 200;
    f.cabinetDepth = 400;
    f.lensCentreHeight = 100;
    f.filled = {QStringLiteral("ceilingToTopOfImage"), QStringLiteral("ceilingToCenterOfImage"),
                QStringLiteral("ceilingToCenterOfLens"), QStringLiteral("projectionDistance"),
                QStringLiteral("centerOfImageToCenterOfLens")};
    return f;
}

double length(const drawing::ResultDimension& d) {
    return std::hypot(d.to.x() - d.from.x(), d.to.y() - d.from.y());
}

TEST(ResultScale, OneScaleAcrossAndDownFromTheFigures) {
    struct Case {
        const char* name;
        double throwLow, throwHigh;
        double pxPerMetre;  // worked by hand
        bool broken;
        double omitted;  // pixels of throw the cut leaves out
    };
    // The room's height from the ceiling to the image's bottom is 3 m in 238 pixels: 79.33 px/m,
    // unless the throw and the cabinet (3.4 m and more) need more than the 534 pixels across.
    const Case cases[] = {
        {"height-decides", 3.43, 3.43, 238.0 / 3, false, 0},
        // 15.45 m and the 0.4 m cabinet across 534 pixels: 33.69 px/m, the image 84 pixels high.
        {"throw-decides", 15.45, 15.45, 534 / 15.85, false, 0},
        // 30 m would leave the image 43 pixels high: it is kept at 64 (25.6 px/m) and the throw cut,
        // 30.4 m being 778.24 pixels of which 534 are drawn.
        {"throw-cut", 30, 30, 25.6, true, 778.24 - 534},
    };
    for (const Case& c : cases) {
        for (const char* view : {"result", "resultFloor"}) {
            SCOPED_TRACE(std::string(c.name) + " " + view);
            const ResultScene s =
                ResultDrawing::scene(QString::fromLatin1(view), room(c.throwLow, c.throwHigh));
            ASSERT_TRUE(s.toScale);
            EXPECT_NEAR(s.pxPerMetre, c.pxPerMetre, 0.01);
            EXPECT_EQ(s.throwBroken, c.broken);
            EXPECT_NEAR(s.breakOmitted, c.omitted, 0.01);
            // Down: the image 2.5 m high, its top 0.5 m from the ceiling; across: the throw.
            EXPECT_NEAR(s.image.height(), 2.5 * c.pxPerMetre, 0.5);
            const double toImage =
                std::min(std::abs(s.image.top() - s.surfaceY), std::abs(s.image.bottom() - s.surfaceY));
            EXPECT_NEAR(toImage, 0.5 * c.pxPerMetre, 0.5);
            const auto* distance = s.dimension(QStringLiteral("projectionDistance"));
            ASSERT_NE(distance, nullptr);
            EXPECT_NEAR(length(*distance) + s.breakOmitted, c.throwHigh * c.pxPerMetre, 0.5);
        }
    }
    // The two throws at one screen draw two pictures: the short one's lens stands nearer the screen
    // and lower, in pixels, than the long one's.
    const ResultScene near = ResultDrawing::scene(QStringLiteral("result"), room(3.43, 3.43));
    const ResultScene far = ResultDrawing::scene(QStringLiteral("result"), room(15.45, 15.45));
    EXPECT_NEAR(near.lens.x() - 50, 3.43 * 238 / 3, 0.5);
    EXPECT_NEAR(far.lens.x() - 50, 15.45 * 534 / 15.85, 0.5);
    EXPECT_NEAR(near.lens.y() - near.surfaceY, 238.0 / 3, 0.5);
    EXPECT_NEAR(far.lens.y() - far.surfaceY, 534 / 15.85, 0.5);
}

TEST(ResultScale, ScaleIsInTheDumpAndAViewWithoutNumbersSaysNotToScale) {
    process::ResultView view;
    view.setFigures(room(30, 30));
    view.setView(QStringLiteral("result"));
    const QWidget* part = view.findChild<QWidget*>(QStringLiteral("drawing"));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->property("state").toString(),
              QStringLiteral("to scale, 25.6 px/m across, 25.6 px/m down, throw broken"));
    view.setFigures(room(3.43, 3.43));
    EXPECT_EQ(part->property("state").toString(),
              QStringLiteral("to scale, 79.3 px/m across, 79.3 px/m down"));
    // A lens centre given as a range of text (the models that measure it from the image edge with
    // two ends) is no number: the view is drawn schematic.
    ResultFigures text = room(1.1, 1.1);
    text.lensToImageEdge = ResultFigures::none;
    view.setFigures(text);
    view.setView(QStringLiteral("result_NonShift_valiation3"));
    EXPECT_EQ(part->property("state").toString(), QStringLiteral("not to scale"));
    view.setView(process::ResultView::optionView);
    EXPECT_TRUE(part->isHidden());
}

TEST(ResultScale, LensAboveTheCeilingIsDrawnAboveTheCeilingLine) {
    // The lens centre 0.05 m above the ceiling, as the folded lens gives it for a 200-inch image
    // hung 0.5 m below the ceiling.
    for (const char* view : {"result_zrnl7150", "result_zrnl7150_floor"}) {
        SCOPED_TRACE(view);
        const ResultScene s = ResultDrawing::scene(QString::fromLatin1(view), room(1.67, 1.67, -0.05, -0.05));
        ASSERT_TRUE(s.toScale);
        const bool ceiling = s.surfaceY < s.image.top();
        const double beyond = ceiling ? s.surfaceY - s.lens.y() : s.lens.y() - s.surfaceY;
        EXPECT_NEAR(beyond, 0.05 * s.pxPerMetre, 0.5);
        const auto* line = s.dimension(QStringLiteral("ceilingToCenterOfLens"));
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(length(*line), 0.05 * s.pxPerMetre, 0.5);
    }
}

TEST(ResultScale, AnImageAtTheCeilingHasNoDistanceCaptionBesideAnotherLine) {
    // Its top 0 below the ceiling (floor): the 0 is shown in its box, without caption or line.
    for (const char* view : {"result", "resultFloor"}) {
        SCOPED_TRACE(view);
        ResultFigures f = room(3.43, 3.43);
        f.surfaceToImageCentre = 1.25;
        const ResultScene s = ResultDrawing::scene(QString::fromLatin1(view), f);
        EXPECT_EQ(s.dimension(QStringLiteral("ceilingToTopOfImage")), nullptr);
        ASSERT_NE(s.field(QStringLiteral("ceilingToTopOfImage")), nullptr);
        EXPECT_EQ(s.field(QStringLiteral("ceilingToTopOfImage"))->caption, QString());
        EXPECT_NE(s.field(QStringLiteral("ceilingToCenterOfImage"))->caption, QString());
    }
}

// --- every shipped model ---

struct SizeRange {
    int from = 0;
    int to = 0;
};

SizeRange sizeRangeOf(int id) {
    pugi::xml_document doc;
    doc.load_file(PLANNER_SOURCE_DIR "/data/xml/projector.xml");
    for (auto m : doc.child("catalogue").child("projector_info").children("projector")) {
        if (m.attribute("id").as_int() == id) {
            return {m.attribute("screen_from").as_int(), m.attribute("screen_to").as_int()};
        }
    }
    return {};
}

bool waitIdle(const Main& main) {
    return QTest::qWaitFor([&main] { return !main.isBusy(); }, 10000);
}

// What a dimension line must measure, in the unit of the figures, or nothing where the line has
// no figure of one number.
double figureOf(const QString& view, const QString& field, const ResultFigures& f) {
    const bool ust = view.startsWith(QStringLiteral("result_qmx4"));
    const bool edge =
        view.startsWith(QStringLiteral("result_spider")) || view.contains(QStringLiteral("valiation"));
    const double e = f.surfaceToImageCentre - f.imageHeight / 2;
    if (field == QLatin1String("ceilingToTopOfImage")) {
        return edge ? std::abs(f.lensToImageEdge) : e;
    }
    if (field == QLatin1String("ceilingToCenterOfImage")) {
        return f.surfaceToImageCentre;
    }
    if (field == QLatin1String("ceilingToCenterOfLens")) {
        return std::max(std::abs(f.lensLow), std::abs(f.lensHigh));
    }
    if (field == QLatin1String("projectionDistance")) {
        return f.distanceHigh;
    }
    if (field == QLatin1String("centerDistance")) {
        return std::abs(ust ? f.imageEdgeToCabinet : f.lensToImageEdge);
    }
    return ResultFigures::none;
}

// Every result view of the model's available lenses, for a screen of `size` inches: its lines meet
// their figures, its captions stand once, beside their own lines, for this installation.
void checkViews(Main& main, double size) {
    const std::string model = catalogue::shownName(main.selectedModelXML());
    const drawing::ViewChoice choice{main.isCeiling(), main.shiftFlag(), main.readout().variant(),
                                     main.selectModelType()};
    const QString wrongSurface = main.isCeiling() ? QStringLiteral("Floor") : QStringLiteral("Ceiling");
    for (const catalogue::Entry& lens : main.availableLensList()) {
        const int id = lens.id();
        const std::string name = lens.text("model");
        SCOPED_TRACE(model + " " + std::to_string(static_cast<int>(size)) + " inch, " + name);
        drawing::ResultArea area;
        area.setContent(drawing::contentOf(main.readout(), id));
        const QString view = drawing::resultViewOf(choice, name);
        area.setView(view);
        const ResultScene s = area.scene();
        const ResultFigures& f = area.figures();
        std::set<QString> captions;
        for (const drawing::AreaField& field : area.fields()) {
            if (!field.caption || field.caption->isEmpty()) {
                continue;
            }
            EXPECT_TRUE(captions.insert(*field.caption).second) << "twice: " << field.caption->toStdString();
            EXPECT_FALSE(field.caption->contains(wrongSurface)) << field.caption->toStdString();
            EXPECT_FALSE(field.caption->contains(QStringLiteral(" or "))) << field.caption->toStdString();
            // Beside its own line, when it has one.
            if (const auto* line = s.dimension(field.name)) {
                const QRectF near = field.box.adjusted(-40, -40, 40, 40);
                const QRectF lineRect = QRectF(line->from, line->to).normalized().adjusted(-1, -1, 1, 1);
                EXPECT_TRUE(near.intersects(lineRect))
                    << field.name.toStdString() << " stands away from its line " << field.box.x() << ","
                    << field.box.y() << " line " << lineRect.x() << "," << lineRect.y() << " "
                    << lineRect.width() << "x" << lineRect.height() << " " << view.toStdString();
            }
        }
        if (!s.toScale) {
            continue;
        }
        // No value or caption covers another figure's line or the cabinet.
        const QFontMetricsF fm(theme::font(11));
        for (const drawing::AreaField& field : area.fields()) {
            if (field.text.empty()) {
                continue;
            }
            const QString caption = field.caption.value_or(QString());
            const QRectF text(field.box.x() - 2, field.box.y() - 14, fm.horizontalAdvance(caption), 14);
            for (const QRectF& rect : {field.box, caption.isEmpty() ? QRectF() : text}) {
                for (const drawing::ResultDimension& d : s.dimensions) {
                    const QRectF line = QRectF(d.from, d.to).normalized().adjusted(-1, -1, 1, 1);
                    EXPECT_TRUE(d.field == field.name || !line.intersects(rect))
                        << field.name.toStdString() << " covers " << d.field.toStdString();
                }
                EXPECT_FALSE(s.body.intersects(rect)) << field.name.toStdString() << " covers the cabinet";
                EXPECT_FALSE(s.barrel.intersects(rect)) << field.name.toStdString() << " covers the lens";
            }
        }
        const double k = s.pxPerUnit;
        EXPECT_NEAR(s.image.height(), f.imageHeight * k, 1);
        for (const drawing::ResultDimension& d : s.dimensions) {
            if (d.field == QLatin1String("centerOfImageToCenterOfLens")) {
                continue;  // the front view, at the image width's own scale
            }
            SCOPED_TRACE(d.field.toStdString());
            const double figure = figureOf(view, d.field, f);
            ASSERT_TRUE(std::isfinite(figure));
            const double drawn =
                length(d) + (d.field == QLatin1String("projectionDistance") ? s.breakOmitted : 0);
            EXPECT_NEAR(drawn, figure * k, 1);
        }
        // The ceiling (floor) lines start on the ceiling (floor) line.
        for (const char* field : {"ceilingToCenterOfImage", "ceilingToCenterOfLens"}) {
            const auto* d = s.dimension(QString::fromLatin1(field));
            if (d != nullptr && !f.lensFromImageCentre) {
                EXPECT_NEAR(std::min(std::abs(d->from.y() - s.surfaceY), std::abs(d->to.y() - s.surfaceY)), 0,
                            1)
                    << field;
            }
        }
    }
}

class ResultScaleOfShippedModel : public ::testing::TestWithParam<ShippedModel> {};

TEST_P(ResultScaleOfShippedModel, LinesMeetTheirFiguresAtThreeSizes) {
    const ShippedModel& model = GetParam();
    const SizeRange range = sizeRangeOf(model.id);
    ASSERT_GT(range.to, 0);
    // The ends and the middle of the model's sizes, and the size the wizard starts from (0).
    for (const int size : {range.from, (range.from + range.to) / 2, range.to, 0}) {
        Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
        main.start();
        main.chooseInstallation(model.ceiling ? installation::Ceiling : installation::Floor);
        main.next();
        main.chooseSeries(model.series);
        ASSERT_TRUE(waitIdle(main));
        main.chooseModel(model.index);
        ASSERT_TRUE(waitIdle(main));
        if (size > 0) {
            main.chooseScreenSize(size);
        }
        main.next();
        main.next();
        ASSERT_EQ(main.currentProcess(), processName::ProjectionDistance);
        if (main.enableShiftSim()) {
            // Each fixed direction at the position it starts from.
            for (const std::string_view direction :
                 {processName::FixedVertical, processName::FixedHorizontal}) {
                main.navigateTo(std::string(processName::ShiftRangeSimulation));
                main.chooseFixedDirection(std::string(direction));
                main.next();
                if (main.isNextShown()) {
                    main.next();
                    checkViews(main, size);
                }
            }
        } else if (main.isNextShown()) {
            main.next();
            checkViews(main, size);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedModels, ResultScaleOfShippedModel, ::testing::ValuesIn(shippedModels()),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
}  // namespace projector::testing
