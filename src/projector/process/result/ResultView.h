#pragma once

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "projector/drawing/ResultArea.h"
#include "projector/readout/LensReadout.h"

namespace projector::process {

// The thirteen texts of one lens, as the read-out gives them.
using ResultTexts = readout::ResultTexts;

// The result area of the result screen (600 x 340) as a widget: the drawing of the area
// (drawing::ResultArea, which a report paints too) with a text field over each value it shows, so
// the values can be read, found by name and heard. The screen stores the texts of a lens, then
// picks the view; switching the view places and fills the fields that view shows and hides the
// others.
class ResultView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultView)
    Q_PROPERTY(QString state READ state)

  public:
    static constexpr int viewWidth = drawing::ResultArea::width;
    static constexpr int viewHeight = drawing::ResultArea::height;
    static inline const QString optionView = drawing::ResultArea::optionView;

    explicit ResultView(QWidget* parent = nullptr);

    // Stores the texts; shows nothing until a view is set.
    void setSimulatinoResult(const readout::ResultTexts& texts);
    const readout::ResultTexts& texts() const { return m_area.texts(); }

    // The numbers the installation drawing is placed from (the figures behind the texts).
    void setFigures(const drawing::ResultFigures& figures);
    const drawing::ResultFigures& figures() const { return m_area.figures(); }
    // The installation drawing as it is painted now (empty for the option view).
    drawing::ResultScene scene() const { return m_area.scene(); }

    // Where the option view's labels 01, 02, 03 and 06 stand (their catalogue positions).
    void setLabelPositions(const std::array<QPointF, 4>& positions) { m_area.setLabelPositions(positions); }
    // The figures the drawings show, so each numbered badge can point at its feature.
    void setCabinetFigures(const drawing::CabinetFigures& figures) { m_area.setCabinetFigures(figures); }
    // The texts, figures, label positions and cabinet of a lens at once.
    void setContent(const drawing::ResultContent& content);
    std::optional<QPointF> featurePoint(std::size_t label) const { return m_area.featurePoint(label); }

    // The model's two drawings for the option view, drawn scaled with smoothing into their slots.
    void setDrawings(const QImage& top, const QImage& front);
    QRectF topDrawingRect() const { return m_area.topDrawingRect(); }
    QRectF frontDrawingRect() const { return m_area.frontDrawingRect(); }

    const QString& view() const { return m_area.view(); }
    // Switches to the named view and fills its fields from the stored texts.
    void setView(const QString& name);
    QString state() const { return m_area.view(); }

    std::vector<drawing::ResultArea::LegendRow> legendRows() const { return m_area.legendRows(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showField(QLabel* label, const drawing::AreaField& field);
    // The drawing's scale, as the state of the part "drawing" (hidden on the option view).
    void showScale();

    drawing::ResultArea m_area;
    std::map<QString, QLabel*> m_fields;
    QWidget* m_scale = nullptr;
};

}  // namespace projector::process
