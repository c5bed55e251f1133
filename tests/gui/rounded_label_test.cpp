// A rounded label paints, and asks for, exactly what a label with the equivalent style sheet does.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ground_render.h"
#include "projector/ui/RoundedLabel.h"
#include "projector/ui/Theme.h"

namespace {

using namespace projector::ui;

using ground_render::rendered;

// The style sheet below uses only the top and the left padding, so a case must have equal top and
// bottom and equal left and right.
struct LabelCase {
    const char* name;
    QString text;
    int radius;
    QMargins padding;
    Qt::Alignment alignment;
    QSize size;  // empty: the label's own size
};

// In the last case two corners of radius 9 need 18 pixels but the label is 17 high, so it tests
// how the radius is cut down.
const LabelCase labelCases[] = {
    {"note-at-its-own-size", QStringLiteral("This model has keystone correction."), 9, QMargins(10, 2, 10, 2),
     Qt::AlignLeft | Qt::AlignVCenter, QSize()},
    {"text-to-the-right", QStringLiteral("1.5 m"), 9, QMargins(10, 2, 10, 2),
     Qt::AlignRight | Qt::AlignVCenter, QSize(120, 20)},
    {"centred-notice", QStringLiteral("The catalogue cannot be read"), 6, QMargins(12, 2, 12, 2),
     Qt::AlignCenter, QSize(400, 30)},
    {"corners-too-large-for-the-field", QStringLiteral("Short"), 9, QMargins(10, 2, 10, 2),
     Qt::AlignLeft | Qt::AlignVCenter, QSize(60, 17)},
};

TEST(RoundedLabel, LooksAndMeasuresAsTheStyleSheetItReplaces) {
    const QFont font = theme::font(theme::smallSize);
    for (const LabelCase& c : labelCases) {
        QLabel sheet(c.text);
        sheet.setFont(font);
        sheet.setAlignment(c.alignment);
        // The two colours fill %1 and %2 in one call; each later arg() takes the lowest number
        // left, so radius, top and left must keep this order.
        sheet.setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px;"
                                           " padding: %4px %5px; }")
                                .arg(theme::accentSoft.name(), theme::ink.name())
                                .arg(c.radius)
                                .arg(c.padding.top())
                                .arg(c.padding.left()));
        // Qt applies a style sheet lazily, so it is settled here before anything is measured.
        sheet.ensurePolished();
        RoundedLabel painted(c.text, theme::accentSoft, theme::ink, c.radius, c.padding, nullptr);
        painted.setFont(font);
        painted.setAlignment(c.alignment);

        EXPECT_EQ(painted.sizeHint(), sheet.sizeHint()) << c.name;
        EXPECT_EQ(painted.minimumSizeHint(), sheet.minimumSizeHint()) << c.name;
        // A default QSize counts as empty and gives way to the sheet's hint; both labels then get
        // the same size.
        const QSize size = c.size.isEmpty() ? sheet.sizeHint() : c.size;
        sheet.resize(size);
        painted.resize(size);
        // The second ratio draws the curves with finer steps, where a small difference in the
        // corners can show.
        for (const qreal ratio : {1.0, 2.0}) {
            EXPECT_EQ(rendered(painted, ratio), rendered(sheet, ratio)) << c.name << " at " << ratio;
        }
    }
}

}  // namespace
