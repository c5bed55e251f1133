#pragma once

#include <QString>
#include <QWidget>

#include "projector/readout/LensReadout.h"
#include "projector/ui/paint/CachedPixmap.h"

namespace projector::ui {

// A small picture of the image outline with the region the lens centre can reach by lens shift (a
// rectangle or a rhombus), the fixed position as a line across it and the reachable part of that
// line highlighted, with the lens's name and its headroom beside it. The fixed-position panels show
// it for the row pointed at (or the first available lens), the result screen for the chosen lens.
// It paints the read-out's figures as they are given. `state` reads "<lens>: reachable", "<lens>: out
// of reach", "<lens>: no fixed position" or "none"; `text` is the read-out's line beside the picture.
class ShiftEnvelope : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShiftEnvelope)
    Q_PROPERTY(QString state READ state)
    Q_PROPERTY(QString text READ text)

  public:
    static constexpr int envelopeWidth = 430;
    static constexpr int envelopeHeight = 46;
    static constexpr int pictureWidth = 92;

    explicit ShiftEnvelope(QWidget* parent);

    void setFigures(const readout::ShiftEnvelopeFigures& figures);
    const readout::ShiftEnvelopeFigures& figures() const { return m_figures; }
    QString state() const;
    QString text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void draw(QPainter& p) const;

    readout::ShiftEnvelopeFigures m_figures;
    paint::CachedPixmap m_picture;
    int m_version = 0;  // counts the figures set, so the kept picture follows them
};

}  // namespace projector::ui
