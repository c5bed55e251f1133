// A distance row repainted in part (beneath a shift cell a key rewrote, or a strip of its picture)
// paints exactly what painting the whole row does there.
#include <gtest/gtest.h>

#include <QImage>

#include "distance_fixture.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/ui/TableCell.h"
#include "projector/ui/Theme.h"

namespace projector::testing {
namespace {

QImage renderedPart(QWidget& row, const QRegion& part, qreal ratio) {
    QImage picture(row.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(ui::theme::panel);
    // The row's own painting: its shade, its rule and its picture.
    row.render(&picture, part.boundingRect().topLeft(), part, QWidget::RenderFlags());
    return picture;
}

TEST(DistanceRowRepaint, APartOfTheRowPaintsWhatTheWholeRowPaintsThere) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 1));
    auto screen = f.open<process::ProjectionDistance>("Projection Distance");
    auto* distance = static_cast<process::ProjectionDistance*>(screen.get());
    process::ProjectionDistanceTableItem* row = distance->table()->item(0);
    ASSERT_NE(row, nullptr);
    const auto& columns = process::ProjectionDistanceTableItem::standardColumns;
    const QRect parts[] = {
        QRect(columns.verticalX, 0, columns.verticalWidth, row->height()),  // beneath a rewritten shift cell
        QRect(12, 0, 180, 30),                                              // a strip of the picture
        QRect(190, 0, 30, row->height()),                                   // across the picture's edge
    };
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage whole = renderedPart(*row, QRegion(row->rect()), ratio);
        for (const QRect& part : parts) {
            const QImage drawn = renderedPart(*row, QRegion(part), ratio);
            const QRect pixels(part.topLeft() * ratio, part.size() * ratio);
            EXPECT_EQ(drawn.copy(pixels), whole.copy(pixels)) << "part at " << part.x() << " at " << ratio;
        }
    }
}

// The row with its cells, on `ground`.
QImage rendered(QWidget& row, qreal ratio, const QColor& ground) {
    QImage picture(row.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    row.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// The cells paint the row's ground and rule beneath them and are opaque, so that the row, the
// table and the window beneath a rewritten cell are not painted again: what they paint on a ground
// of any colour is exactly what a transparent cell over its row paints on the table's panel.
TEST(DistanceRowRepaint, CellsPaintTheRowBeneathThemAsTheRowDoes) {
    const struct {
        const char* distance;
        const char* vertical;
        bool serves;
    } rows[] = {{"2345.6", "-120.5 - 98.0", true}, {"NA", "NA", false}};
    const auto& columns = process::ProjectionDistanceTableItem::standardColumns;
    const QRect cells(columns.lensX, 0, columns.horizontalX + columns.horizontalWidth - columns.lensX, 30);
    for (const auto& r : rows) {
        process::ProjectionDistanceTableItem row({}, r.distance, "Standard zoom lens", r.vertical, "0.0",
                                                 r.serves);
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage opaque = rendered(row, ratio, Qt::red);
            for (auto* cell : row.findChildren<ui::TableCell*>()) {
                cell->setPaintsRow(false);
            }
            const QImage beneath = rendered(row, ratio, ui::theme::panel);
            for (auto* cell : row.findChildren<ui::TableCell*>()) {
                cell->setPaintsRow(true);
            }
            const QRect pixels(cells.topLeft() * ratio, cells.size() * ratio);
            EXPECT_EQ(opaque.copy(pixels), beneath.copy(pixels)) << r.distance << " at " << ratio;
        }
    }
}

}  // namespace
}  // namespace projector::testing
