#include "projector/ui/NumericInput.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOption>
#include <QValidator>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "Main.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

// Drops every character outside the set, keeping the cursor where the user expects it. Where the
// set holds the decimal point, a comma stands for it: many people write 1,5 for one and a half, and
// dropping the comma would read a tenfold 15. An edit that would make the text longer than
// maxInputCharacters loses what it inserted beyond that, so a long paste is cut where the limit
// falls and never reads as an infinitely large number.
class CharacterFilter : public QValidator {
  public:
    CharacterFilter(const QString& allowed, QObject* parent) : QValidator(parent), m_allowed(allowed) {}

    // The text before the next edit: the input already holds the edited text while it is checked.
    void setPrevious(const QString& text) { m_previousLength = text.size(); }

    State validate(QString& input, int& pos) const override {
        const bool commaIsPoint = m_allowed.contains(QLatin1Char('.'));
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            QChar c = input.at(i);
            if (commaIsPoint && c == QLatin1Char(',')) {
                c = QLatin1Char('.');
            }
            if (m_allowed.contains(c)) {
                kept.append(c);
            } else if (i < pos) {
                --newPos;
            }
        }
        // What the edit inserted ends at the cursor; the excess is taken from there. A text that was
        // already longer (a value the screen showed) may keep its length but not grow.
        const qsizetype room = std::max<qsizetype>(NumericInput::maxInputCharacters, m_previousLength);
        if (kept.size() > room) {
            const qsizetype excess = std::min<qsizetype>(kept.size() - room, newPos);
            kept.remove(newPos - excess, excess);
            newPos -= static_cast<int>(excess);
            kept.truncate(room);
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }

  private:
    QString m_allowed;
    qsizetype m_previousLength = 0;
};

namespace {

// The field as a style sheet describes it: white, a thin outline with rounded corners, and a wider
// accent outline in focus.
QString fieldSheet(int radius) {
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; }"
               "QLineEdit:focus { border: 2px solid %5; }")
        .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name())
        .arg(radius)
        .arg(theme::accent.name());
}

// A line edit that carries the field's style sheet, made for a moment whenever the field is to be
// drawn or measured as the sheet does it: a few times a run, as pictures and measures are kept.
class SheetField {
  public:
    explicit SheetField(int radius) {
        m_edit.setFrame(false);
        m_edit.setStyleSheet(fieldSheet(radius));
        m_edit.ensurePolished();
    }
    const QStyle& style() const { return *m_edit.style(); }
    const QWidget* widget() const { return &m_edit; }

  private:
    QLineEdit m_edit;
};

}  // namespace

// The inputs' style: the application's, but for the field, which the input paints, and the measures
// of the field, which are the style sheet's. The sheet gives them by the state alone (in focus,
// enabled ...), so they are kept by the state.
class FieldStyle : public QProxyStyle {
  public:
    explicit FieldStyle(int radius)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_radius(radius) {
        setParent(qApp);
    }

    // The style every input shares, made with the first.
    static FieldStyle* shared(int radius) {
        static QPointer<FieldStyle> style;
        if (style.isNull()) {
            style = new FieldStyle(radius);
        }
        return style;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* input = qobject_cast<const NumericInput*>(widget);
        if (element == PE_PanelLineEdit && input != nullptr) {
            input->paintField(*painter, *option, *this);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_LineEditContents && qobject_cast<const NumericInput*>(widget) != nullptr) {
            const int key = stateKey(*option);
            auto kept = m_contentsMargins.constFind(key);
            if (kept == m_contentsMargins.cend()) {
                const SheetField sheet(m_radius);
                const QRect& r = option->rect;
                const QRect c = sheet.style().subElementRect(element, option, sheet.widget());
                kept =
                    m_contentsMargins.insert(key, QMargins(c.left() - r.left(), c.top() - r.top(),
                                                           r.right() - c.right(), r.bottom() - c.bottom()));
            }
            return option->rect.marginsRemoved(*kept);
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_LineEdit && qobject_cast<const NumericInput*>(widget) != nullptr) {
            const auto key = std::make_tuple(stateKey(*option), size.width(), size.height());
            auto kept = m_sizes.find(key);
            if (kept == m_sizes.end()) {
                const SheetField sheet(m_radius);
                kept =
                    m_sizes.emplace(key, sheet.style().sizeFromContents(type, option, size, sheet.widget()))
                        .first;
            }
            return kept->second;
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int radius() const { return m_radius; }

    static int stateKey(const QStyleOption& option) {
        return option.state.toInt() * 2 + (option.direction == Qt::RightToLeft ? 1 : 0);
    }

  private:
    int m_radius;
    mutable QHash<int, QMargins> m_contentsMargins;
    mutable std::map<std::tuple<int, int, int>, QSize> m_sizes;
};

NumericInput::NumericInput(const QString& allowed, const InputTextFormat& format, QWidget* parent)
    : QLineEdit(parent), m_allowed(allowed), m_filter(new CharacterFilter(allowed, this)) {
    setObjectName(QStringLiteral("input"));
    setValidator(m_filter);
    connect(this, &QLineEdit::textChanged, m_filter, &CharacterFilter::setPrevious);
    // The stored family is the product's display face; the planner's own face stands in for it.
    setFont(theme::font(format.size));
    setAlignment(format.alignment | Qt::AlignVCenter);
    setFrame(false);
    // The colours the field's style sheet gives: its background and ink wherever a line edit's style
    // reads them, the placeholder in half the ink; the selection in the accent.
    QPalette p = palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
        p.setColor(role, theme::panel);
    }
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        p.setColor(role, theme::ink);
    }
    QColor placeholder = theme::ink;
    placeholder.setAlpha((placeholder.alpha() + 1) / 2);
    p.setColor(QPalette::PlaceholderText, placeholder);
    p.setColor(QPalette::Highlight, theme::accent);
    p.setColor(QPalette::HighlightedText, theme::panel);
    setPalette(p);
    setTextMargins(6, 0, 6, 0);
    setStyle(FieldStyle::shared(fieldRadius));
    // The field with the ground at its corners covers the input, so what lies beneath is not
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NumericInput::paintField(QPainter& painter, const QStyleOption& option, const FieldStyle& style) const {
    if (option.rect.width() <= 2 * fieldBand || option.rect.height() <= 2 * fieldBand) {
        // Too small for the band: the field is drawn directly, on the ground.
        painter.fillRect(option.rect, theme::ground);
    }
    // Drawn as the sheet does it whenever a picture of the band is missing.
    std::optional<SheetField> sheet;
    m_field.paint(painter, *this, option.rect, QString::number(FieldStyle::stateKey(option), 16),
                  [&](QPainter& p) {
                      if (!sheet) {
                          sheet.emplace(style.radius());
                      }
                      sheet->style().drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, sheet->widget());
                  });
}

void NumericInput::showValueText(const QString& text) {
    const QSignalBlocker quiet(this);
    setValidator(nullptr);
    setText(text);
    m_filter->setPrevious(text);
    setValidator(m_filter);
}

}  // namespace projector::ui
