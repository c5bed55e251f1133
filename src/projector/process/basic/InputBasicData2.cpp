/*
 * Places the image aspect picker on the left and the fit selector above the dimension button on
 * the right, all working on the same Main. A pick travels from the picker to Main and then back to
 * the fit selector. Only the captions are painted here; the rest is child widgets.
 */
#include "projector/process/basic/InputBasicData2.h"

#include <QPainter>

#include "Main.h"
#include "projector/component/Roulette.h"
#include "projector/process/basic/DimensionButton.h"
#include "projector/process/basic/TypeSelect.h"
#include "projector/theme/Theme.h"

namespace projector::process {

namespace {
// These corners place the widgets and also give the captions their x, so a caption follows its
// widget sideways.
constexpr QPoint imagePickerAt{40, 92};
constexpr QPoint typeSelectAt{300, 92};
}  // namespace

InputBasicData2::InputBasicData2(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(theme::windowWidth, theme::windowHeight);
    m_typeSelect = new process::TypeSelect(m_main, this);
    m_typeSelect->move(typeSelectAt);
    m_dimensionButton = new process::DimensionButton(m_main, this);
    m_dimensionButton->move(typeSelectAt.x(), 300);

    m_imageAspectPicker = new component::Roulette(QStringLiteral("aspect"), 180, 225, 5, this);
    m_imageAspectPicker->setObjectName(QStringLiteral("imageAspectPicker"));
    m_imageAspectPicker->setAccessibleName(QStringLiteral("Image aspect"));
    m_imageAspectPicker->move(imagePickerAt.x(), imagePickerAt.y());
    // The picker is filled before its signal is connected, so filling it cannot reach Main as a
    // pick.
    m_imageAspectPicker->init(m_main.imageAspectXML(), m_main.selectedImageAspectIndex());
    connect(m_imageAspectPicker, &component::Roulette::selected, this,
            [this](const component::RouletteEvent& event) {
                // Main must take the pick first, because that resets the fit; showFit called
                // earlier would still show the previous one.
                m_main.chooseImageAspect(event.index());
                m_typeSelect->showFit();
            });
}

void InputBasicData2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(theme::inkSoft);
    p.setFont(theme::font(theme::smallSize, true));
    p.drawText(QRectF(imagePickerAt.x(), 64, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("IMAGE ASPECT"));
    p.drawText(QRectF(typeSelectAt.x(), 64, 300, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("IMAGE FIT"));
}

}  // namespace projector::process
