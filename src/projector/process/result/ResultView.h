#pragma once

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "projector/process/result/ResultDrawing.h"

#include "projector/readout/LensReadout.h"

namespace projector::process {

// The thirteen texts of one lens, as the read-out gives them.
using ResultTexts = readout::ResultTexts;

// The projector's own figures in millimetres that its top and front drawings are drawn from: the
// cabinet (width, height, depth) and the lens and nearest mount hole (the dimension items 01 to 06).
struct CabinetFigures {
    double width = 0;
    double height = 0;
    double depth = 0;
    double lensCentreHeight = 0;    // 01, cabinet bottom to lens centre
    double holeToLensFront = 0;     // 02
    double holeToLensCentre = 0;    // 03
    double lensProtrusion = 0;      // 04
    double lensCentreFromSide = 0;  // 06
};

// Reads the cabinet's "W x H x D" text (an "mm" after it allowed, white space around every part)
// into `figures`' width, height and depth; a number that is no number reads as 0. False, and
// `figures` untouched, for any other text.
bool readCabinetSize(QStringView text, CabinetFigures& figures);

// The result area of the result screen (600 x 340): one named view at a time, either an annotated
// installation drawing with its dimension texts, or the option view with the model's top and front
// drawings and its dimension labels. The screen stores the texts of a lens, then picks the view;
// switching the view places and fills the fields that view shows and hides the others.
class ResultView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultView)
    Q_PROPERTY(QString state READ state)

  public:
    static constexpr int viewWidth = 600;
    static constexpr int viewHeight = 340;
    static inline const QString optionView = QStringLiteral("option");

    explicit ResultView(QWidget* parent = nullptr);

    // Stores the texts; shows nothing until a view is set.
    void setSimulatinoResult(const readout::ResultTexts& texts);
    const readout::ResultTexts& texts() const { return m_texts; }

    // The numbers the installation drawing is placed from (the figures behind the texts).
    void setFigures(const ResultFigures& figures);
    // The figures the drawing is painted from, with the fields the current view fills (for painting
    // the same drawing elsewhere, as a report does).
    const ResultFigures& figures() const { return m_figures; }
    // The installation drawing as it is painted now (empty for the option view).
    ResultScene scene() const { return ResultDrawing::scene(m_view, m_figures); }

    // Where the option view's labels 01, 02, 03 and 06 stand (their catalogue positions).
    void setLabelPositions(const std::array<QPointF, 4>& positions) { m_labelPositions = positions; }
    // The figures the drawings show, so each numbered badge can point at its feature.
    void setCabinetFigures(const CabinetFigures& figures) { m_cabinet = figures; }
    // Where the feature of a positioned label (0, 1, 2 for 01 to 03, 3 for 06) sits on the drawings
    // in view coordinates: the lens centre on the front view, the nearest mount hole on the top view.
    // Nothing when a drawing or a figure is missing or the point would fall outside its drawing.
    std::optional<QPointF> featurePoint(std::size_t label) const;

    // The model's two drawings for the option view, drawn scaled with smoothing into their slots.
    void setDrawings(const QImage& top, const QImage& front);
    // The slots the drawings fill: width fixed, height scaled by the same factor (empty without one).
    QRectF topDrawingRect() const;
    QRectF frontDrawingRect() const;

    const QString& view() const { return m_view; }
    // Switches to the named view and fills its fields from the stored texts.
    void setView(const QString& name);
    QString state() const { return m_view; }

    // The option view's legend: the number, what it measures and the row's top.
    struct LegendRow {
        QString number;
        QString caption;
        double y;
    };
    std::vector<LegendRow> legendRows() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* field(const char* name);
    // `caption`: what the drawing shows beside the value, which names it for a screen reader.
    void showField(QLabel* label, const QRectF& box, const std::string& text, Qt::Alignment align,
                   const std::optional<QString>& caption = std::nullopt);
    void paintContent(QPainter& p);
    void paintOption(QPainter& p);

    readout::ResultTexts m_texts;
    ResultFigures m_figures;
    QString m_view;
    std::map<QString, QLabel*> m_fields;
    std::array<QPointF, 4> m_labelPositions{};
    CabinetFigures m_cabinet;
    QImage m_top;
    QImage m_front;
};

}  // namespace projector::process
