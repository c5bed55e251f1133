#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "LensReadout.h"

namespace projector::ui {

// The thirteen texts of one lens, as the read-out gives them.
using ResultTexts = projector::ResultTexts;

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
    void setSimulatinoResult(const ResultTexts& texts);
    const ResultTexts& texts() const { return m_texts; }

    // Where the option view's labels 01, 02, 03 and 06 stand (their catalogue positions).
    void setLabelPositions(const std::array<QPointF, 4>& positions) { m_labelPositions = positions; }

    // The model's two drawings for the option view, drawn scaled with smoothing into their slots.
    void setDrawings(const QImage& top, const QImage& front);
    // The slots the drawings fill: width fixed, height scaled by the same factor (empty without one).
    QRectF topDrawingRect() const;
    QRectF frontDrawingRect() const;

    const QString& view() const { return m_view; }
    // Switches to the named view and fills its fields from the stored texts.
    void setView(const QString& name);
    QString state() const { return m_view; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* field(const char* name);
    void showField(QLabel* label, const QRectF& box, const std::string& text, Qt::Alignment align);
    void paintOption(QPainter& p);

    ResultTexts m_texts;
    QString m_view;
    std::map<QString, QLabel*> m_fields;
    std::array<QPointF, 4> m_labelPositions{};
    QImage m_top;
    QImage m_front;
    QPixmap m_cache;
    QString m_cacheKey;
};

}  // namespace projector::ui
