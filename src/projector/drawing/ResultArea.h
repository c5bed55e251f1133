#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "projector/drawing/ResultDrawing.h"
#include "projector/readout/LensReadout.h"

namespace projector::drawing {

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

// Everything the result area shows for one lens, from the read-out: its thirteen texts, the
// figures its installation drawing is placed from, where the option view's labels 01, 02, 03 and 06
// stand (their catalogue positions) and the cabinet the top and front drawings show.
struct ResultContent {
    readout::ResultTexts texts;
    ResultFigures figures;
    std::array<QPointF, 4> labelPositions{};
    CabinetFigures cabinet;
};
ResultContent contentOf(const readout::LensReadout& readout, int id);

// What decides which drawing the result area shows for a lens: the installation, the model's lens
// shift, its variant, its series and the lens's name.
struct ViewChoice {
    bool ceiling = true;
    bool modelShift = false;
    readout::ModelVariant variant{std::string()};
    std::string series;
};
// The view of a visit when the lens is not the special one.
QString defaultViewOf(const ViewChoice& choice);
// The result view of a lens: the folded lens's own, else the default view.
QString resultViewOf(const ViewChoice& choice, const std::string& lensName);

// A value the result area shows on its drawing: the field's name, its box in the area, its text,
// how the text sits in the box and the caption beside it. A field without a text shows no box.
struct AreaField {
    QString name;
    QRectF box;
    std::string text;
    Qt::Alignment alignment;
    // What the drawing shows beside the value (the installation views' fields), which names it.
    std::optional<QString> caption;
};

// The result area (600 x 340) without any widget: one named view at a time, either an annotated
// installation drawing or the option view with the model's top and front drawings and its
// dimension labels. The result screen shows it with a text field over each value; a report paints
// it whole, values and all, onto paper.
class ResultArea {
  public:
    static constexpr int width = 600;
    static constexpr int height = 340;
    static inline const QString optionView = QStringLiteral("option");

    ResultArea();

    void setTexts(const readout::ResultTexts& texts) { m_texts = texts; }
    const readout::ResultTexts& texts() const { return m_texts; }
    // The figures of the drawing; which of its fields carry a figure follows the view.
    void setFigures(const ResultFigures& figures);
    const ResultFigures& figures() const { return m_figures; }
    void setLabelPositions(const std::array<QPointF, 4>& positions) { m_labelPositions = positions; }
    void setCabinetFigures(const CabinetFigures& figures) { m_cabinet = figures; }
    // All of the above at once.
    void setContent(const ResultContent& content);
    // The model's two drawings for the option view, drawn scaled with smoothing into their slots.
    void setDrawings(const QImage& top, const QImage& front);

    // Switches to the named view and places the fields it fills with the stored texts.
    void setView(const QString& name);
    const QString& view() const { return m_view; }
    // The fields of the view, in the order they are placed.
    const std::vector<AreaField>& fields() const { return m_fields; }

    // The installation drawing as it is painted now (empty for the option view).
    ResultScene scene() const { return ResultDrawing::scene(m_view, m_figures); }
    // The slots the drawings fill: width fixed, height scaled by the same factor (empty without one).
    QRectF topDrawingRect() const;
    QRectF frontDrawingRect() const;
    // Where the feature of a positioned label (0, 1, 2 for 01 to 03, 3 for 06) sits on the drawings
    // in area coordinates: the lens centre on the front view, the nearest mount hole on the top view.
    // Nothing when a drawing or a figure is missing or the point would fall outside its drawing.
    std::optional<QPointF> featurePoint(std::size_t label) const;

    // The option view's legend: the number, what it measures and the row's top.
    struct LegendRow {
        QString number;
        QString caption;
        double y;
    };
    std::vector<LegendRow> legendRows() const;

    // Paints the background and the drawing of the view into the 600 x 340 area of the painter.
    void paint(QPainter& painter) const;
    // Paints the values over it as the result screen's fields show them: a white box with a thin
    // outline for each field with a text.
    void paintValues(QPainter& painter) const;

  private:
    void paintOption(QPainter& p) const;

    readout::ResultTexts m_texts;
    ResultFigures m_figures;
    QString m_view;
    std::vector<AreaField> m_fields;
    std::array<QPointF, 4> m_labelPositions{};
    CabinetFigures m_cabinet;
    QImage m_top;
    QImage m_front;
};

}  // namespace projector::drawing
