/*
 * Lays one row out as seven child labels at fixed positions and paints the background and dividers
 * beneath them. Labels and dividers are placed from the same width constants, so changing one
 * moves both together.
 */
#include "projector/process/basic/DimentionTableItem.h"

#include <QPainter>

#include "projector/theme/Theme.h"

namespace projector::process {

DimentionTableItem::DimentionTableItem(const QString& label, const QColor& background,
                                       const readout::DimensionRowTexts& texts, QWidget* parent)
    : QWidget(parent), m_background(background) {
    resize(rowWidth, rowHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption starts 16 in and is 16 narrower, so it still ends at the first divider. Its bold
    // font replaces the regular one addField has just set.
    addField("labelText", label, 16, labelWidth - 16, Qt::AlignLeft | Qt::AlignVCenter)
        ->setFont(theme::font(theme::bodySize, true));
    const char* names[6] = {"screenInchText", "screenMeterText", "screenFeetText",
                            "imageInchText",  "imageMeterText",  "imageFeetText"};
    for (int i = 0; i < 6; ++i) {
        const std::string& text =
            i < 3 ? texts.screen[static_cast<std::size_t>(i)] : texts.image[static_cast<std::size_t>(i - 3)];
        // The first three columns are the screen's and the last three the image's. Column 3 starts
        // at 154 + 3 * 110 = 484, and column 5 ends at 814, exactly the row width.
        addField(names[i], QString::fromStdString(text), labelWidth + i * valueWidth, valueWidth,
                 Qt::AlignCenter);
    }
}

QLabel* DimentionTableItem::addField(const char* name, const QString& text, int x, int width,
                                     Qt::Alignment alignment) {
    auto* field = new QLabel(text, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(alignment);
    field->setFont(theme::font(theme::bodySize));
    QPalette pal = field->palette();
    pal.setColor(QPalette::WindowText, theme::ink);
    field->setPalette(pal);
    field->setGeometry(x, 0, width, rowHeight);
    return field;
}

void DimentionTableItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_background);
    // Thin dividers between the label, the screen group and the image group.
    p.setPen(QPen(theme::rowOutline, 1));
    for (int x : {labelWidth, labelWidth + 3 * valueWidth}) {
        p.drawLine(x, 8, x, rowHeight - 8);
    }
}

}  // namespace projector::process
