#include "projector/process/basic/ScreenSizeSet.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "Main.h"
#include "projector/readout/LensReadout.h"

namespace projector::process {

namespace {

constexpr int buttonWidth = 150;
constexpr int buttonHeight = 46;
constexpr int buttonGap = 8;
constexpr int drawingWidth = 150;
constexpr int drawingHeight = 3 * buttonHeight + 2 * buttonGap;

// The largest size, in device pixels, that text is drawn from glyph bitmaps at; larger text is
// filled from its glyph outlines. Qt's own limit, which its environment may set.
int largestBitmapGlyph() {
    static const int largest = [] {
        bool ok = false;
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE", &ok);
        return ok ? set : 64;
    }();
    return largest;
}

// A dimension line between two points, with small arrowheads at both ends.
void dimensionLine(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double head = 6;
    const double spread = 0.45;
    p.setBrush(colour);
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

ScreenSizeText::ScreenSizeText(QWidget* parent) : QLabel(parent) {}

void ScreenSizeText::layOut() {
    if (text() == m_laidText && font() == m_laidFont && size() == m_laidSize) {
        return;
    }
    if (font() != m_laidFont) {
        m_glyphs.clear();
    }
    m_laidText = text();
    m_laidFont = font();
    m_laidSize = size();
    // One line set from the left and placed at the right and in the middle, as a label draws its
    // text into its rectangle.
    QTextLayout layout(m_laidText, m_laidFont, this);
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    const QRectF r(contentsRect());
    const qreal height = line.ascent() + line.descent();
    m_origin = QPointF(r.x() + r.width() - line.horizontalAdvance(), r.y() + (r.height() - height) / 2);
    // A line reaching beyond the label is clipped to it, as the label's own painting is anyway.
    m_runs = oneLine ? layout.glyphRuns() : QList<QGlyphRun>();
}

void ScreenSizeText::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const qreal dpr = p.paintEngine()->paintDevice()->devicePixelRatioF();
    const bool outlined = dpr == std::floor(dpr) && font().pixelSize() * dpr > largestBitmapGlyph();
    const bool plain = alignment() == (Qt::AlignRight | Qt::AlignVCenter) && margin() == 0 && indent() <= 0 &&
                       contentsRect() == rect() && !text().isEmpty() && !text().contains(QLatin1Char(' ')) &&
                       !text().contains(QLatin1Char('\n'));
    if (outlined && plain) {
        layOut();
        if (m_runs.size() == 1) {
            paintGlyphs(p, m_runs.front(), dpr);
            return;
        }
    }
    p.end();
    paintAsLabel(event);
}

void ScreenSizeText::paintGlyphs(QPainter& p, const QGlyphRun& run, qreal dpr) {
    struct Placed {
        quint32 index;
        QPointF at;         // the glyph's place in the label
        QRectF box;         // its control points there
        QRect touched;      // the device pixels they reach
        std::size_t group;  // the glyphs sharing pixels with it
    };
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // The type engine does not always give a glyph the same outline: it may differ in the last
    // 64th of a pixel with what the engine drew at other sizes before. The outlines are therefore
    // asked for every time, and a kept picture serves only the very outlines it was drawn from.
    std::vector<Placed> placed;
    std::vector<std::vector<double>> outlines;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const QPainterPath outline = font.pathForGlyph(indexes[i]);
        std::vector<double> points;
        points.reserve(static_cast<std::size_t>(outline.elementCount()) * 3);
        for (int e = 0; e < outline.elementCount(); ++e) {
            const QPainterPath::Element element = outline.elementAt(e);
            points.insert(points.end(), {element.x, element.y, static_cast<double>(element.type)});
        }
        outlines.push_back(std::move(points));
        const QPointF at = m_origin + positions[i];
        // Every pixel the outline may reach lies within its control points.
        const QRectF box = outline.controlPointRect().translated(at);
        const QRect touched(QPoint(static_cast<int>(std::floor(box.left() * dpr)),
                                   static_cast<int>(std::floor(box.top() * dpr))),
                            QPoint(static_cast<int>(std::ceil(box.right() * dpr)),
                                   static_cast<int>(std::ceil(box.bottom() * dpr))));
        placed.push_back({indexes[i], at, box, touched, placed.size()});
    }
    // Glyphs that may share a pixel are drawn together, as one fill of their outlines.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].touched.intersects(placed[j].touched) && placed[j].group != placed[i].group) {
                const std::size_t from = placed[j].group;
                for (Placed& other : placed) {
                    if (other.group == from) {
                        other.group = placed[i].group;
                    }
                }
            }
        }
    }
    const QChar bar = QLatin1Char('|');
    const QColor ink = palette().color(foregroundRole());
    const QString look = ui::keyText(dpr) + bar + QString::number(ink.rgba(), 16);
    for (std::size_t g = 0; g < placed.size(); ++g) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (placed[i].group == g) {
                members.push_back(i);
            }
        }
        if (members.empty()) {
            continue;
        }
        // The group's picture is placed at whole pixels; the glyphs keep their places within them.
        const QPointF first = placed[members.front()].at;
        const QPoint whole(static_cast<int>(std::floor(first.x())), static_cast<int>(std::floor(first.y())));
        QString key = look;
        std::vector<double> points;
        QRectF box;
        for (const std::size_t i : members) {
            const QPointF offset = placed[i].at - QPointF(whole);
            key += bar + QString::number(placed[i].index) + QLatin1Char(',') + ui::keyText(offset.x()) +
                   QLatin1Char(',') + ui::keyText(offset.y());
            points.insert(points.end(), outlines[i].begin(), outlines[i].end());
            box |= placed[i].box.translated(-QPointF(whole));
        }
        const Glyph* kept = m_glyphs.object(key);
        if (kept == nullptr || kept->outline != points) {
            auto made = std::make_unique<Glyph>();
            made->outline = std::move(points);
            made->area = box.toAlignedRect().adjusted(-1, -1, 1, 1);
            made->picture = QPixmap(made->area.size() * dpr);
            made->picture.setDevicePixelRatio(dpr);
            made->picture.fill(Qt::transparent);
            QList<quint32> groupIndexes;
            QList<QPointF> groupPositions;
            for (const std::size_t i : members) {
                groupIndexes.push_back(placed[i].index);
                groupPositions.push_back(placed[i].at - QPointF(whole) - QPointF(made->area.topLeft()));
            }
            QGlyphRun group;
            group.setRawFont(font);
            group.setGlyphIndexes(groupIndexes);
            group.setPositions(groupPositions);
            QPainter q(&made->picture);
            q.setRenderHint(QPainter::TextAntialiasing);
            q.setPen(ink);
            q.drawGlyphRun(QPointF(0, 0), group);
            q.end();
            p.drawPixmap(whole + made->area.topLeft(), made->picture);
            const qint64 bytes = qint64(made->picture.width()) * made->picture.height() * 4;
            m_glyphs.insert(key, made.release(), static_cast<int>((bytes + 1023) / 1024));
        } else {
            p.drawPixmap(whole + kept->area.topLeft(), kept->picture);
        }
    }
}

ScreenSizeButton::ScreenSizeButton(const QString& name, const QString& caption, const std::string& direction,
                                   QWidget* parent)
    : ui::LookButton(name, caption, parent), m_direction(direction) {
    resize(buttonWidth, buttonHeight);
    m_labelText = new QLabel(this);
    m_labelText->setObjectName(QStringLiteral("labelText"));
    m_labelText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelText->setFont(ui::theme::font(20, true));
    // Inside a button a label would take the button's text role, whose disabled colour greys out
    // the value of the chosen (disabled) button.
    m_labelText->setForegroundRole(QPalette::WindowText);
    m_labelText->setGeometry(60, 0, buttonWidth - 72, buttonHeight);
}

void ScreenSizeButton::setValueText(const QString& text) {
    m_labelText->setText(text);
}

void ScreenSizeButton::lookApplied() {
    QPalette pal = m_labelText->palette();
    const QColor c = tint(state() == QLatin1String("selected") ? ui::theme::panel : ui::theme::ink);
    // The chosen button is disabled to ignore the pointer; its value must not read as greyed out.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::WindowText, c);
    }
    m_labelText->setPalette(pal);
}

void ScreenSizeButton::paintArtwork(QPainter& p) {
    const bool chosen = state() == QLatin1String("selected");
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(tint(ui::theme::accent), 1.5));
    p.setBrush(tint(chosen ? ui::theme::accent : ui::theme::panel));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(tint(chosen ? ui::theme::accentSoft : ui::theme::inkSoft));
    p.setFont(ui::theme::font(ui::theme::smallSize, true));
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
    if (m_state != state) {
        m_state = state;
        update();
    }
}

QRectF ScreenSizeDirection::screenRect() const {
    // A 16:9 screen with room for the width line below and the height line to the right.
    const double w = width() - 30;
    const double h = w * 9 / 16;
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
    p.setPen(QPen(ui::theme::ink, 1.2));
    p.setBrush(ui::theme::drawingFill);
    p.drawRect(screen);
    const QColor quiet = ui::theme::panelEdge;
    const auto colour = [&](const char* code) {
        return m_state == QLatin1String(code) ? ui::theme::accent : quiet;
    };
    const auto thickness = [&](const char* code) { return m_state == QLatin1String(code) ? 2.0 : 1.0; };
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
        y += buttonHeight + buttonGap;
        connect(b, &QAbstractButton::clicked, this, [this, b] { setSelectedDirection(b->direction()); });
    }
    m_directionView = new ScreenSizeDirection(this);
    m_directionView->move(buttonWidth + 16, 0);
    resize(buttonWidth + 16 + drawingWidth, drawingHeight);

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
    m_main.setSelectedDirection(code);
    if (m_refreshText) {
        m_refreshText();
    }
}

void ScreenSizeSet::drawButtons() {
    for (ScreenSizeButton* b : {m_diagonal, m_width, m_height}) {
        if (b->direction() == m_direction) {
            b->applyLook(QStringLiteral("selected"), ui::theme::ColorTransform::identity(), false);
        } else {
            b->applyLook(QStringLiteral("dimmed"), ui::theme::ColorTransform::dim(0.9), true);
        }
    }
    m_directionView->setState(QString::fromStdString(m_direction));
}

}  // namespace projector::process
