// The installation drawings: every value box and caption of a view stays inside the result area and
// clear of the others, each box is wide enough for the longest value it can be given, and the
// drawing says what its figures say. Also the shift envelope's headroom.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "projector/drawing/ResultDrawing.h"
#include "projector/process/result/ResultView.h"
#include "projector/theme/Theme.h"

using namespace Qt::StringLiterals;

namespace {

using projector::drawing::ResultDrawing;
using projector::drawing::ResultFieldPlace;
using projector::drawing::ResultFigures;
using projector::drawing::ResultScene;

// Figures of a ceiling (floor) installation in metres: the image 2.5 high and 4.4 wide, its centre
// 2.25 from the ceiling (floor); every field of the drawing carries a figure.
ResultFigures figures(double lensLow, double lensHigh, double offsetLow = 0, double offsetHigh = 0) {
    ResultFigures f;
    f.surfaceToImageCentre = 2.25;
    f.imageHeight = 2.5;
    f.imageWidth = 4.4;
    f.lensLow = lensLow;
    f.lensHigh = lensHigh;
    f.offsetLow = offsetLow;
    f.offsetHigh = offsetHigh;
    f.filled = {QStringLiteral("ceilingToTopOfImage"),         QStringLiteral("ceilingToCenterOfImage"),
                QStringLiteral("ceilingToCenterOfLens"),       QStringLiteral("projectionDistance"),
                QStringLiteral("centerOfImageToCenterOfLens"), QStringLiteral("centerDistance")};
    return f;
}

// The same with a throw, from `low` to `high` metres, so the drawing is drawn to scale.
ResultFigures thrown(ResultFigures f, double low, double high) {
    f.distanceLow = low;
    f.distanceHigh = high;
    return f;
}

QString caption(const ResultScene& scene, const char* field) {
    const ResultFieldPlace* place = scene.field(QString::fromLatin1(field));
    return place == nullptr ? QStringLiteral("(no field)") : place->caption;
}

// The caption as painted: 11 px type, starting just left of the box, on the line above it.
QRectF captionRect(const ResultFieldPlace& place) {
    const QFontMetricsF fm(projector::theme::font(11));
    return {place.box.x() - 2, place.box.y() - 14, fm.horizontalAdvance(place.caption), 14};
}

TEST(ResultDrawing, BoxesAndCaptionsStayInsideAndApart) {
    const QRectF area(0, 0, ResultDrawing::width, ResultDrawing::height);
    ASSERT_EQ(ResultDrawing::resultViews().size(), 14);
    for (const QString& view : ResultDrawing::resultViews()) {
        SCOPED_TRACE(view.toStdString());
        const auto places = ResultDrawing::places(view);
        ASSERT_FALSE(places.empty());
        std::vector<std::pair<QString, QRectF>> rects;
        for (const ResultFieldPlace& place : places) {
            rects.emplace_back(place.name, place.box);
            if (!place.caption.isEmpty()) {
                rects.emplace_back(place.name + QStringLiteral(" caption"), captionRect(place));
            }
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(area.contains(rects[i].second)) << rects[i].first.toStdString();
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(rects[i].second.intersects(rects[j].second))
                    << rects[i].first.toStdString() << " / " << rects[j].first.toStdString();
            }
        }
    }
}

TEST(ResultDrawing, EveryBoxHoldsAWideValue) {
    // The widest range in each unit (two-digit metres and feet, three-digit inches, negative
    // lower ends); the value sits in 13 px type with 4 px padding and a 1 px border on each side.
    const QFontMetricsF fm(projector::theme::font(13));
    double range = 0;
    for (const char* text : {"-10.25 to 12.35  m", "-33.6 to 40.5  feet", "-404 to 486  inch"}) {
        range = std::max(range, fm.horizontalAdvance(QString::fromLatin1(text)));
    }
    const double single = fm.horizontalAdvance(QStringLiteral("-10.255  m"));
    for (const QString& view : ResultDrawing::resultViews()) {
        for (const ResultFieldPlace& place : ResultDrawing::places(view)) {
            SCOPED_TRACE(view.toStdString() + " " + place.name.toStdString());
            // The lens height of the lens-centre-to-edge drawing is one fixed position, never a range.
            const bool oneNumber = view.startsWith(QStringLiteral("result_spider")) &&
                                   place.name == QStringLiteral("ceilingToCenterOfLens");
            EXPECT_GE(place.box.width() - 10, oneNumber ? single : range);
        }
    }
}

TEST(ResultDrawing, ShortThrowHeightIsMeasuredToTheMirrorFaceHungOrStanding) {
    // The figure runs from the image edge to the projector's top surface, which carries the mirror
    // and looks toward the image: the face nearer the image, in both installations.
    for (const char* view : {"result_qmx4", "result_qmx4_floor"}) {
        SCOPED_TRACE(view);
        const ResultScene scene = ResultDrawing::scene(QString::fromLatin1(view), figures(0, 0));
        const auto* d = scene.dimension(QStringLiteral("centerDistance"));
        ASSERT_NE(d, nullptr);
        const double imageEdge =
            scene.surfaceY < scene.image.top() ? scene.image.top() : scene.image.bottom();
        const double nearFace =
            std::abs(scene.body.top() - imageEdge) < std::abs(scene.body.bottom() - imageEdge)
                ? scene.body.top()
                : scene.body.bottom();
        EXPECT_TRUE(d->from.y() == nearFace || d->to.y() == nearFace) << d->from.y() << " " << d->to.y();
        EXPECT_TRUE(d->from.y() == imageEdge || d->to.y() == imageEdge);
    }
}

TEST(ResultDrawing, LensHeightCaptionAndLineSayWhatTheFigureIs) {
    struct Case {
        const char* name;
        const char* view;
        bool fromImageCentre;
        double low, high;
        const char* caption;
        bool line;        // a dimension line is drawn
        bool fromCentre;  // and it starts at the image centre (else at the ceiling or floor)
    };
    const Case cases[] = {
        {"position-from-the-ceiling", "result", false, 1.0, 1.0, "Ceiling \u2013 centre of lens", true,
         false},
        {"position-from-the-floor", "resultFloor", false, 1.0, 1.0, "Floor \u2013 centre of lens", true,
         false},
        {"offset-range-from-the-image-centre", "result", true, -1.61, 0.53, "Lens from image centre", true,
         true},
        // The folded lens's figure is the ceiling (floor) to the top (bottom) of the image less the
        // lens's own fitted lens-to-edge offset: a distance from the ceiling (floor), like the others.
        {"folded-lens-from-the-ceiling", "result_zrnl7150", false, 0.45, 0.45,
         "Ceiling \u2013 centre of lens", true, false},
        {"folded-lens-from-the-floor", "result_zrnl7150_floor", false, 0.45, 0.45,
         "Floor \u2013 centre of lens", true, false},
        // A lens without shift on these models has no height to give: its 0 measures nothing.
        {"lens-centre-to-edge-model-offset-zero", "result_spider", true, 0, 0, "", false, false},
        {"lens-centre-to-edge-model-offset-range", "result_spider_floor", true, -1.5, 0.5,
         "Lens from image centre", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultFigures f = figures(c.low, c.high);
        f.lensFromImageCentre = c.fromImageCentre;
        const ResultScene scene = ResultDrawing::scene(QString::fromLatin1(c.view), f);
        EXPECT_EQ(caption(scene, "ceilingToCenterOfLens"), QString::fromUtf8(c.caption));
        const auto* d = scene.dimension(QStringLiteral("ceilingToCenterOfLens"));
        ASSERT_EQ(d != nullptr, c.line);
        if (d != nullptr) {
            const double start = c.fromCentre ? scene.image.center().y() : scene.surfaceY;
            EXPECT_TRUE(std::abs(d->from.y() - start) < 0.01 || std::abs(d->to.y() - start) < 0.01);
        }
    }
}

TEST(ResultDrawing, FieldWithoutFigureHasNeitherCaptionNorLine) {
    // The folded lens on a model without lens shift: no vertical or sideways position to show.
    for (const char* view : {"result_zrnl7150", "result_zrnl7150_floor", "result", "result_spider"}) {
        SCOPED_TRACE(view);
        ResultFigures f =
            figures(ResultFigures::none, ResultFigures::none, ResultFigures::none, ResultFigures::none);
        std::erase(f.filled, QStringLiteral("ceilingToCenterOfLens"));
        std::erase(f.filled, QStringLiteral("centerOfImageToCenterOfLens"));
        const ResultScene scene = ResultDrawing::scene(QString::fromLatin1(view), f);
        EXPECT_EQ(caption(scene, "ceilingToCenterOfLens"), QString());
        EXPECT_EQ(caption(scene, "centerOfImageToCenterOfLens"), QString());
        EXPECT_EQ(scene.dimension(QStringLiteral("ceilingToCenterOfLens")), nullptr);
        EXPECT_EQ(scene.dimension(QStringLiteral("centerOfImageToCenterOfLens")), nullptr);
        EXPECT_FALSE(scene.frontInset);
        EXPECT_NE(caption(scene, "projectionDistance"), QString());
    }
}

TEST(ResultDrawing, DrawingMovesWithTheFigures) {
    for (const char* view : {"result", "resultFloor"}) {
        SCOPED_TRACE(view);
        const QString name = QString::fromLatin1(view);
        // The lens at the image centre's height is drawn level with it, and no sideways offset is
        // drawn for 0.
        const ResultScene level = ResultDrawing::scene(name, thrown(figures(2.25, 2.25, 0, 0), 6, 6));
        EXPECT_TRUE(level.toScale);
        EXPECT_NEAR(level.lens.y(), level.image.center().y(), 0.01);
        EXPECT_EQ(level.dimension(QStringLiteral("centerOfImageToCenterOfLens")), nullptr);
        EXPECT_TRUE(level.frontInset);
        EXPECT_NEAR(level.insetLensLowX, level.insetImageCentreX, 0.01);

        // The image keeps its proportions: the top 1 m from the ceiling is 1 / 3.5 of the way down.
        const double toTop = std::abs(level.image.top() - level.surfaceY);
        const double toBottom = std::abs(level.image.bottom() - level.surfaceY);
        const double span = std::max(toTop, toBottom);
        EXPECT_NEAR(std::min(toTop, toBottom) / span, 1.0 / 3.5, 0.01);

        // A range is a band between its ends; a sideways range spans the front view's image to scale.
        const ResultScene band = ResultDrawing::scene(name, thrown(figures(1.0, 2.0, -1.1, 1.1), 6, 6));
        EXPECT_NEAR(std::abs(band.lensHighY - band.lensLowY), span / 3.5, 0.01);
        EXPECT_NEAR(band.insetLensHighX - band.insetLensLowX, band.insetImage.width() / 2, 0.01);
        EXPECT_NE(band.dimension(QStringLiteral("centerOfImageToCenterOfLens")), nullptr);

        // A zoom range is a band on the projection distance line, its near end to scale.
        ResultFigures zoom = figures(2.25, 2.25);
        zoom.distanceLow = 6;
        zoom.distanceHigh = 9;
        const ResultScene zoomed = ResultDrawing::scene(name, zoom);
        const auto* distance = zoomed.dimension(QStringLiteral("projectionDistance"));
        ASSERT_NE(distance, nullptr);
        const double screenX = std::min(distance->from.x(), distance->to.x());
        const double lensX = std::max(distance->from.x(), distance->to.x());
        EXPECT_NEAR((zoomed.distanceNearX - screenX) / (lensX - screenX), 6.0 / 9, 0.01);
        ASSERT_NE(level.dimension(QStringLiteral("projectionDistance")), nullptr);
        EXPECT_EQ(level.distanceNearX, level.dimension(QStringLiteral("projectionDistance"))->to.x());

        // A higher lens moves the drawing: lens and cabinet go up (down) with the figure.
        const ResultScene high = ResultDrawing::scene(name, thrown(figures(0.5, 0.5), 6, 6));
        EXPECT_LT(std::abs(high.lens.y() - high.surfaceY), std::abs(level.lens.y() - level.surfaceY));

        // Without a number the drawing stays schematic and says no more than it knows.
        const ResultScene schematic =
            ResultDrawing::scene(name, figures(ResultFigures::none, ResultFigures::none));
        EXPECT_FALSE(schematic.toScale);
    }
}

TEST(ResultDrawing, NothingIsHiddenAndTheCabinetHangsFromItsMount) {
    // The lens high by the ceiling (floor), level with the image centre, a band reaching below it,
    // and below the image: the cabinet moves through the whole height of the drawing.
    const struct {
        const char* name;
        double low, high;
    } positions[] = {{"high", 0.3, 0.3},
                     {"level", 2.25, 2.25},
                     {"band-below-centre", 2.33, 4.59},
                     {"below-image", 3.6, 3.6}};
    const QRectF area(0, 0, ResultDrawing::width, ResultDrawing::height);
    const auto lineRect = [](const projector::drawing::ResultDimension& d) {
        return QRectF(d.from, d.to).normalized().adjusted(-1, -1, 1, 1);
    };
    for (const QString& view : ResultDrawing::resultViews()) {
        for (const auto& at : positions) {
            SCOPED_TRACE(view.toStdString() + " " + at.name);
            const ResultScene scene = ResultDrawing::scene(view, figures(at.low, at.high, -1.1, 1.1));
            std::vector<std::pair<const char*, QRectF>> parts{
                {"cabinet", scene.body}, {"lens", scene.barrel}, {"rod", scene.rod}, {"plate", scene.plate}};
            for (const auto& [name, rect] : parts) {
                EXPECT_TRUE(rect.isEmpty() || area.contains(rect)) << name;
            }
            // Hung (or stood) away from the surface, the cabinet is joined to it by the rod.
            const bool ceiling = scene.surfaceY < scene.body.center().y();
            const double nearFace = ceiling ? scene.body.top() : scene.body.bottom();
            if (std::abs(nearFace - scene.surfaceY) > 8) {
                ASSERT_FALSE(scene.rod.isEmpty());
                EXPECT_DOUBLE_EQ(ceiling ? scene.rod.bottom() : scene.rod.top(), nearFace);
                EXPECT_DOUBLE_EQ(ceiling ? scene.rod.top() : scene.rod.bottom(), scene.surfaceY);
                EXPECT_TRUE(scene.plate.intersects(scene.rod));
                EXPECT_GT(scene.rod.center().x(), scene.body.left());
                EXPECT_LT(scene.rod.center().x(), scene.body.right());
            }
            // A value box or caption covers no other figure's dimension line, nor the cabinet or its
            // lens.
            for (const ResultFieldPlace& place : scene.fields) {
                const QRectF text = place.caption.isEmpty() ? QRectF() : captionRect(place);
                for (const QRectF& rect : {place.box, text}) {
                    for (const auto& d : scene.dimensions) {
                        EXPECT_TRUE(d.field == place.name || !lineRect(d).intersects(rect))
                            << place.name.toStdString() << " covers " << d.field.toStdString();
                    }
                    for (const auto& [name, part] : parts) {
                        EXPECT_FALSE(part.intersects(rect)) << place.name.toStdString() << " covers " << name;
                    }
                }
            }
            if (!scene.frontInset) {
                continue;
            }
            EXPECT_TRUE(area.contains(scene.inset));
            for (const auto& [name, rect] : parts) {
                EXPECT_FALSE(rect.intersects(scene.inset)) << name;
            }
            for (const auto& d : scene.dimensions) {
                const bool own = d.field == QStringLiteral("centerOfImageToCenterOfLens");
                EXPECT_EQ(scene.inset.contains(lineRect(d)), own) << d.field.toStdString();
                EXPECT_TRUE(own || !lineRect(d).intersects(scene.inset)) << d.field.toStdString();
            }
            for (const ResultFieldPlace& place : scene.fields) {
                const bool own = place.name == QStringLiteral("centerOfImageToCenterOfLens");
                for (const QRectF& rect : {place.box, captionRect(place)}) {
                    if (own) {
                        EXPECT_TRUE(scene.inset.contains(rect)) << place.name.toStdString();
                    } else {
                        EXPECT_FALSE(rect.intersects(scene.inset)) << place.name.toStdString();
                    }
                }
            }
        }
    }
}

TEST(ResultDrawing, UnknownViewHasNoFields) {
    EXPECT_TRUE(ResultDrawing::places(QStringLiteral("option")).empty());
    EXPECT_TRUE(ResultDrawing::places(QStringLiteral("Result")).empty());
}

TEST(ResultView, LegendListsOnlyTheLabelsShown) {
    projector::process::ResultView view;
    projector::readout::ResultTexts texts;
    texts.pi = {"", "165 mm\n(6.5 inch)", "90 mm(3.54 inch)", "45 mm", "TYPE3", ""};
    view.setSimulatinoResult(texts);
    view.setView(projector::process::ResultView::optionView);
    QStringList numbers;
    for (const auto& row : view.legendRows()) {
        numbers << row.number;
    }
    EXPECT_EQ(numbers, QStringList({u"2"_s, u"3"_s, u"4"_s, QString()}));
}

TEST(ResultView, BadgesPointAtTheFeaturesTheirLabelsMeasure) {
    // A 500 x 200 x 400 mm cabinet with the lens in the middle of its front, drawn as the planner's
    // drawings are: twice the shown size, 8 pixels of margin, the cabinet across the width.
    projector::process::ResultView view;
    const double s = (301.0 - 16) / 500;
    QImage top(301, static_cast<int>(std::lround((400 + 45) * s + 16)), QImage::Format_ARGB32);
    QImage front(287, static_cast<int>(std::lround(200 * (287.0 - 16) / 500 + 16)), QImage::Format_ARGB32);
    EXPECT_FALSE(view.featurePoint(0).has_value());  // no drawing yet
    view.setDrawings(top, front);
    view.setCabinetFigures({500, 200, 400, 100, 165, 90, 45, 250});
    const QRectF frontSlot = view.frontDrawingRect();
    const QRectF topSlot = view.topDrawingRect();
    for (std::size_t label : {0u, 3u}) {  // 01 and 06 both measure to the lens centre
        const auto lens = view.featurePoint(label);
        ASSERT_TRUE(lens.has_value());
        EXPECT_NEAR(lens->x(), frontSlot.center().x(), 0.5);
        EXPECT_NEAR(lens->y(), frontSlot.center().y(), 1.0);
    }
    // 02 and 03 measure to the nearest mount hole: 90 mm toward the middle (here right of the centred
    // lens) and 165 - 45 mm behind the cabinet front, in the top view's scale.
    const double shown = topSlot.width() / 301;
    const auto hole = view.featurePoint(1);
    ASSERT_TRUE(hole.has_value());
    EXPECT_EQ(view.featurePoint(2), hole);
    EXPECT_NEAR(hole->x(), topSlot.left() + (8 + 340 * s) * shown, 0.01);
    EXPECT_NEAR(hole->y(), topSlot.top() + (8 + (400 - 120) * s) * shown, 0.01);
    // A figure that puts the lens beyond the cabinet points at nothing.
    view.setCabinetFigures({500, 200, 400, 100, 165, 90, 45, 900});
    EXPECT_FALSE(view.featurePoint(3).has_value());
}

TEST(ResultView, StartsOnTheResultViewAndAnUnknownNameFillsNothing) {
    projector::process::ResultView view;
    EXPECT_EQ(view.state(), u"result"_s);
    view.setSimulatinoResult({"1  m", "2  m", "3  m", "4  m", "5  m", {}, "", "302 x 96 x 240 mm"});
    view.setView(QStringLiteral("elsewhere"));
    EXPECT_EQ(view.state(), u"elsewhere"_s);
    for (const QLabel* label : view.findChildren<QLabel*>()) {
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
    }
}

// The result area paints itself afresh on every repaint, straight into the window. Wherever it
// sits in the window, and at a pixel ratio of 1 and 2, every pixel must be what the area painted on
// its own gives (the picture it once kept of itself): each installation view with figures to scale,
// with ranges, with a zoom range and schematic, and the option view with its drawings.
TEST(ResultView, PaintedInPlaceGivesThePixelsOfTheAreaOnItsOwn) {
    projector::process::ResultView view;
    projector::readout::ResultTexts texts;
    texts.ceilingToTopText = texts.ceilingToCenterOfImageText = texts.ceilingToCenterOfLensText = "1 m";
    texts.projectionDistanceText = texts.CenterToCenterText = texts.centerDistanceText = "2 m";
    texts.pi = {"100 mm", "165 mm", "90 mm", "45 mm", "TYPE3", "250 mm"};
    view.setSimulatinoResult(texts);
    // Drawings with soft edges and every shade, so smoothing shows in the pixels.
    QImage top(301, 293, QImage::Format_ARGB32);
    QImage front(287, 120, QImage::Format_ARGB32);
    for (QImage* image : {&top, &front}) {
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                image->setPixel(x, y, qRgba((x * 7) % 256, (y * 5) % 256, (x * y) % 256, (x + y) % 256));
            }
        }
    }
    view.setDrawings(top, front);
    view.setCabinetFigures({500, 200, 400, 100, 165, 90, 45, 250});
    view.setLabelPositions({QPointF(180, 60), QPointF(180, 110), QPointF(180, 160), QPointF(180, 250)});

    ResultFigures zoom = figures(2.25, 2.25);
    zoom.distanceLow = 6;
    zoom.distanceHigh = 9;
    const std::vector<ResultFigures> figureSets{figures(2.25, 2.25), figures(1.0, 2.0, -1.1, 1.1), zoom,
                                                figures(ResultFigures::none, ResultFigures::none)};
    QStringList views = ResultDrawing::resultViews();
    views << projector::process::ResultView::optionView;
    const auto paint = [&view](int ratio, QSize size, QPoint at) {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        view.render(&image, at, QRegion(), {});
        return image;
    };
    for (const QString& name : views) {
        for (std::size_t set = 0; set < figureSets.size(); ++set) {
            view.setFigures(figureSets[set]);
            view.setView(name);
            for (int ratio : {1, 2}) {
                const QImage alone = paint(ratio, view.size(), QPoint());
                // Where the result screen puts the area, and places a pixel either way.
                for (const QPoint at : {QPoint(244, 82), QPoint(1, 0), QPoint(37, 5)}) {
                    SCOPED_TRACE(QStringLiteral("%1, figures %2, ratio %3, at %4, %5")
                                     .arg(name)
                                     .arg(set)
                                     .arg(ratio)
                                     .arg(at.x())
                                     .arg(at.y())
                                     .toStdString());
                    const QImage inWindow = paint(ratio, view.size() + QSize(at.x(), at.y()), at);
                    EXPECT_TRUE(inWindow.copy(QRect(at * ratio, view.size() * ratio)) == alone);
                }
            }
            if (name == projector::process::ResultView::optionView) {
                break;  // the option view does not draw the figures
            }
        }
    }
}

// The cabinet's size text is read by hand; it must take exactly the texts, and give exactly the
// figures, that the pattern it stands for does.
TEST(ResultView, CabinetSizeReadsWhatThePatternReads) {
    const QRegularExpression pattern(
        u"^\\s*([0-9.]+)\\s*[xX]\\s*([0-9.]+)\\s*[xX]\\s*([0-9.]+)\\s*(mm)?\\s*$"_s);
    const QString texts[] = {
        u"500 x 200 x 400"_s,
        u"500x200x400mm"_s,
        u" 12.5 X 3 x .7 mm \n"_s,
        u"\t1x2x3\r\n"_s,
        u"1.2.3 x 4 x 5"_s,
        u"..x.x."_s,
        u"1 x 2 x 3 m"_s,
        u"1 x 2 x 3 mmm"_s,
        u"1 x 2"_s,
        u"1 x 2 x"_s,
        u"x 1 x 2 x 3"_s,
        u"1 x 2 x 3 x 4"_s,
        u"1 * 2 * 3"_s,
        u"1 x -2 x 3"_s,
        u"1\u00a0x 2 x 3"_s,
        u"\u0661 x 2 x 3"_s,
        u"1 x 2 x 3 MM"_s,
        u""_s,
        u"  "_s,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QRegularExpressionMatch match = pattern.match(text);
        projector::drawing::CabinetFigures read{-1, -1, -1};
        ASSERT_EQ(projector::drawing::readCabinetSize(text, read), match.hasMatch());
        if (match.hasMatch()) {
            EXPECT_EQ(read.width, match.captured(1).toDouble());
            EXPECT_EQ(read.height, match.captured(2).toDouble());
            EXPECT_EQ(read.depth, match.captured(3).toDouble());
        } else {
            EXPECT_EQ(read.width, -1);
        }
    }
}

}  // namespace
