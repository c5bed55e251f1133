#pragma once

#include <QString>
#include <QWidget>

namespace projector::shell {

// What a person or a dealer's support asks first, reached from the start view: the planner's
// version (`version`), the date of the catalogue file (`catalogueDate`), the data folder it reads
// (`dataFolder`, selectable so it can be copied) and the licences of the libraries and fonts it
// uses, from text/notices.html (`notices`). Back (`aboutBack`) returns to the start view.
class AboutView : public QWidget {
    Q_OBJECT

  public:
    explicit AboutView(const QString& dataRoot, QWidget* parent = nullptr);

    // The last-change date of the data folder's catalogue as YYYY-MM-DD, or "no catalogue found".
    static QString catalogueDate(const QString& dataRoot);

  signals:
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A fact of the panel: a small caption and its value below it, in row `row` from the top.
    void addCaption(const QString& caption, int row);
    void addFact(const QString& caption, const QString& objectName, const QString& text, int row);
};

}  // namespace projector::shell
