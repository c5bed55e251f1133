/*
 * Draws the three fit choices and keeps their looks in step with two facts: the fit code and
 * whether screen and image aspects match. showFit reads both from Main, and setAspect then gives
 * each button its look. A click on "2" or "3" goes through setSelectedType, which writes the code
 * to Main before markFit swaps the looks of that pair. Button names end in their fit code, and
 * both the drawing and the click handler read it from there.
 */
#include "projector/process/basic/TypeSelect.h"

#include <QPainter>

#include "Main.h"
#include "projector/readout/Captions.h"

namespace projector::process {

namespace {

constexpr int buttonWidth = 150;
constexpr int buttonHeight = 150;
constexpr int buttonGap = 14;

void applySelected(TypeButton* b) {
    b->applyLook(QStringLiteral("selected"), ui::paint::ColorTransform::identity(), false);
}
void applyEnabled(TypeButton* b) {
    b->applyLook(QStringLiteral("enabled"), ui::paint::ColorTransform::dim(0.8), true);
}
void applyDisabled(TypeButton* b) {
    b->applyLook(QStringLiteral("disabled"), ui::paint::ColorTransform::pale(), false);
}

}  // namespace

TypeButton::TypeButton(const QString& name, const QString& caption, QWidget* parent)
    : ui::LookButton(name, caption, parent) {
    resize(buttonWidth, buttonHeight);
}

void TypeButton::paintArtwork(QPainter& p) {
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const bool chosen = state() == QLatin1String("selected");
    p.setPen(QPen(tint(chosen ? theme::accent : theme::panelEdge), chosen ? 2.0 : 1.0));
    p.setBrush(tint(theme::panel));
    p.drawRoundedRect(r, 8, 8);

    // The screen, 16:9, and the image on it.
    const double sw = 104;
    const double sh = sw * 9 / 16;
    const QRectF screen(r.center().x() - sw / 2, r.top() + 30, sw, sh);
    QRectF image = screen;
    // The last character of the name picks the drawing, so "type2" gives '2'; the name must not be
    // empty.
    const QChar code = objectName().back();
    if (code == QLatin1Char('2')) {
        // A taller 4:3 image as wide as the screen: it runs over the top and bottom.
        const double ih = sw * 3 / 4;
        // With sw 104 the screen is 58.5 high and the image 78, so it runs over by 9.75 at the top
        // and at the bottom.
        image = QRectF(screen.left(), screen.center().y() - ih / 2, sw, ih);
    } else if (code == QLatin1Char('3')) {
        // A 4:3 image as high as the screen: bars either side.
        const double iw = sh * 4 / 3;
        // Here the image is 78 wide on a screen of 104, which leaves a bar of 13 on either side.
        image = QRectF(screen.center().x() - iw / 2, screen.top(), iw, sh);
    }
    p.setPen(QPen(tint(theme::ink), 1.2));
    p.setBrush(tint(theme::drawingFill));
    p.drawRect(screen);
    QColor fill = tint(theme::imageFill);
    // The image is slightly see-through, so the screen's outline still shows where the image
    // covers it.
    fill.setAlpha(210);
    p.setPen(QPen(tint(theme::accent), 1.2, code == QLatin1Char('2') ? Qt::DashLine : Qt::SolidLine));
    p.setBrush(fill);
    p.drawRect(image);

    p.setPen(tint(theme::ink));
    p.setFont(theme::font(theme::smallSize, chosen));
    p.drawText(QRectF(r.left(), r.bottom() - 40, r.width(), 32), Qt::AlignCenter | Qt::TextWordWrap, text());
}

QString TypeSelect::fitName(const std::string& code) {
    const std::string_view name = readout::caption::fitName(code);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

TypeSelect::TypeSelect(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setObjectName(QStringLiteral("typeSelect"));
    m_type1 = new TypeButton(QStringLiteral("type1"), fitName("1"), this);
    m_type2 = new TypeButton(QStringLiteral("type2"), fitName("2"), this);
    m_type3 = new TypeButton(QStringLiteral("type3"), fitName("3"), this);
    int x = 0;
    for (TypeButton* b : {m_type1, m_type2, m_type3}) {
        b->move(x, 0);
        x += buttonWidth + buttonGap;
    }
    // The loop adds a gap after the last button too, so it is taken off again: 3 * 164 - 14 = 478.
    resize(x - buttonGap, buttonHeight);
    // Only the two fits of a different aspect answer the user; QAbstractButton clicks on the release.
    for (TypeButton* b : {m_type2, m_type3}) {
        connect(b, &QAbstractButton::clicked, this,
                [this, b] { setSelectedType(std::string(1, b->objectName().back().toLatin1())); });
    }
    showFit();
}

void TypeSelect::showFit() {
    // The code is stored before setAspect runs, because markFit reads it to choose between the two
    // buttons.
    m_selectedType = m_main.selectedType();
    setAspect(m_main.screenAspect() == m_main.imageAspect() ? "same" : "different");
}

void TypeSelect::setSelectedType(const std::string& code) {
    m_selectedType = code;
    m_main.chooseFit(code);
    if (code != "1") {
        markFit();
    }
}

void TypeSelect::setAspect(const std::string& relation) {
    m_aspect = relation;
    if (relation == "same") {
        applySelected(m_type1);
        applyDisabled(m_type2);
        applyDisabled(m_type3);
    } else if (relation == "different") {
        applyDisabled(m_type1);
        markFit();
    }
}

// Gives the chosen one of "2" and "3" the selected look and leaves the other open to a pick; for
// any other code both keep the look they have.
void TypeSelect::markFit() {
    if (m_selectedType == "2") {
        applySelected(m_type2);
        applyEnabled(m_type3);
    } else if (m_selectedType == "3") {
        applySelected(m_type3);
        applyEnabled(m_type2);
    }
}

}  // namespace projector::process
