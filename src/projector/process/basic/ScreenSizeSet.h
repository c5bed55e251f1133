#pragma once

#include <QCache>
#include <QGlyphRun>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "projector/readout/Codes.h"
#include "projector/ui/LookButton.h"
#include "projector/ui/PaintCache.h"

namespace projector {
class Main;
}

namespace projector::process {

// A size button of the screen size read-out: a caption and its value in `labelText`. A click on it
// makes its dimension the one the large size text shows.
class ScreenSizeButton : public ui::LookButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenSizeButton)

  public:
    ScreenSizeButton(const QString& name, const QString& caption, const std::string& direction,
                     QWidget* parent);
    const std::string& direction() const { return m_direction; }
    void setValueText(const QString& text);
    QLabel* labelText() const { return m_labelText; }

  protected:
    void paintArtwork(QPainter& painter) override;
    void lookApplied() override;

  private:
    std::string m_direction;
    QLabel* m_labelText;
};

class ScreenSizeDiagonal : public ScreenSizeButton {
    Q_OBJECT
  public:
    explicit ScreenSizeDiagonal(QWidget* parent);
};

class ScreenSizeWidth : public ScreenSizeButton {
    Q_OBJECT
  public:
    explicit ScreenSizeWidth(QWidget* parent);
};

class ScreenSizeHeight : public ScreenSizeButton {
    Q_OBJECT
  public:
    explicit ScreenSizeHeight(QWidget* parent);
};

// The drawing that marks which dimension the large text shows: a screen outline with its diagonal,
// width and height, the chosen one in accent. States "D", "W", "H".
class ScreenSizeDirection : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenSizeDirection)
    Q_PROPERTY(QString state READ state)

  public:
    explicit ScreenSizeDirection(QWidget* parent);
    const QString& state() const { return m_state; }
    void setState(const QString& state);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The screen the drawing shows, in the widget's coordinates.
    QRectF screenRect() const;
    void paintDrawing(QPainter& p);

    QString m_state = QString::fromLatin1(readout::sizeDirection::diagonal);
    // The drawing sits on the window's ground.
    ui::PaintCache m_picture{ui::theme::ground, QStringLiteral("ScreenSizeDirection")};
};

// The large size number of the first basic data screen: a label whose text changes on every frame
// of a held slider. A number set larger than the type's glyph bitmaps go is filled from the outlines
// of its glyphs, which costs more than the rest of the frame; its glyphs are then kept as pictures
// at their places within a pixel and put together. Glyphs that may share a pixel are kept as one
// picture, so every pixel comes from one fill of outlines, blended from transparency exactly as
// filling the whole number's outlines in place blends it. Smaller type is drawn as a label draws it.
class ScreenSizeText : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenSizeText)

  public:
    explicit ScreenSizeText(QWidget* parent);

    // What the glyph pictures may take, in KiB, the least recently used going first: the digits,
    // and the pairs of digits close enough to share pixels, at the places within a pixel that a
    // sweep of the slider over its whole range shows (about 1.7 MiB at a pixel ratio of 2).
    static constexpr int glyphPicturesKiB = 2048;

    // How many glyph pictures are kept and what they take, in KiB, for tests.
    int keptGlyphs() const { return static_cast<int>(m_glyphs.size()); }
    int keptKiB() const { return static_cast<int>(m_glyphs.totalCost()); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the number where it is not put together from glyph pictures: as a label does.
    virtual void paintAsLabel(QPaintEvent* event) { QLabel::paintEvent(event); }

  private:
    // The picture of a glyph, or of glyphs close enough to share pixels, at their places within a
    // pixel.
    struct Glyph {
        std::vector<double> outline;  // the outline points the picture was drawn from
        QPixmap picture;
        QRect area;  // where the picture goes, from the whole pixel the first glyph stands in
    };
    // Lays the text out as painting it into the label's rectangle does, once per text, type and size.
    void layOut();
    void paintGlyphs(QPainter& p, const QGlyphRun& run, qreal dpr);

    QString m_laidText;
    QFont m_laidFont;
    QSize m_laidSize;
    QList<QGlyphRun> m_runs;
    QPointF m_origin;  // where the line is drawn
    QCache<QString, Glyph> m_glyphs{glyphPicturesKiB};
};

// The screen size read-out of the first basic data screen: the diagonal, width and height buttons
// and the direction drawing. Choosing a direction writes it to Main and refreshes the large text.
class ScreenSizeSet : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenSizeSet)

  public:
    // refreshText is the screen's setScreenSizeText.
    ScreenSizeSet(Main& main, std::function<void()> refreshText, QWidget* parent);

    // The three label texts, as number texts.
    void setScreenSize(double diagonal, double width, double height);
    const std::string& selectedDirection() const { return m_direction; }
    void setSelectedDirection(const std::string& code);

    ScreenSizeButton* diagonalSize() const { return m_diagonal; }
    ScreenSizeButton* widthSize() const { return m_width; }
    ScreenSizeButton* heightSize() const { return m_height; }
    ScreenSizeDirection* direction() const { return m_directionView; }

  private:
    void drawButtons();

    Main& m_main;
    std::function<void()> m_refreshText;
    std::string m_direction;
    ScreenSizeButton* m_diagonal;
    ScreenSizeButton* m_width;
    ScreenSizeButton* m_height;
    ScreenSizeDirection* m_directionView;
};

}  // namespace projector::process
