/*
 * Shows the screen size as three buttons beside a drawing, with one direction code deciding which
 * button and which line stand out. A click goes to setSelectedDirection, which restyles the
 * buttons and the drawing, stores the code in Main and then calls back to the owner for its large
 * text. The values come in separately through setScreenSize and do not depend on the choice.
 */
#include "projector/process/basic/ScreenSizeSet.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Main.h"
#include "projector/readout/LensReadout.h"

namespace projector::process {

namespace {

constexpr int buttonWidth = 150;
constexpr int buttonHeight = 46;
constexpr int buttonGap = 8;
constexpr int drawingWidth = 150;
// As high as the stack of buttons: 3 * 46 + 2 * 8 = 154.
constexpr int drawingHeight = 3 * buttonHeight + 2 * buttonGap;

// A dimension line between two points, with small arrowheads at both ends.
void dimensionLine(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    // The angle of the line from a to b, in widget coordinates where y grows downwards.
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double head = 6;
    const double spread = 0.45;
    p.setBrush(colour);
    // The head at a points the other way, hence the half turn. Each head is a triangle whose two
    // back corners lie 6 from the tip, 0.45 radians to either side of the line. For a horizontal
    // line ending at (100, 0) they are at about (94.6, 2.6) and (94.6, -2.6).
    for (const auto& [tip, dir] : {std::pair{b, angle}, std::pair{a, angle + M_PI}}) {
        QPainterPath arrow;
        arrow.moveTo(tip);
        arrow.lineTo(tip.x() - head * std::cos(dir - spread), tip.y() - head * std::sin(dir - spread));
        arrow.lineTo(tip.x() - head * std::cos(dir + spread), tip.y() - head * std::sin(dir + spread));
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
}

}  // namespace

ScreenSizeButton::ScreenSizeButton(const QString& name, const QString& caption, const std::string& direction,
                                   QWidget* parent)
    : ui::LookButton(name, caption, parent), m_direction(direction) {
    resize(buttonWidth, buttonHeight);
    m_labelText = new QLabel(this);
    m_labelText->setObjectName(QStringLiteral("labelText"));
    m_labelText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelText->setFont(theme::font(20, true));
    // Inside a button a label would take the button's text role, whose disabled colour greys out
    // the value of the chosen (disabled) button.
    m_labelText->setForegroundRole(QPalette::WindowText);
    // The value ends at 60 + 78 = 138, which leaves 12 on the right to match the caption's 12 on
    // the left.
    m_labelText->setGeometry(60, 0, buttonWidth - 72, buttonHeight);
}

void ScreenSizeButton::setValueText(const QString& text) {
    m_labelText->setText(text);
}

// The value is a child label that paintArtwork does not draw, so its colour has to follow the
// state here, through the same tint as the rest of the button.
void ScreenSizeButton::lookApplied() {
    QPalette pal = m_labelText->palette();
    const QColor c = tint(state() == QLatin1String("selected") ? theme::panel : theme::ink);
    // The chosen button is disabled to ignore the pointer; its value must not read as greyed out.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::WindowText, c);
    }
    m_labelText->setPalette(pal);
}

void ScreenSizeButton::paintArtwork(QPainter& p) {
    const bool chosen = state() == QLatin1String("selected");
    // Inset by half the 1.5 pen, so the outline stays whole within the widget instead of being cut
    // at its edge.
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(tint(theme::accent), 1.5));
    p.setBrush(tint(chosen ? theme::accent : theme::panel));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(tint(chosen ? theme::accentSoft : theme::inkSoft));
    p.setFont(theme::font(theme::smallSize, true));
    p.drawText(r.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

ScreenSizeDiagonal::ScreenSizeDiagonal(QWidget* parent)
    : ScreenSizeButton(QStringLiteral("diagonalSize"), QStringLiteral("Diagonal"),
                       readout::sizeDirection::diagonal, parent) {}
ScreenSizeWidth::ScreenSizeWidth(QWidget* parent)
    : ScreenSizeButton(QStringLiteral("widthSize"), QStringLiteral("Width"), readout::sizeDirection::width,
                       parent) {}
ScreenSizeHeight::ScreenSizeHeight(QWidget* parent)
    : ScreenSizeButton(QStringLiteral("heightSize"), QStringLiteral("Height"), readout::sizeDirection::height,
                       parent) {}

ScreenSizeDirection::ScreenSizeDirection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("direction"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(drawingWidth, drawingHeight);
}

void ScreenSizeDirection::setState(const QString& state) {
    // Repaints only on a real change; setting the same state again costs nothing.
    if (m_state != state) {
        m_state = state;
        update();
    }
}

QRectF ScreenSizeDirection::screenRect() const {
    // A 16:9 screen with room for the width line below and the height line to the right.
    const double w = width() - 30;
    const double h = w * 9 / 16;
    // With the widget at 150 x 154 the screen is 120 x 67.5 with its corner at (6, 35.25). The
    // shift up by 8 makes room for the width line, which then runs at y 114.75, while the height
    // line runs at x 138.
    return QRectF(6, (height() - h) / 2 - 8, w, h);
}

void ScreenSizeDirection::paintEvent(QPaintEvent*) {
    // Only the band the drawing covers (the screen, the lines below and to its right with their
    // arrowheads and pens) is kept; the rest of the widget shows the ground beneath as it is.
    const QRect drawn = screenRect().adjusted(-4, -4, 20, 20).toAlignedRect() & rect();
    QPainter p(this);
    m_picture.paint(p, *this, drawn, m_state, [this](QPainter& q) { paintDrawing(q); });
}

void ScreenSizeDirection::paintDrawing(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF screen = screenRect();
    p.setPen(QPen(theme::ink, 1.2));
    p.setBrush(theme::drawingFill);
    p.drawRect(screen);
    const QColor quiet = theme::panelEdge;
    // The state is compared with the same codes the buttons carry. A state that matches none of
    // them leaves all three lines quiet and thin.
    const auto colour = [&](const char* code) {
        return m_state == QLatin1String(code) ? theme::accent : quiet;
    };
    const auto thickness = [&](const char* code) { return m_state == QLatin1String(code) ? 2.0 : 1.0; };
    // The ends are pulled in by 4 from the corners, so the arrow tips do not run into the outline.
    dimensionLine(p, screen.bottomLeft() + QPointF(4, -4), screen.topRight() + QPointF(-4, 4),
                  colour(readout::sizeDirection::diagonal), thickness(readout::sizeDirection::diagonal));
    dimensionLine(p, QPointF(screen.left(), screen.bottom() + 12),
                  QPointF(screen.right(), screen.bottom() + 12), colour(readout::sizeDirection::width),
                  thickness(readout::sizeDirection::width));
    dimensionLine(p, QPointF(screen.right() + 12, screen.top()),
                  QPointF(screen.right() + 12, screen.bottom()), colour(readout::sizeDirection::height),
                  thickness(readout::sizeDirection::height));
}

ScreenSizeSet::ScreenSizeSet(Main& main, std::function<void()> refreshText, QWidget* parent)
    : QWidget(parent), m_main(main), m_refreshText(std::move(refreshText)) {
    setObjectName(QStringLiteral("screenSizeSet"));
    m_diagonal = new ScreenSizeDiagonal(this);
    m_width = new ScreenSizeWidth(this);
    m_height = new ScreenSizeHeight(this);
    int y = 0;
    for (ScreenSizeButton* b : {m_diagonal, m_width, m_height}) {
        b->move(0, y);
        // Each step is 54, which puts the buttons at 0, 54 and 108.
        y += buttonHeight + buttonGap;
        connect(b, &QAbstractButton::clicked, this, [this, b] { setSelectedDirection(b->direction()); });
    }
    m_directionView = new ScreenSizeDirection(this);
    m_directionView->move(buttonWidth + 16, 0);
    resize(buttonWidth + 16 + drawingWidth, drawingHeight);

    // The starting choice is taken over directly. Going through setSelectedDirection would write
    // it back to Main and call the owner while it is still being built. drawButtons also updates
    // the drawing, so it has to come after the drawing is created.
    m_direction = m_main.selectedDirection();
    drawButtons();
}

void ScreenSizeSet::setScreenSize(double diagonal, double width, double height) {
    m_diagonal->setValueText(QString::fromStdString(readout::LensReadout::numberText(diagonal)));
    m_width->setValueText(QString::fromStdString(readout::LensReadout::numberText(width)));
    m_height->setValueText(QString::fromStdString(readout::LensReadout::numberText(height)));
}

void ScreenSizeSet::setSelectedDirection(const std::string& code) {
    m_direction = code;
    drawButtons();
    // Main has to hold the new code before the callback runs, because the owner's large text reads
    // the direction from Main and would otherwise show the previous dimension.
    m_main.chooseScreenSizeDirection(code);
    // An empty function is allowed and skipped; calling it would throw.
    if (m_refreshText) {
        m_refreshText();
    }
}

// Brings the buttons and the drawing in line with m_direction. The chosen button is disabled, so a
// second click on it does nothing, and the other two are dimmed but stay clickable. The state name
// set here is what paintArtwork and lookApplied test to pick their colours.
void ScreenSizeSet::drawButtons() {
    for (ScreenSizeButton* b : {m_diagonal, m_width, m_height}) {
        if (b->direction() == m_direction) {
            b->applyLook(QStringLiteral("selected"), ui::paint::ColorTransform::identity(), false);
        } else {
            b->applyLook(QStringLiteral("dimmed"), ui::paint::ColorTransform::dim(0.9), true);
        }
    }
    m_directionView->setState(QString::fromStdString(m_direction));
}

}  // namespace projector::process
