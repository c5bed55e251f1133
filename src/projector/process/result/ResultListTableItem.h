#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace projector::process {

// A caption/value row of the result list. Both texts wrap at the width of their field and the row
// grows to fit the taller; a caption that needs more than 30 of height after wrapping is set again
// in the smaller 14 font. The value breaks only at blanks and after a model's slash
// (ResultListValue). Drawn as a light grey band with a mid-grey outline and a divider between
// caption and value. Takes no pointer input; presses go to the table.
class ResultListTableItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListTableItem)

  public:
    static constexpr int rowWidth = 821;
    static constexpr double dividerX = 589.45;
    static constexpr int captionX = 12;
    static constexpr int captionWidth = 566;
    static constexpr int valueX = 600;
    static constexpr int valueWidth = 210;
    static constexpr int captionLimit = 30;  // taller captions are set again in the smaller type
    static constexpr int captionSize = 16;
    static constexpr int smallCaptionSize = 14;

    ResultListTableItem(const QString& caption, const QString& value, QWidget* parent = nullptr);

    QLabel* labelText() const { return m_labelText; }
    QLabel* itemValue() const { return m_itemValue; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* m_labelText;
    QLabel* m_itemValue;
};

// Paints the row band shared by the result list's rows: grey fill, 1-pixel outline, and a divider
// at `dividerX` (none when negative) from the top down to the height minus 0.5.
void paintResultListRow(QPainter& p, const QSize& size, double dividerX);

// A wrapping label of the result list: fixed width, height fitted to its text.
QLabel* makeResultListLabel(const QString& name, const QString& text, int pixelSize, QWidget* parent);
int fittedHeight(QLabel* label, int width);

}  // namespace projector::process
