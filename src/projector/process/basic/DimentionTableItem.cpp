#include "projector/process/basic/DimentionTableItem.h"

#include <QPainter>

#include "projector/sim/NumberText.h"
#include "projector/ui/Theme.h"

namespace projector::process {

DimentionTableItem::DimentionTableItem(const QString& label, const QColor& background, double screenInch,
                                       double screenMeter, double screenFeet, double imageInch,
                                       double imageMeter, double imageFeet, QWidget* parent)
    : QWidget(parent), m_background(background) {
    resize(rowWidth, rowHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    addField("labelText", label, 16, labelWidth - 16, Qt::AlignLeft | Qt::AlignVCenter)
        ->setFont(ui::theme::font(ui::theme::bodySize, true));
    const char* names[6] = {"screenInchText", "screenMeterText", "screenFeetText",
                            "imageInchText",  "imageMeterText",  "imageFeetText"};
    const double values[6] = {screenInch, screenMeter, screenFeet, imageInch, imageMeter, imageFeet};
    const char* units[3] = {" inch", " m", " feet"};
    for (int i = 0; i < 6; ++i) {
        addField(names[i], valueText(values[i], units[i % 3]), labelWidth + i * valueWidth, valueWidth,
                 Qt::AlignCenter);
    }
}

QString DimentionTableItem::valueText(double value, const char* unitText) {
    return QString::fromStdString(sim::numberText(value)) + QString::fromLatin1(unitText);
}

QLabel* DimentionTableItem::addField(const char* name, const QString& text, int x, int width,
                                     Qt::Alignment alignment) {
    auto* field = new QLabel(text, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(alignment);
    field->setFont(ui::theme::font(ui::theme::bodySize));
    QPalette pal = field->palette();
    pal.setColor(QPalette::WindowText, ui::theme::ink);
    field->setPalette(pal);
    field->setGeometry(x, 0, width, rowHeight);
    return field;
}

void DimentionTableItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_background);
    // Thin dividers between the label, the screen group and the image group.
    p.setPen(QPen(ui::theme::rowOutline, 1));
    for (int x : {labelWidth, labelWidth + 3 * valueWidth}) {
        p.drawLine(x, 8, x, rowHeight - 8);
    }
}

}  // namespace projector::process
