// The installation drawings: every value box and caption of a view stays inside the result area and
// clear of the others, and each box is wide enough for the longest value it can be given.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

#include "projector/process/result/ResultDrawing.h"
#include "projector/process/result/ResultView.h"
#include "projector/ui/Theme.h"

using namespace Qt::StringLiterals;

namespace {

using projector::ui::ResultDrawing;
using projector::ui::ResultFieldPlace;

// The caption as painted: 11 px type, starting just left of the box, on the line above it.
QRectF captionRect(const ResultFieldPlace& place) {
    const QFontMetricsF fm(projector::ui::theme::font(11));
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
    const QFontMetricsF fm(projector::ui::theme::font(13));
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

TEST(ResultDrawing, UnknownViewHasNoFields) {
    EXPECT_TRUE(ResultDrawing::places(QStringLiteral("option")).empty());
    EXPECT_TRUE(ResultDrawing::places(QStringLiteral("Result")).empty());
}

TEST(ResultView, StartsOnTheResultViewAndAnUnknownNameFillsNothing) {
    projector::ui::ResultView view;
    EXPECT_EQ(view.state(), u"result"_s);
    view.setSimulatinoResult({"1  m", "2  m", "3  m", "4  m", "5  m", {}, "", "302 x 96 x 240 mm"});
    view.setView(QStringLiteral("elsewhere"));
    EXPECT_EQ(view.state(), u"elsewhere"_s);
    for (const QLabel* label : view.findChildren<QLabel*>()) {
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
    }
}

}  // namespace
