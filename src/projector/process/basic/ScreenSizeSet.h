#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "projector/readout/Codes.h"
#include "projector/ui/LookButton.h"
#include "projector/ui/paint/CachedPixmap.h"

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
    ui::paint::CachedPixmap m_picture{theme::ground};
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
