#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QTextLayout>

#include "projector/ui/PaintCache.h"

class QPainter;

namespace projector::ui {

// A one-line text cell of the lens tables. Lens names and range texts vary in length from model to
// model, so the cell sets its text in the largest type, from its own font down to minimumPixelSize,
// that fits its width; only a text too long even for that is elided. The `text` property always
// holds the whole text, whatever is drawn.
//
// The fitted type and the shaped line are kept until the text, the font or the width changes: a
// table rewritten on every key repaints cells whose text stayed, and shaping is most of what a cell
// costs. The line is laid out and placed exactly as QPainter::drawText places one line of text in a
// box with the cell's alignment, so the pixels are those of drawing the text there directly.
class TableCell : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableCell)

  public:
    static constexpr int minimumPixelSize = 11;
    static constexpr int padding = 4;  // clear space at either side of the text

    explicit TableCell(QWidget* parent);

    // The font the text is drawn in, after stepping down to fit.
    QFont fittedFont() const;
    // Whether even the smallest type is too wide, so the drawn text is elided.
    bool isElided() const;

    // Tells the cell that its parent paints `ground`, one opaque colour, everywhere in the cell but
    // the `edges` along its sides. A text that lies clear of the edges is then kept as a picture on
    // that colour and copied on a repaint, giving the pixels drawing it there would; the picture is
    // shared by every cell that draws the same text in the same place. An invalid colour draws
    // directly.
    void setGround(const QColor& ground, const QMargins& edges);
    // For a cell of a lens table row, whose row paints nothing beneath it but the ground and the
    // rule along the bottom (see paintRule): the cell paints both itself and is opaque, so that a
    // cell rewritten by a key spares the row, the table's frame and the window beneath it painting
    // again. Takes effect while a ground is set.
    void setPaintsRow(bool paints);

    // The rule under a table row, across the whole of `widget` (the row, or a cell of the row's
    // height): a fill of exactly the pixels a one-pixel line along the bottom takes at any pixel
    // ratio, without the path stroker a drawn line goes through.
    static void paintRule(QPainter& painter, const QWidget& widget);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Fits the text again when what it was fitted for has changed: from what a cell measured
    // before for the same text, room and type, or by shaping it.
    void shape() const;
    // Lays `shown` out as the kept line in `font`, the fitted type made for this cell's device.
    void layOut(const QString& shown, const QFont& font) const;
    // Lays the shown text out for drawing, where the fit came from an earlier measure.
    void layOutLine() const;

    // What the kept fit was made for.
    mutable QString m_shapedText;
    mutable QFont m_shapedFont;
    mutable int m_shapedRoom = -1;
    mutable int m_shapedDpi = 0;
    mutable Qt::LayoutDirection m_shapedDirection = Qt::LeftToRight;
    // The cell's own type at its pixel size: its number among the cells' types, as it is, its widest
    // character, and made for the device with the key of that font.
    mutable int m_typeId = 0;
    mutable QFont m_ownSize;
    mutable qreal m_ownSizeMaxWidth = 0;
    mutable QFont m_ownSizeForDevice;
    mutable QString m_ownSizeKey;
    // The result: the fitted type, whether the text fits in it, the text drawn (the text or its
    // elided form) with the key of its font, and the size of its line.
    mutable QFont m_fitted;
    mutable bool m_fits = true;
    mutable QString m_shown;
    mutable QString m_lineFontKey;
    mutable bool m_hasLine = false;
    mutable qreal m_lineAdvance = 0;
    mutable qreal m_lineWidth = 0;
    mutable qreal m_lineHeight = 0;
    // The line itself, laid out only when it is drawn rather than copied from a picture.
    mutable QTextLayout m_line;
    mutable bool m_lineLaidOut = false;
    // The colour beneath the text, where the parent tells one, and the picture kept on it.
    QColor m_ground;
    QMargins m_groundEdges;
    bool m_paintsRow = false;
    PaintCache m_picture{QColor(), QStringLiteral("TableCell")};
};

}  // namespace projector::ui
