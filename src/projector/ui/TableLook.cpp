#include "projector/ui/TableLook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "projector/ui/RoundedLabel.h"
#include "projector/ui/ScrollingRowList.h"
#include "projector/ui/TableCell.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {
QPalette inkPalette(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    return p;
}
}  // namespace

QLabel* makeTableCell(const QString& name, int x, int width, QWidget* row) {
    // The cells take the type and ink of their row, set on the row with its first cell: a table
    // builds four cells a row, and each copy of its own would cost more than the cell itself.
    const QFont body = theme::font(theme::bodySize);
    if (row->font() != body) {
        row->setFont(body);
    }
    if (row->palette().color(QPalette::WindowText) != theme::ink) {
        row->setPalette(inkPalette(row, theme::ink));
    }
    auto* cell = new TableCell(row);
    cell->setObjectName(name);
    cell->setGeometry(x, 0, width, 30);
    cell->setAlignment(Qt::AlignCenter);
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cell;
}

namespace {

// A column heading on a plain ground reads the same on every visit, so it is kept as a picture on
// that ground and copied (see PaintCache): its text drawn as the label draws a plain text of one
// direction, in its contents, without a frame, indent or mnemonic. A picture too large to share is
// of no use to the next visit: the label then paints itself, as it does without a ground.
class ColumnHeading : public QLabel {
  public:
    ColumnHeading(const QString& text, const QColor& ground, QWidget* parent)
        : QLabel(text, parent),
          m_picture(ground, QStringLiteral("ColumnHeading")),
          m_pictured(ground.isValid()) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        const qreal dpr = devicePixelRatioF();
        const qint64 bytes = qint64(width() * dpr) * qint64(height() * dpr) * 4;
        if (!m_pictured || bytes > qint64(SharedPictures::largestKiB) * 1024 || frameWidth() != 0 ||
            margin() != 0 || textFormat() == Qt::RichText || Qt::mightBeRichText(text())) {
            QLabel::paintEvent(event);
            return;
        }
        paintLabelText(*this, m_picture);
    }

  private:
    PaintCache m_picture;
    bool m_pictured;
};

}  // namespace

QLabel* makeColumnHeading(const QString& text, const QRect& geometry, QWidget* parent, const QColor& ground) {
    auto* heading = new ColumnHeading(text, ground, parent);
    heading->setGeometry(geometry);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    heading->setWordWrap(true);
    heading->setFont(theme::font(theme::smallSize, true));
    heading->setPalette(inkPalette(heading, theme::inkSoft));
    return heading;
}

QLabel* makeNote(const QString& name, const QString& text, QWidget* parent) {
    auto* note = new RoundedLabel(text, theme::accentSoft, theme::ink, 9, QMargins(10, 2, 10, 2), parent);
    note->setObjectName(name);
    note->setFont(theme::font(theme::smallSize));
    note->setFixedHeight(20);
    return note;
}

QLabel* makeNotice(const QString& name, const QString& text, QWidget* parent) {
    auto* notice = new RoundedLabel(text, theme::naViolet, theme::ink, 6, QMargins(12, 2, 12, 2), parent);
    notice->setObjectName(name);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(theme::font(theme::bodySize, true));
    return notice;
}

QLabel* makeTableNotice(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* notice = new QLabel(text, parent);
    notice->setObjectName(QStringLiteral("noLensNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(theme::font(theme::bodySize));
    notice->setPalette(inkPalette(notice, theme::inkSoft));
    notice->setGeometry(geometry);
    return notice;
}

QLabel* frameTable(TableFrame* frame, ScrollingRowList* table, QPoint at, const QString& emptyText) {
    table->move(at);
    table->lower();
    frame->lower();
    QLabel* notice = nullptr;
    if (table->rowCount() == 0) {
        notice = makeTableNotice(emptyText,
                                 QRect(at, QSize(ScrollingRowList::rowWidth, ScrollingRowList::rowHeight)),
                                 frame->parentWidget());
    }
    const int rows = std::clamp(table->rowCount(), 1, ScrollingRowList::VIEW_LIMIT);
    frame->setGeometry(at.x() - 1, at.y() - 1, ScrollingRowList::rowWidth + 2,
                       ScrollingRowList::rowHeight * rows + 2);
    return notice;
}

TableFrame::TableFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tableFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TableFrame::paintEvent(QPaintEvent*) {
    // Inside the band the panel is whole pixels of its fill; the band with the antialiased outline
    // is copied from its pictures, drawn on the window's ground.
    QPainter p(this);
    m_outline.paint(p, *this, rect(), QString(), [this](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme::panelEdge, 1));
        painter.setBrush(theme::panel);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    });
}

}  // namespace projector::ui
