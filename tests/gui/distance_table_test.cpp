// The two lens tables: their frame, and scrolling by dragging once there are more than eight rows.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtTest/QTest>
#include <cmath>
#include <vector>

#include "case_names.h"
#include "distance_fixture.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/process/shift/AvailableShiftRangeTabelItem.h"
#include "projector/process/shift/EnterDistanceFromCeiling.h"
#include "projector/ui/ScrollingRowList.h"
#include "projector/ui/TableCell.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Theme.h"

using namespace Qt::StringLiterals;

namespace projector::testing {
namespace {

struct SizeCase {
    const char* name;
    int index;  // ceiling model
    int rows;
    int frameHeight;
    bool scrolls;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

const SizeCase sizeCases[] = {
    {"seven-lenses", 1, 7, 212, false},
    {"eight-lenses", 2, 8, 242, false},
    {"nine-lenses-scroll", 3, 9, 242, true},
};

// Both screens build their table and frame by the same rule.
std::unique_ptr<QWidget> openScreen(DistanceFixture& f, bool panel) {
    if (panel) {
        return f.open<process::EnterDistanceFromCeiling>("Fixed Vertical");
    }
    return f.open<process::ProjectionDistance>("Projection Distance");
}

class LensTableSizeTest : public ::testing::TestWithParam<std::tuple<SizeCase, bool>> {};

TEST_P(LensTableSizeTest, FrameClipAndScrollBarFollowTheLensCount) {
    const auto& [c, panel] = GetParam();
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", c.index));
    auto screen = openScreen(f, panel);
    auto* table = part<ui::ScrollingRowList>(screen.get(), u"table"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), c.rows);
    EXPECT_EQ(part(screen.get(), u"tableFrame"_s)->height(), c.frameHeight);
    EXPECT_EQ(table->height(), std::min(c.rows, 8) * 30);
    EXPECT_EQ(part(screen.get(), QStringLiteral("table/%1").arg(c.rows - 1))->y(), 30 * (c.rows - 1));
    EXPECT_EQ(part(screen.get(), u"table/scrollBar"_s)->isVisible(), c.scrolls);
    EXPECT_EQ(part(screen.get(), u"table/slider"_s)->isVisible(), c.scrolls);
    if (c.scrolls) {
        EXPECT_EQ(table->dragMinimum(), 240 - 30 * c.rows);
        EXPECT_NEAR(part(screen.get(), u"table/slider"_s)->height(), table->baseHeight() * 8.0 / 9.0, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LensTableSizeTest,
                         ::testing::Combine(::testing::ValuesIn(sizeCases), ::testing::Bool()),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_panel" : "_distance");
                         });

class LensTableDragTest : public ::testing::TestWithParam<bool> {};

TEST_P(LensTableDragTest, DraggingMovesTheRowsWithinTheirRangeAndTheThumbFollows) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 3));
    auto screen = openScreen(f, GetParam());
    auto* table = part<ui::ScrollingRowList>(screen.get(), u"table"_s);
    QWidget* thumb = part(screen.get(), u"table/slider"_s);
    const int thumbTop = thumb->y();
    EXPECT_EQ(thumbTop, table->baseY());

    // A press on a row drags the whole block; it stops at the last row.
    const QPoint start(300, 100);
    QTest::mousePress(table, Qt::LeftButton, {}, start);
    EXPECT_TRUE(table->isDragging());
    QTest::mouseMove(table, start + QPoint(0, -12));
    EXPECT_EQ(table->rowsY(), -12);
    QTest::mouseMove(table, start + QPoint(0, -100));
    EXPECT_EQ(table->rowsY(), -30);
    EXPECT_EQ(part(screen.get(), u"table/0"_s)->y(), -30);
    // The thumb moves on the frame ticks while the drag lasts.
    const int bottom = table->baseY() + table->baseHeight() - thumb->height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thumb->y() == bottom; }, 2000));
    QTest::mouseRelease(table, Qt::LeftButton, {}, start + QPoint(0, -100));
    EXPECT_FALSE(table->isDragging());

    // After the release the rows stay put; a new drag can bring them back, but not past the top.
    QTest::mouseMove(table, start + QPoint(0, 80));
    EXPECT_EQ(table->rowsY(), -30);
    QTest::mousePress(table, Qt::LeftButton, {}, start);
    QTest::mouseMove(table, start + QPoint(0, 200));
    QTest::mouseRelease(table, Qt::LeftButton, {}, start + QPoint(0, 200));
    EXPECT_EQ(table->rowsY(), 0);
    EXPECT_EQ(thumb->y(), thumbTop);
}

TEST_P(LensTableDragTest, EightRowsDoNotMove) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 2));
    auto screen = openScreen(f, GetParam());
    auto* table = part<ui::ScrollingRowList>(screen.get(), u"table"_s);
    QTest::mousePress(table, Qt::LeftButton, {}, QPoint(300, 100));
    QTest::mouseMove(table, QPoint(300, 20));
    QTest::mouseRelease(table, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_FALSE(table->isDragging());
    EXPECT_EQ(table->rowsY(), 0);
    EXPECT_EQ(part(screen.get(), u"table/0"_s)->y(), 0);
}

// The longest lens name of the shipped range, and wide read-outs of each column.
const std::string longestLens = "ZRNL-6010 Standard Zoom Lens";
const std::string wideRange = "-15.45 to 21.48";

// The cells of a row sit side by side inside the row, clear of the scroll track at its right edge,
// and the longest lens name and wide ranges are drawn whole.
void expectCellsFit(const QWidget* row, const QStringList& cells) {
    int right = -1;
    for (const QString& name : cells) {
        SCOPED_TRACE(name.toStdString());
        const auto* cell = part<ui::TableCell>(row, name);
        ASSERT_NE(cell, nullptr);
        EXPECT_GE(cell->x(), right);
        right = cell->geometry().right() + 1;
        EXPECT_FALSE(cell->isElided()) << cell->text().toStdString();
    }
    EXPECT_LE(right, ui::ScrollingRowList::rowWidth - 14);
}

TEST(LensTableLookTest, TheLongestLensNameAndWideRangesFitTheirCells) {
    using Item = process::ProjectionDistanceTableItem;
    for (const auto* columns : {&Item::standardColumns, &Item::rearSurfaceColumns}) {
        Item row(nullptr, wideRange, columns == &Item::standardColumns ? longestLens : "ZRN-HL1 Mirror Lens",
                 wideRange, wideRange, true, *columns);
        expectCellsFit(&row, {u"lens"_s, u"distance"_s, u"verticalShift"_s, u"horizontalShift"_s});
    }
    process::AvailableShiftRangeTabelItem row(longestLens, wideRange, wideRange, wideRange, true);
    expectCellsFit(&row, {u"lens"_s, u"distance"_s, u"fixedValue"_s, u"availableValue"_s});
}

TEST(LensTableLookTest, ACellStepsItsTypeDownBeforeItElidesAndKeepsItsWholeText) {
    QWidget row;
    ui::TableCell cell(&row);
    cell.setFont(ui::theme::font(15, true));
    cell.resize(200, 30);

    cell.setText(QStringLiteral("short"));
    EXPECT_EQ(cell.fittedFont().pixelSize(), 15);

    cell.setText(QString::fromStdString(longestLens));
    const int fitted = cell.fittedFont().pixelSize();
    EXPECT_LT(fitted, 15);
    EXPECT_GE(fitted, ui::TableCell::minimumPixelSize);
    EXPECT_FALSE(cell.isElided());

    const QString tooLong = QString::fromStdString(longestLens + " with its adapter and extension tube");
    cell.setText(tooLong);
    EXPECT_EQ(cell.fittedFont().pixelSize(), ui::TableCell::minimumPixelSize);
    EXPECT_TRUE(cell.isElided());
    EXPECT_EQ(cell.text(), tooLong);
}

// Draws a cell's text the plain way: measured in the cell's type, stepped down a pixel at a time
// until it fits, elided if even the smallest type is too wide, with QPainter::drawText in the
// padded box.
class DrawnTextCell : public QWidget {
  public:
    DrawnTextCell(const ui::TableCell& cell, QWidget* parent) : QWidget(parent), m_cell(cell) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect box = rect().adjusted(ui::TableCell::padding, 0, -ui::TableCell::padding, 0);
        QFont font = m_cell.font();
        double width = QFontMetricsF(font).horizontalAdvance(m_cell.text());
        while (font.pixelSize() > ui::TableCell::minimumPixelSize && width > box.width()) {
            font.setPixelSize(font.pixelSize() - 1);
            width = QFontMetricsF(font).horizontalAdvance(m_cell.text());
        }
        EXPECT_EQ(m_cell.fittedFont().pixelSize(), font.pixelSize());
        p.setFont(font);
        p.setPen(m_cell.palette().color(QPalette::WindowText));
        const QString shown = width > box.width()
                                  ? QFontMetrics(font).elidedText(m_cell.text(), Qt::ElideRight, box.width())
                                  : m_cell.text();
        EXPECT_EQ(m_cell.isElided(), shown != m_cell.text());
        p.drawText(box, static_cast<int>(m_cell.alignment()), shown);
    }

  private:
    const ui::TableCell& m_cell;
};

QImage rendered(QWidget& widget, qreal ratio, const QColor& ground = ui::theme::panel) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The cell keeps its fitted type and shaped line between paints: whatever it was last given (text,
// type, width, alignment), it must step down, elide and draw exactly as measuring and drawing the
// text afresh does. The same holds when the cell is told the colour beneath it and copies its text
// from a kept picture on that colour, as a picker's rows do, whatever colour came before, and for a
// new cell that takes its fit from what the first one measured.
TEST(LensTableLookTest, ACellDrawsTheSamePixelsAsDrawingItsTextDirectly) {
    struct Case {
        const char* text;
        int width;
        int pixelSize;
        Qt::Alignment alignment;
    };
    std::vector<Case> cases = {
        {"3.45", 124, 16, Qt::AlignCenter},
        {"-15.45 to 21.48", 123, 16, Qt::AlignCenter},
        {"ZRNL-6010 Standard Zoom Lens", 236, 16, Qt::AlignCenter},
        {"ZRNL-6010 Standard Zoom Lens", 180, 16, Qt::AlignCenter},                   // stepped down
        {"ZRNL-6010 Standard Zoom Lens with its adapter", 120, 16, Qt::AlignCenter},  // elided
        {"NA ", 113, 15, Qt::AlignCenter},
        {"12.3", 90, 15, Qt::AlignLeft | Qt::AlignVCenter},
        {"12.3 m", 91, 17, Qt::AlignRight | Qt::AlignBottom},
        {"", 100, 16, Qt::AlignCenter},
    };
    // A kerned text in every width from roomy to elided: the fit must fall where measuring falls.
    for (int width = 40; width <= 110; ++width) {
        cases.push_back({"AVAWATo Ty.", width, 16, Qt::AlignCenter});
    }
    QWidget row;
    ui::TableCell cell(&row);
    QPalette ink = cell.palette();
    ink.setColor(QPalette::WindowText, ui::theme::ink);
    cell.setPalette(ink);
    DrawnTextCell plain(cell, &row);
    // The colour beneath and the ink, each pair after one that differs in only one of them.
    const std::pair<QColor, QColor> looks[] = {{QColor(), ui::theme::ink},
                                               {ui::theme::panel, ui::theme::ink},
                                               {ui::theme::panel, ui::theme::accent},
                                               {ui::theme::accentSoft, ui::theme::accent}};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const auto& [ground, inkColour] : looks) {
            cell.setGround(ground, QMargins(1, 1, 1, 1));
            ink.setColor(QPalette::WindowText, inkColour);
            cell.setPalette(ink);
            const QColor beneath = ground.isValid() ? ground : ui::theme::panel;
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width) + " at " +
                             std::to_string(ratio) + " on " + beneath.name().toStdString());
                cell.setText(QString::fromUtf8(c.text));
                cell.setFont(ui::theme::font(c.pixelSize, c.pixelSize == 16));
                cell.setAlignment(c.alignment);
                cell.resize(c.width, 30);
                plain.resize(cell.size());
                const QImage drawn = rendered(cell, ratio, beneath);
                EXPECT_TRUE(drawn == rendered(plain, ratio, beneath));
                ui::TableCell fresh(&row);
                fresh.setPalette(ink);
                fresh.setGround(ground, QMargins(1, 1, 1, 1));
                fresh.setText(cell.text());
                fresh.setFont(cell.font());
                fresh.setAlignment(c.alignment);
                fresh.resize(cell.size());
                EXPECT_TRUE(rendered(fresh, ratio, beneath) == drawn);
                EXPECT_EQ(fresh.isElided(), cell.isElided());
                EXPECT_EQ(fresh.fittedFont(), cell.fittedFont());
                QImage blank(drawn.size(), drawn.format());
                blank.fill(beneath);
                EXPECT_EQ(drawn == blank, *c.text == 0);
            }
        }
    }
}

// A heading told the ground beneath it copies its text from a kept picture: it must show exactly
// what the label paints by itself, for a wrapped text, a text broken by hand in a smaller type and
// one that needs two lines, and again when a second heading copies the first one's picture.
TEST(LensTableLookTest, AHeadingOnItsGroundDrawsAsTheLabelDoes) {
    struct Case {
        const char* text;
        QRect geometry;
        bool smaller;
    };
    const Case cases[] = {
        {"Lens", QRect(0, 0, 236, 32), false},
        {"Horizontal lens shift", QRect(0, 0, 90, 32), false},
        {"Distance between projection image \nand rear surface of projector", QRect(0, 0, 200, 32), true},
    };
    QWidget screen;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(ratio));
            const QString text = QString::fromUtf8(c.text);
            QLabel* plain = ui::makeColumnHeading(text, c.geometry, &screen);
            QLabel* first = ui::makeColumnHeading(text, c.geometry, &screen, ui::theme::ground);
            QLabel* second = ui::makeColumnHeading(text, c.geometry, &screen, ui::theme::ground);
            for (QLabel* heading : {plain, first, second}) {
                if (c.smaller) {
                    heading->setWordWrap(false);
                    heading->setFont(ui::theme::font(ui::theme::smallSize - 1, true));
                }
            }
            const QImage expected = rendered(*plain, ratio, ui::theme::ground);
            QImage blank(expected.size(), expected.format());
            blank.fill(ui::theme::ground);
            EXPECT_FALSE(expected == blank);
            EXPECT_TRUE(rendered(*first, ratio, ui::theme::ground) == expected);
            EXPECT_TRUE(rendered(*second, ratio, ui::theme::ground) == expected);
        }
    }
}

// The frames share the pictures of their outline band between sizes: a frame of a size seen before,
// or after two others, must show its own outline, never a picture kept for another size.
TEST(LensTableLookTest, AFrameShowsItsOwnOutlineWhateverSizesCameBefore) {
    QWidget screen;
    ui::TableFrame frame(&screen);
    {
        // The pictures are drawn at the screen's own pixel ratio.
        const qreal ratio = frame.devicePixelRatioF();
        for (const QSize size : {QSize(822, 242), QSize(822, 32), QSize(822, 242), QSize(400, 92),
                                 QSize(822, 32), QSize(822, 242)}) {
            SCOPED_TRACE(std::to_string(size.height()) + " high at " + std::to_string(ratio));
            frame.resize(size);
            QImage drawn(size * ratio, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(ui::theme::ground);
            QImage plain = drawn;
            frame.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            QPainter p(&plain);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(ui::theme::panelEdge, 1));
            p.setBrush(ui::theme::panel);
            p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            p.end();
            EXPECT_TRUE(drawn == plain);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LensTableDragTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "panel" : "distance"); });

}  // namespace
}  // namespace projector::testing
