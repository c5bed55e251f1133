#include "projector/process/basic/InputBasicData2.h"

#include <QPainter>

#include "Main.h"
#include "projector/component/Roulette.h"
#include "projector/process/basic/DimensionButton.h"
#include "projector/process/basic/TypeSelect.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {
constexpr QPoint imagePickerAt{40, 92};
constexpr QPoint typeSelectAt{300, 92};
}  // namespace

InputBasicData2::InputBasicData2(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(ui::theme::windowWidth, ui::theme::windowHeight);
    m_typeSelect = new process::TypeSelect(m_main, this);
    m_typeSelect->move(typeSelectAt);
    m_dimensionButton = new process::DimensionButton(m_main, this);
    m_dimensionButton->move(typeSelectAt.x(), 300);

    m_imageAspectPicker = new component::Roulette(QStringLiteral("aspect"), 180, 225, 5, this);
    m_imageAspectPicker->setObjectName(QStringLiteral("imageAspectPicker"));
    m_imageAspectPicker->setAccessibleName(QStringLiteral("Image aspect"));
    m_imageAspectPicker->move(imagePickerAt.x(), imagePickerAt.y());
    connect(m_imageAspectPicker, &component::Roulette::selected, this, &InputBasicData2::imageAspectSelected);
    m_imageAspectPicker->init(m_main.imageAspectXML(), m_main.selectedImageAspectIndex());
}

void InputBasicData2::imageAspectSelected(const component::RouletteEvent& event) {
    std::string aspect;
    for (const auto& entry : m_main.imageAspectXML()) {
        if (entry.id() == event.id()) {
            aspect = entry.text("aspect");
            break;
        }
    }
    m_main.setImageAspect(aspect);
    m_main.setSelectedImageAspectIndex(event.index());
    // The short-throw cabinets project in the screen's own aspect.
    if (m_main.readout().variant().isShortThrow()) {
        m_main.setSelectedImageAspectIndex(0);
        m_main.setImageAspect(m_main.screenAspect());
    }
    const bool same = m_main.screenAspect() == m_main.imageAspect();
    // Every image aspect choice resets the fit.
    m_typeSelect->setSelectedType(same ? "1" : "2");
    m_typeSelect->setAspect(same ? "same" : "different");
    m_main.initScreen();
}

void InputBasicData2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(ui::theme::inkSoft);
    p.setFont(ui::theme::font(ui::theme::smallSize, true));
    p.drawText(QRectF(imagePickerAt.x(), 64, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("IMAGE ASPECT"));
    p.drawText(QRectF(typeSelectAt.x(), 64, 300, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("IMAGE FIT"));
}

}  // namespace projector::process
