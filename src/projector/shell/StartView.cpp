/*
 * Shows a fixed-size opening view: three buttons over a picture and text painted by hand. The
 * constructor places the buttons and passes their clicks on as signals, so the view itself decides
 * nothing about what comes next. Buttons and painting share no layout, only matching pixel
 * positions, so moving one means checking the other.
 */
#include "projector/shell/StartView.h"

#include <QPainter>

#include "projector/shell/ActionButton.h"
#include "projector/theme/Theme.h"
#include "projector/ui/paint/Artwork.h"
#include "projector/ui/paint/ColorTransform.h"

namespace projector::shell {

namespace {
constexpr int startWidth = 180;
constexpr int startHeight = 48;
constexpr int startTop = 352;
constexpr int findWidth = 190;
}  // namespace

StartView::StartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("start"));
    setFixedSize(theme::windowWidth, theme::windowHeight);

    auto* start = new ActionButton(QStringLiteral("Start"), ActionButton::Kind::Primary,
                                   ActionButton::Arrow::Forward, this);
    start->setObjectName(QStringLiteral("startButton"));
    // Centred across the window: at a width of 854 the left edge is (854 - 180) / 2 = 337. The top
    // at 352 clears the text below the title, whose box ends at 292 + 44 = 336.
    start->setGeometry((theme::windowWidth - startWidth) / 2, startTop, startWidth, startHeight);
    connect(start, &QAbstractButton::clicked, this, &StartView::started);

    auto* about = new ActionButton(QStringLiteral("About"), ActionButton::Kind::Secondary,
                                   ActionButton::Arrow::None, this);
    about->setObjectName(QStringLiteral("aboutButton"));
    about->move(16, 432);
    connect(about, &QAbstractButton::clicked, this, &StartView::aboutRequested);

    auto* find = new ActionButton(QStringLiteral("Find a projector…"), ActionButton::Kind::Secondary,
                                  ActionButton::Arrow::None, this);
    find->setObjectName(QStringLiteral("findButton"));
    find->resize(findWidth, theme::navButtonHeight);
    // Placed from the right edge, so the width has to be set first. The margin of 16 mirrors the
    // About button's on the left.
    find->move(theme::windowWidth - 16 - find->width(), 432);
    connect(find, &QAbstractButton::clicked, this, &StartView::finderRequested);
}

void StartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ui::paint::ColorTransform none = ui::paint::ColorTransform::identity();

    // A projector on a shelf throwing onto a screen: the planner's subject in one line drawing.
    const QRectF panel(187, 80, 480, 150);
    p.setPen(QPen(theme::panelEdge, 1.0));
    p.setBrush(theme::panel);
    p.drawRoundedRect(panel, theme::cardRadius, theme::cardRadius);

    const QRectF screen(598, 100, 8, 110);
    const QRectF body(232, 160, 86, 34);
    const QPointF lens = ui::paint::projectorLens(body, true);
    // The beam starts at the lens point worked out from the body, so it follows if the body moves.
    // It is painted first, so that the projector and the screen cover its ends.
    ui::paint::drawBeam(p, lens, screen.topLeft(), screen.bottomLeft(), none);
    ui::paint::drawProjector(p, body, true, none);
    ui::paint::drawScreenSide(p, screen, none);
    // The 194 is the body's bottom edge (160 + 34), and 212 and 338 lie 20 beyond its sides at 232
    // and 318; these numbers have to change along with the body.
    ui::paint::drawStructure(p, 212, 338, 194, false, none);

    // The throw distance, as every drawing of the planner marks it.
    p.setPen(QPen(theme::accent, 1.2));
    // Just below the screen, which ends at 210, and still inside the panel, which ends at 230.
    const qreal y = 214;
    p.drawLine(QPointF(lens.x(), y), QPointF(screen.left(), y));
    // Each head has its tip at the end of the line and its base 7 pixels inwards, which is what
    // dir gives: at the screen the tip is at 598 and the base at 591.
    for (const auto& [x, dir] : {std::pair{lens.x(), 1.0}, std::pair{screen.left(), -1.0}}) {
        QPolygonF head{QPointF(x, y), QPointF(x + 7 * dir, y - 3), QPointF(x + 7 * dir, y + 3)};
        p.setBrush(theme::accent);
        p.drawPolygon(head);
    }

    p.setPen(theme::ink);
    p.setFont(theme::font(28, true));
    p.drawText(QRectF(0, 250, width(), 40), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Projector Installation Planner"));
    p.setPen(theme::inkSoft);
    p.setFont(theme::font(theme::bodySize));
    p.drawText(QRectF(0, 292, width(), 44), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Plan the projection distance, lens shift and mounting dimensions\n"
                              "for a ceiling or floor installation."));
}

}  // namespace projector::shell
