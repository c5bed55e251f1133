#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

namespace projector::process {

// The value of a caption/value row of the result list. A value too wide for its column breaks only
// where a reader expects it: after a blank, or after the slash that joins a model to its
// information ("ZRN-50WU7000/" over "WUXGA 7000lm"), never inside a name such as "ZRN-H1" at its
// hyphen. A value with a slash that needs more than one line breaks at the slash first, so the
// model's name stands whole on the first line, unless that takes a line more than filling each line
// as far as it goes ("ZRN-70U/4K UHD 4000lm" over "ultra short throw"). A value without a slash that
// needs two lines is broken into two of about equal length ("ZRNL-4010 Standard" over "Zoom Lens").
// Only a word wider than the whole column is broken where it runs out of room. The `text` property
// holds the value as it stands.
class ResultListValue : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListValue)

  public:
    ResultListValue(const QString& name, const QString& text, int pixelSize, QWidget* parent);

    // The lines the value is drawn in at a column width.
    QStringList linesFor(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace projector::process
