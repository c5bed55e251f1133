#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "projector/finder/AnswerTable.h"
#include "projector/finder/Finder.h"
#include "projector/finder/Room.h"
#include "projector/plan/file/PlanFile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QThread;
class QTimer;

namespace projector {
class Main;
}

namespace projector::catalogue {
class Document;
}

namespace projector::shell {

class ActionButton;

namespace finder {

class FinderTable;

// "Find a projector": a room form, and every model and lens of the catalogue that fits it, in the
// look of the distance screen's table. Not a wizard screen: it is reached from the start view and
// holds its own state (the room, the answer, the order and the series shown), so Main is not
// touched until a row is chosen. The search runs on a thread of its own with the finder's progress
// and stop, so a keystroke in the form never waits for it: every change stops the search running
// and starts one for the room as it now stands, and only the answer of the latest room is shown.
class FinderView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinderView)

  public:
    // dataRoot holds xml/projector.xml; the catalogue is read on the search thread the first time.
    explicit FinderView(QString dataRoot, QWidget* parent = nullptr);
    ~FinderView() override;

    // The room the form states; nullopt while a figure of it is missing or no number.
    std::optional<projector::finder::Room> room() const;
    // The room of the plan Main holds on its result screen, as "Find for this room" carries it over:
    // its screen and the unit of its results, the chosen lens's projection distance at that size as
    // the throw distance (the range the result screen shows), and the fixed position where the plan
    // went through a fixed-position panel, in the room's unit.
    static projector::finder::Room roomOfPlan(const Main& main);
    // Fills the form with a room (as Find for this room, or a driver, would) and searches it.
    void setRoom(const projector::finder::Room& room);

    // True while a search for the room shown is running (or about to).
    bool isSearching() const { return m_searching; }
    // The rows shown, in the order and series shown.
    const std::vector<projector::finder::LensRow>& shownRows() const { return m_shown; }
    const projector::finder::Answer& answer() const { return m_answer; }
    // The line that says how many of the catalogue's lenses fit (or why there is no answer).
    QString countText() const;
    // Sorts by a column shown; the same column again turns the order round.
    void sortBy(projector::finder::Column column);
    // Shows only one series ("" for all of them).
    void showSeries(const QString& series);
    // The columns the table shows for the room.
    std::vector<projector::finder::Column> shownColumns() const;

    // What the finder shows, kept while the wizard shows a chosen row, so Back brings it back.
    struct Kept {
        projector::finder::Room room;
        std::optional<projector::finder::Column> sortColumn;
        bool ascending = true;
        QString series;
        // How far the table was scrolled (its rowsY); 0 shows the first row at the top.
        int rowsY = 0;
    };
    std::optional<Kept> kept() const;
    // Shows what was kept: the room searched anew, in the kept order and series, scrolled as it was.
    void restore(const Kept& kept);

    // The plan the wizard opens for a row shown: the room with the row's series, model and lens.
    Plan planForRow(int index) const;
    // Chooses a row shown, as a click on it does.
    bool chooseRow(int index);

    // The table shown as tab-separated text, empty without an answer.
    QString copyText() const;
    // Writes the answer shown as a PDF; false with a reason in error.
    bool exportPdf(const QString& path, QString* error) const;

  signals:
    void closed();
    // A row was chosen: the wizard is to open this plan at its result screen.
    void planChosen(const Plan& plan);
    // Copy, Save room and Export PDF: the window does the work and says what happened.
    void copyRequested();
    void saveRoomRequested();
    void exportRequested();

  private:
    void buildForm();
    void roomChanged();
    void startSearch(const projector::finder::Room& room);
    void searchDone(int generation, projector::finder::Answer answer,
                    std::shared_ptr<const catalogue::Document> catalogue, QString problem);
    void showProgress(int generation, int walked, int total);
    void refreshTable();
    // Fills the two aspect lists with the aspects of the catalogue's screen entries, in its order.
    void offerCatalogueAspects();
    void rebuildSeriesChoice();
    void stopSearches();

    QString m_dataRoot;
    std::shared_ptr<const catalogue::Document> m_catalogue;
    QString m_catalogueProblem;

    QComboBox* m_installation = nullptr;
    QComboBox* m_screenAspect = nullptr;
    QComboBox* m_imageAspect = nullptr;
    QComboBox* m_fit = nullptr;
    QLineEdit* m_size = nullptr;
    QLineEdit* m_nearest = nullptr;
    QLineEdit* m_farthest = nullptr;
    QComboBox* m_unit = nullptr;
    QLineEdit* m_imageEdge = nullptr;
    QComboBox* m_fixedKind = nullptr;
    QLineEdit* m_fixedPosition = nullptr;
    QComboBox* m_series = nullptr;
    QLabel* m_count = nullptr;
    QWidget* m_headings = nullptr;
    FinderTable* m_table = nullptr;
    QWidget* m_frame = nullptr;
    QLabel* m_emptyNotice = nullptr;
    QTimer* m_progressDelay = nullptr;
    ActionButton* m_back = nullptr;
    ActionButton* m_copy = nullptr;
    ActionButton* m_save = nullptr;
    ActionButton* m_export = nullptr;

    // Every search started and not yet finished, each with its own stop.
    struct Search {
        QThread* thread = nullptr;
        std::shared_ptr<std::atomic<bool>> stop;
    };
    std::vector<Search> m_searches;
    int m_generation = 0;
    bool m_searching = false;
    bool m_filling = false;
    int m_walked = 0;
    int m_total = 0;

    std::optional<projector::finder::Room> m_answeredRoom;
    projector::finder::Answer m_answer;
    std::vector<projector::finder::LensRow> m_shown;
    std::optional<projector::finder::Column> m_sortColumn;
    bool m_ascending = true;
    QString m_seriesShown;
    // Where the table is to stand once the answer of a restored room arrives.
    std::optional<int> m_keptRowsY;
};

}  // namespace finder
}  // namespace projector::shell
