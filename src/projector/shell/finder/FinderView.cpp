/*
 * Turns a form of room measurements into a catalogue search on a worker thread and shows the
 * answer as a table that can be sorted and narrowed to a series. A change of a room field leads to
 * roomChanged(), which reads the form through room() and starts a search, or drops the running one
 * when the form is incomplete. The answer returns through the event queue to searchDone(), which
 * keeps it in m_answer; refreshTable() derives m_shown from it, and choosing, copying and
 * exporting read m_shown. m_generation numbers the searches so that late results are ignored.
 */
#include "projector/shell/finder/FinderView.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Main.h"
#include "projector/catalogue/Document.h"
#include "projector/catalogue/Entry.h"
#include "projector/readout/LensReadout.h"
#include "projector/shell/ActionButton.h"
#include "projector/shell/finder/FinderPdf.h"
#include "projector/shell/finder/FinderTable.h"
#include "projector/sim/UnitCode.h"
#include "projector/sim/Units.h"
#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::shell::finder {

using projector::finder::Column;
using projector::finder::LensRow;
using projector::finder::Room;

namespace {

// Pixel positions in a window of fixed size. The headings end at 148 + 35 = 183, just above the
// table at 184, so these values have to move together.
constexpr int formLeft = 16;
constexpr int firstLineTop = 64;
constexpr int secondLineTop = 98;
constexpr int lineHeight = 28;
constexpr int countTop = 128;
constexpr int headingTop = 148;
constexpr int headingHeight = 35;
constexpr int tableTop = 184;
constexpr int fieldGap = 8;
// The most rows the table holds: each row is a row of widgets, and a catalogue of thousands of
// models would have the window build them all while the person types. Copy, Save and Export take
// every row.
constexpr std::size_t maxTableRows = 500;
// A search that takes longer than this shows how far it has gone.
constexpr int progressDelayMs = 250;

// The aspects offered before the catalogue has been read (those of the shipped catalogue, in its
// order); once it has been read, the two lists hold the aspects of its screen entries.
const QStringList aspects{QStringLiteral("4:3"), QStringLiteral("16:9"),   QStringLiteral("16:10"),
                          QStringLiteral("5:4"), QStringLiteral("1.85:1"), QStringLiteral("2.35:1"),
                          QStringLiteral("1:1")};

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString fieldStyle() {
    return QStringLiteral(
               "QLineEdit, QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 4px;"
               " padding: 0 6px; }"
               "QLineEdit:focus, QComboBox:focus { border: 2px solid %4; }"
               "QComboBox:disabled, QLineEdit:disabled { color: %5; background: %6; }"
               "QComboBox QAbstractItemView { background: %1; color: %2; selection-background-color: %7;"
               " selection-color: %2; }")
        .arg(theme::panel.name(), theme::ink.name(), theme::cardEdge.name(), theme::accent.name(),
             theme::inkSoft.name(), theme::quietFill.name(), theme::accentSoft.name());
}

// The label belongs to `parent`; it is returned so that the caller can make it the buddy of a
// field or align it differently.
QLabel* caption(const QString& text, int x, int y, int width, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(theme::font(theme::smallSize, true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, theme::inkSoft);
    label->setPalette(p);
    label->setGeometry(x, y, width, lineHeight);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return label;
}

// A number typed into the form, or nullopt while it is empty or no number.
std::optional<double> numberIn(const QLineEdit* edit) {
    bool ok = false;
    // A decimal comma is accepted: "2,5" is read as 2.5. Text the validator lets through while
    // typing, such as "-" or ".", fails the conversion and gives nullopt.
    const double v = edit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

QString numberShown(double v) {
    // Twelve significant digits hide the noise of unit conversions: 3.3000000000000003 is shown as
    // 3.3.
    return QString::number(v, 'g', 12);
}

}  // namespace

// The timer has to exist before the closing roomChanged(), because startSearch() starts it. The
// table is not built here: it appears with the first answer.
FinderView::FinderView(QString dataRoot, QWidget* parent) : QWidget(parent), m_dataRoot(std::move(dataRoot)) {
    setObjectName(QStringLiteral("finder"));
    setFixedSize(theme::windowWidth, theme::windowHeight);
    setStyleSheet(fieldStyle());
    // Filling the form is no change of the room: the first search starts once it is whole.
    m_filling = true;
    buildForm();
    m_filling = false;

    m_progressDelay = new QTimer(this);
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(progressDelayMs);
    connect(m_progressDelay, &QTimer::timeout, this, [this] {
        // An incomplete form ends the search without stopping this timer, so the flag keeps a late
        // timeout from overwriting the hint that roomChanged() shows.
        if (m_searching) {
            m_count->setText(countText());
        }
    });

    m_back = new ActionButton(QStringLiteral("Back"), ActionButton::Kind::Secondary,
                              ActionButton::Arrow::Backward, this);
    m_back->setObjectName(QStringLiteral("finderBack"));
    m_back->move(16, 432);
    connect(m_back, &QAbstractButton::clicked, this, &FinderView::closed);

    m_export = new ActionButton(QStringLiteral("Export PDF…"), ActionButton::Kind::Secondary,
                                ActionButton::Arrow::None, this);
    m_export->setObjectName(QStringLiteral("finderExport"));
    m_save = new ActionButton(QStringLiteral("Save room…"), ActionButton::Kind::Secondary,
                              ActionButton::Arrow::None, this);
    m_save->setObjectName(QStringLiteral("finderSave"));
    m_copy = new ActionButton(QStringLiteral("Copy"), ActionButton::Kind::Secondary,
                              ActionButton::Arrow::None, this);
    m_copy->setObjectName(QStringLiteral("finderCopy"));
    // The buttons are laid from the right edge leftwards, each by its own width: Export outermost,
    // then Save, then Copy.
    int right = theme::windowWidth - 16;
    for (ActionButton* b : {m_export, m_save, m_copy}) {
        right -= b->width();
        b->move(right, 432);
        right -= fieldGap;
    }
    connect(m_copy, &QAbstractButton::clicked, this, &FinderView::copyRequested);
    connect(m_save, &QAbstractButton::clicked, this, &FinderView::saveRoomRequested);
    connect(m_export, &QAbstractButton::clicked, this, &FinderView::exportRequested);

    // Starts the first search from the form's default values, now that m_filling is off.
    roomChanged();
}

// The worker's function uses `this` to post its results, so each thread must have ended before the
// window goes. All are told to stop first, so that they wind down together, and then waited for
// one by one. Threads that have already left m_searches are deleted by their finished handler
// instead.
FinderView::~FinderView() {
    stopSearches();
    for (const Search& search : m_searches) {
        search.thread->wait();
        delete search.thread;
    }
}

// Places two lines of fields by hand, with `x` walking to the right past each caption and field.
// The two helpers connect their field to roomChanged(), so a room field made through them needs no
// further wiring to start a search.
void FinderView::buildForm() {
    const auto combo = [this](const QString& name, const QString& spoken, const QStringList& items, int x,
                              int y, int width) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setAccessibleName(spoken);
        box->addItems(items);
        box->setFont(theme::font(theme::bodySize));
        box->setGeometry(x, y, width, lineHeight);
        box->setFocusPolicy(Qt::StrongFocus);
        // Connected after the items are in, because adding the first item already changes the
        // current index.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { roomChanged(); });
        return box;
    };
    const auto edit = [this](const QString& name, const QString& spoken, const QString& text, int x, int y,
                             int width) {
        auto* line = new QLineEdit(text, this);
        line->setObjectName(name);
        line->setAccessibleName(spoken);
        line->setFont(theme::font(theme::bodySize));
        line->setAlignment(Qt::AlignCenter);
        line->setMaxLength(16);
        // Digits with one decimal point (or comma) and a leading minus: what a length can be.
        line->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*[.,]?[0-9]*")), line));
        line->setGeometry(x, y, width, lineHeight);
        connect(line, &QLineEdit::textChanged, this, [this] { roomChanged(); });
        return line;
    };

    int x = formLeft;
    int y = firstLineTop;
    QLabel* labelInstallation = caption(QStringLiteral("Installation"), x, y, 80, this);
    x += 80;
    m_installation = combo(QStringLiteral("installation"), QStringLiteral("Installation"),
                           {QStringLiteral("Ceiling"), QStringLiteral("Floor")}, x, y, 92);
    x += 92 + 2 * fieldGap;
    QLabel* labelScreen = caption(QStringLiteral("Screen"), x, y, 50, this);
    x += 50;
    m_screenAspect =
        combo(QStringLiteral("screenAspect"), QStringLiteral("Screen aspect"), aspects, x, y, 82);
    // This emits currentIndexChanged while later fields such as m_fit are not built yet.
    // roomChanged() would use them, and returns early only because the constructor has set
    // m_filling.
    m_screenAspect->setCurrentIndex(1);
    x += 82 + 2 * fieldGap;
    QLabel* labelImage = caption(QStringLiteral("Image"), x, y, 44, this);
    x += 44;
    m_imageAspect = combo(QStringLiteral("imageAspect"), QStringLiteral("Image aspect"), aspects, x, y, 82);
    m_imageAspect->setCurrentIndex(1);
    x += 82 + 2 * fieldGap;
    QLabel* labelFit = caption(QStringLiteral("Fit"), x, y, 26, this);
    x += 26;
    m_fit = combo(QStringLiteral("fit"), QStringLiteral("Fit"),
                  {QStringLiteral("Fill"), QStringLiteral("As wide"), QStringLiteral("As high")}, x, y, 96);
    x += 96 + 2 * fieldGap;
    QLabel* labelSize = caption(QStringLiteral("Size"), x, y, 36, this);
    x += 36;
    m_size = edit(QStringLiteral("screenSize"), QStringLiteral("Screen size in inches"),
                  QStringLiteral("100"), x, y, 60);
    x += 60 + 4;
    caption(QStringLiteral("inch"), x, y, 36, this);

    x = formLeft;
    y = secondLineTop;
    QLabel* labelThrowDistance = caption(QStringLiteral("Throw distance"), x, y, 104, this);
    x += 104;
    m_nearest = edit(QStringLiteral("throwNearest"), QStringLiteral("Throw distance, nearest"),
                     QStringLiteral("3"), x, y, 64);
    x += 64;
    caption(QStringLiteral("to"), x, y, 22, this)->setAlignment(Qt::AlignCenter);
    x += 22;
    m_farthest = edit(QStringLiteral("throwFarthest"),
                      QStringLiteral("Throw distance, farthest (empty for one value)"), QString(), x, y, 64);
    x += 64 + 2 * fieldGap;
    QLabel* labelUnit = caption(QStringLiteral("Unit"), x, y, 34, this);
    x += 34;
    m_unit = combo(QStringLiteral("unit"), QStringLiteral("Unit"),
                   {QStringLiteral("m"), QStringLiteral("feet"), QStringLiteral("inch")}, x, y, 78);
    x += 78 + 2 * fieldGap;
    QLabel* labelToImageEdge = caption(QStringLiteral("To image edge"), x, y, 98, this);
    x += 98;
    m_imageEdge = edit(QStringLiteral("imageEdge"), QStringLiteral("Ceiling to top of image"),
                       QStringLiteral("1"), x, y, 56);
    x += 56 + 2 * fieldGap;
    QLabel* labelFixed = caption(QStringLiteral("Fixed"), x, y, 42, this);
    x += 42;
    m_fixedKind =
        combo(QStringLiteral("fixedKind"), QStringLiteral("Fixed lens position"),
              {QStringLiteral("None"), QStringLiteral("Vertical"), QStringLiteral("Horizontal")}, x, y, 104);
    x += 104 + 4;
    // Takes whatever width is left up to the right margin of 16.
    m_fixedPosition = edit(QStringLiteral("fixedPosition"), QStringLiteral("Fixed lens position"), QString(),
                           x, y, theme::windowWidth - 16 - x);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("finderCount"));
    m_count->setFont(theme::font(theme::bodySize));
    QPalette p = m_count->palette();
    p.setColor(QPalette::WindowText, theme::ink);
    m_count->setPalette(p);
    m_count->setGeometry(formLeft, countTop, 560, 22);

    QLabel* labelSeries = caption(QStringLiteral("Series"), 600, countTop - 3, 50, this);
    m_series = new QComboBox(this);
    m_series->setObjectName(QStringLiteral("seriesFilter"));
    m_series->setAccessibleName(QStringLiteral("Series shown"));
    m_series->setFont(theme::font(theme::bodySize));
    m_series->setGeometry(650, countTop - 3, theme::windowWidth - 16 - 650, lineHeight - 2);
    m_series->addItem(QStringLiteral("All series"), QString());
    // `activated` comes from the person's choice only, so the setCurrentIndex() calls in
    // showSeries() and rebuildSeriesChoice() do not lead back here.
    connect(m_series, &QComboBox::activated, this,
            [this](int index) { showSeries(m_series->itemData(index).toString()); });

    // A screen reader names each choice by the caption before it, as the desktop relates them.
    labelInstallation->setBuddy(m_installation);
    labelScreen->setBuddy(m_screenAspect);
    labelImage->setBuddy(m_imageAspect);
    labelFit->setBuddy(m_fit);
    labelSize->setBuddy(m_size);
    labelThrowDistance->setBuddy(m_nearest);
    labelUnit->setBuddy(m_unit);
    labelToImageEdge->setBuddy(m_imageEdge);
    labelFixed->setBuddy(m_fixedKind);
    labelSeries->setBuddy(m_series);

    m_frame = new ui::TableFrame(this);
    // Placed and shown with the first answer's table.
    m_frame->hide();
    m_headings = new QWidget(this);
    // Starts at the same x as the table in refreshTable(), formLeft + 1, so that headings and
    // cells line up.
    m_headings->setGeometry(formLeft + 1, headingTop, ui::ScrollingRowList::rowWidth, headingHeight);

    // The same field measures from the ceiling or from the floor, so its spoken name follows the
    // installation. This connection does not look at m_filling and therefore also works while
    // setRoom() fills the form.
    connect(m_installation, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_imageEdge->setAccessibleName(index == 0 ? QStringLiteral("Ceiling to top of image")
                                                  : QStringLiteral("Floor to bottom of image"));
    });
}

// Reads the form into a room, or gives nullopt while a needed number is absent or out of range. It
// changes nothing, so it can be called at any time once the form is built.
std::optional<Room> FinderView::room() const {
    Room room;
    room.ceiling = m_installation->currentIndex() == 0;
    room.screenAspect = m_screenAspect->currentText().toStdString();
    room.imageAspect = m_imageAspect->currentText().toStdString();
    // The fit is stored as a number counted from 1: "As high", at index 2, becomes "3". With equal
    // aspects the choice has no meaning and is fixed to "1", matching the disabled field.
    room.fit = room.screenAspect == room.imageAspect ? "1" : std::to_string(m_fit->currentIndex() + 1);
    static const char* const units[] = {"M", "F", "I"};
    // The order of `units` must match the items of m_unit. The clamp turns an index of -1, no
    // selection, into metres.
    room.unit = units[std::clamp(m_unit->currentIndex(), 0, 2)];
    const auto size = numberIn(m_size);
    const auto nearest = numberIn(m_nearest);
    const auto edge = numberIn(m_imageEdge);
    // Size and nearest distance must be above zero. The edge distance only has to be a number, so
    // zero and negative values pass.
    if (!size || *size <= 0 || !nearest || *nearest <= 0 || !edge) {
        return std::nullopt;
    }
    // The size is searched in whole inches: 99.6 becomes 100.
    room.screenSize = std::round(*size);
    room.distance = *edge;
    room.throwDistanceMin = *nearest;
    room.throwDistanceMax = *nearest;
    // An empty farthest distance means a single value, so nearest 3 gives the range 3 to 3. A text
    // that is no number, or one below the nearest, makes the whole form incomplete instead of
    // being ignored.
    if (!m_farthest->text().trimmed().isEmpty()) {
        const auto farthest = numberIn(m_farthest);
        if (!farthest || *farthest < *nearest) {
            return std::nullopt;
        }
        room.throwDistanceMax = *farthest;
    }
    if (m_fixedKind->currentIndex() > 0) {
        const auto position = numberIn(m_fixedPosition);
        if (!position) {
            return std::nullopt;
        }
        // Index 1 is Vertical and 2 is Horizontal. The position is taken in the unit chosen for
        // the room.
        room.fixed = Room::Fixed{m_fixedKind->currentIndex() == 1, *position, room.unit};
    }
    return room;
}

Room FinderView::roomOfPlan(const Main& main) {
    Room room;
    room.ceiling = main.isCeiling();
    room.screenAspect = main.screenAspect();
    room.screenSize = main.screenSize();
    room.imageAspect = main.imageAspect();
    room.fit = main.selectedType();
    room.unit = main.selectedUnit();
    room.distance = main.distance();
    // The finder then lists every lens that could stand where the chosen one can.
    const auto throwRange = main.readout().projectionDistance(main.selectedLensID());
    // The two ends are put in order here, so the room's minimum is not above its maximum whichever
    // way round the readout gives them.
    room.throwDistanceMin = std::min(throwRange.min, throwRange.max);
    room.throwDistanceMax = std::max(throwRange.min, throwRange.max);
    if (main.enableShiftSim()) {
        const sim::Unit from = sim::foldedUnitOf(main.fixedUnit());
        const sim::Unit to = sim::foldedUnitOf(room.unit);
        // The plan may hold the fixed position in another unit than the room, and a room states it
        // in its own. It goes by way of metres: 100 inches become 2.54 in a room measured in
        // metres. Equal units skip the conversion and keep the number exactly.
        const double position =
            from == to ? main.fixedPosition() : sim::metresIn(sim::metresOf(main.fixedPosition(), from), to);
        // A position that is no finite number is left out, and the room then has no fixed
        // position.
        if (std::isfinite(position)) {
            room.fixed =
                Room::Fixed{main.fixedDirection() == processName::FixedVertical, position, room.unit};
        }
    }
    return room;
}

// Fills every field from `room`. Each setter emits a change, so m_filling holds roomChanged() back
// until the form is whole; without it, searches would start for mixtures of the old and the new
// room.
void FinderView::setRoom(const Room& room) {
    m_filling = true;
    m_installation->setCurrentIndex(room.ceiling ? 0 : 1);
    m_screenAspect->setCurrentIndex(std::max(0, m_screenAspect->findText(qs(room.screenAspect))));
    m_imageAspect->setCurrentIndex(std::max(0, m_imageAspect->findText(qs(room.imageAspect))));
    // Undoes the numbering of room(): "2" selects index 1. Text that is no number reads as 0 and
    // ends up at index 0.
    m_fit->setCurrentIndex(std::clamp(QString::fromStdString(room.fit).toInt() - 1, 0, 2));
    m_unit->setCurrentIndex(room.unit == "F" ? 1 : room.unit == "I" ? 2 : 0);
    m_size->setText(numberShown(room.screenSize));
    m_imageEdge->setText(numberShown(room.distance));
    m_nearest->setText(numberShown(room.throwDistanceMin));
    // A single distance leaves the second field empty, which room() reads back as one value.
    m_farthest->setText(room.isRange() ? numberShown(room.throwDistanceMax) : QString());
    m_fixedKind->setCurrentIndex(!room.fixed ? 0 : room.fixed->vertical ? 1 : 2);
    m_fixedPosition->setText(room.fixed ? numberShown(room.fixed->position) : QString());
    m_filling = false;
    roomChanged();
}

void FinderView::roomChanged() {
    if (m_filling) {
        return;
    }
    // The fit matters only when the image's shape differs from the screen's, and a position only
    // when a fixed kind is chosen.
    m_fit->setEnabled(m_screenAspect->currentText() != m_imageAspect->currentText());
    m_fixedPosition->setEnabled(m_fixedKind->currentIndex() > 0);
    const std::optional<Room> current = room();
    if (!current) {
        stopSearches();
        // The raised number makes searchDone() and showProgress() drop whatever the stopped search
        // has already queued; the stop flag alone could not take those calls back.
        ++m_generation;
        m_searching = false;
        m_count->setText(QStringLiteral("Type the screen size and the throw distance to see what fits."));
        return;
    }
    startSearch(*current);
}

// Only raises the flags and does not wait, so typing is not held up. A search sees its flag at its
// next progress call, and its thread leaves m_searches when it finishes.
void FinderView::stopSearches() {
    for (const Search& search : m_searches) {
        search.stop->store(true);
    }
}

// Replaces the running search with one for `room`. The old thread may still be winding down next
// to the new one, which is why the view keeps a list of searches and numbers them. Restarting the
// delay keeps progress texts away while keys follow each other quickly.
void FinderView::startSearch(const Room& room) {
    stopSearches();
    const int generation = ++m_generation;
    m_searching = true;
    m_walked = 0;
    m_total = 0;
    m_progressDelay->start();

    // Shared by the view and the worker, so the flag lives as long as either still holds it.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    const QString cataloguePath = QDir(m_dataRoot).filePath(QStringLiteral("xml/projector.xml"));
    // Null until a first load has succeeded, in which case the worker reads the file itself. A
    // search started before that load came back reads it too.
    std::shared_ptr<const catalogue::Document> known = m_catalogue;
    // The search reads nothing of the window: the room, the catalogue and the stop are its own, and
    // it hands its answer back through the window's event queue.
    QThread* thread = QThread::create([this, room, stop, generation, cataloguePath, known] {
        std::shared_ptr<const catalogue::Document> document = known;
        QString problem;
        if (!document) {
            const QFileInfo file(cataloguePath);
            // Catches a path that exists but is, for example, a directory. A file that does not
            // exist goes on to load(), whose message is then reported.
            if (file.exists() && !file.isFile()) {
                problem = QStringLiteral("The catalogue %1 is not a regular file.")
                              .arg(QDir::toNativeSeparators(cataloguePath));
            } else {
                const catalogue::LoadResult loaded =
                    catalogue::Document::load(QFile::encodeName(cataloguePath).toStdString());
                if (loaded.ok()) {
                    document = loaded.document;
                } else {
                    problem = QStringLiteral("The catalogue %1 cannot be read: %2")
                                  .arg(QDir::toNativeSeparators(cataloguePath), qs(loaded.message));
                }
            }
        }
        projector::finder::Answer answer;
        if (document) {
            answer = projector::finder::Finder(document).search(
                room, [this, stop, generation](int walked, int total) {
                    // Runs on the worker, so it only queues the numbers for the window's thread.
                    // The return value is how the search learns that it has been told to stop.
                    QMetaObject::invokeMethod(
                        this, [this, generation, walked, total] { showProgress(generation, walked, total); },
                        Qt::QueuedConnection);
                    return !stop->load();
                });
        }
        // Also posted after a failed load or a stopped search; searchDone() sorts out what still
        // counts. The lambda is mutable so that the captured answer can be moved on rather than
        // copied.
        QMetaObject::invokeMethod(
            this,
            [this, generation, answer = std::move(answer), document, problem]() mutable {
                searchDone(generation, std::move(answer), document, problem);
            },
            Qt::QueuedConnection);
    });
    m_searches.push_back({thread, stop});
    // With the window as context this runs in the window's thread, so m_searches needs no lock.
    // The entry goes before deleteLater(), which keeps the destructor from deleting the same
    // thread again.
    connect(thread, &QThread::finished, this, [this, thread] {
        m_searches.erase(std::remove_if(m_searches.begin(), m_searches.end(),
                                        [thread](const Search& s) { return s.thread == thread; }),
                         m_searches.end());
        thread->deleteLater();
    });
    // Set as the search starts, ahead of its answer. Until that arrives, m_searching makes
    // chooseRow(), copyText() and exportPdf() refuse, since m_shown still holds older rows.
    m_answeredRoom = room;
    thread->start();
}

void FinderView::showProgress(int generation, int walked, int total) {
    if (generation != m_generation) {
        return;
    }
    m_walked = walked;
    m_total = total;
    // While the delay runs the numbers are only kept, and the timer's own timeout then shows the
    // latest. A search done within 250 ms shows no progress at all.
    if (!m_progressDelay->isActive()) {
        m_count->setText(countText());
    }
}

void FinderView::searchDone(int generation, projector::finder::Answer answer,
                            std::shared_ptr<const catalogue::Document> catalogue, QString problem) {
    // Comes before the check of the generation on purpose: a catalogue read by an outdated search
    // is just as good, and keeping it spares later searches the reading. After a failed load
    // m_catalogue stays null, so the next search tries the file again.
    if (catalogue && !m_catalogue) {
        m_catalogue = std::move(catalogue);
        offerCatalogueAspects();
    }
    if (generation != m_generation) {
        return;
    }
    m_searching = false;
    m_progressDelay->stop();
    // Empty after a successful load, which clears an earlier message.
    m_catalogueProblem = problem;
    m_answer = std::move(answer);
    // Has to come before refreshTable(), as it may drop a series filter that the new answer does
    // not have.
    rebuildSeriesChoice();
    refreshTable();
}

std::optional<FinderView::Kept> FinderView::kept() const {
    if (!m_answeredRoom) {
        return std::nullopt;
    }
    return Kept{*m_answeredRoom, m_sortColumn, m_ascending, m_seriesShown,
                m_table != nullptr ? m_table->rowsY() : 0};
}

// The sorting and series are set before setRoom() starts the search, so the answer's first table
// already follows them. The scroll position can be set afterwards, because the answer arrives
// through the event queue and not within this call.
void FinderView::restore(const Kept& kept) {
    m_sortColumn = kept.sortColumn;
    m_ascending = kept.ascending;
    m_seriesShown = kept.series;
    setRoom(kept.room);
    // The answer comes back from the search; the table is scrolled as it was once it is built.
    m_keptRowsY = kept.rowsY;
}

// `index` counts in m_shown, which is also the table's numbering, since the table shows the first
// rows of m_shown in the same order. An index outside it throws from at(); chooseRow() checks the
// range first.
Plan FinderView::planForRow(int index) const {
    const LensRow& row = m_shown.at(static_cast<std::size_t>(index));
    Plan plan = planOf(*m_answeredRoom);
    // A plan of the wizard: the room's throw distance is the finder's, not the wizard's.
    plan.throwDistanceMin = std::numeric_limits<double>::quiet_NaN();
    plan.throwDistanceMax = std::numeric_limits<double>::quiet_NaN();
    plan.series = row.series;
    plan.modelId = row.modelId;
    plan.modelName = row.model;
    plan.lensId = row.lensId;
    plan.lensName = row.lens;
    return plan;
}

bool FinderView::chooseRow(int index) {
    if (m_searching || !m_answeredRoom || index < 0 || index >= static_cast<int>(m_shown.size())) {
        return false;
    }
    emit planChosen(planForRow(index));
    return true;
}

// The cases go by rank: a catalogue problem hides everything else, then progress, then the result.
// With 620 fitting lenses the sentence counts all 620 and ends in "; the first 500 shown.".
QString FinderView::countText() const {
    if (!m_catalogueProblem.isEmpty()) {
        return m_catalogueProblem;
    }
    if (m_searching) {
        // The total is 0 until the first progress call, so no "0 of 0" appears.
        return m_total > 0
                   ? QStringLiteral("Searching the catalogue… %1 of %2 models").arg(m_walked).arg(m_total)
                   : QStringLiteral("Searching the catalogue…");
    }
    const int fitting = static_cast<int>(m_shown.size());
    QString text = QStringLiteral("%1 of the catalogue's %2 lenses fit").arg(fitting).arg(m_answer.lensCount);
    if (!m_seriesShown.isEmpty()) {
        text += QStringLiteral(" in %1").arg(m_seriesShown);
    }
    // The lengths of the table are all in the room's unit, named once here as the PDF names it.
    if (m_answeredRoom) {
        text += QStringLiteral("; lengths in%1").arg(qs(Main::unitTextOf(m_answeredRoom->unit)));
    }
    if (m_shown.size() > maxTableRows) {
        text += QStringLiteral("; the first %1 shown").arg(maxTableRows);
    }
    return text + QStringLiteral(".");
}

// Collects the aspects of the screen entries, without repeats and in the catalogue's order, and
// puts them in both lists. With none found, the built-in list stays.
void FinderView::offerCatalogueAspects() {
    QStringList offered;
    for (const catalogue::Entry& screen : m_catalogue->screens()) {
        const QString aspect = qs(screen.text("aspect"));
        if (!aspect.isEmpty() && !offered.contains(aspect)) {
            offered << aspect;
        }
    }
    if (offered.isEmpty()) {
        return;
    }
    // The room as typed stays: an aspect the catalogue lacks is kept at the end of the list, and
    // the search it started says that no model offers it.
    for (QComboBox* box : {m_screenAspect, m_imageAspect}) {
        const QString current = box->currentText();
        QStringList items = offered;
        if (!current.isEmpty() && !items.contains(current)) {
            items << current;
        }
        // Clearing and refilling would emit index changes and start another search for an
        // unchanged room.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(static_cast<int>(items.indexOf(current)));
    }
}

// Offers each series of the answer once, in order of first appearance. It goes through all models,
// including those left out, so a series without a fitting lens can still be picked to see why.
void FinderView::rebuildSeriesChoice() {
    QStringList series;
    for (const projector::finder::ModelVerdict& model : m_answer.models) {
        if (!series.contains(qs(model.series))) {
            series << qs(model.series);
        }
    }
    // A filter the new answer does not know would leave an empty table, so it falls back to all
    // series.
    if (!m_seriesShown.isEmpty() && !series.contains(m_seriesShown)) {
        m_seriesShown.clear();
    }
    const QSignalBlocker block(m_series);
    m_series->clear();
    m_series->addItem(QStringLiteral("All series"), QString());
    for (const QString& s : series) {
        m_series->addItem(s, s);
    }
    m_series->setCurrentIndex(std::max(0, m_series->findData(m_seriesShown)));
}

// A fixed position swaps the two shift and two diagonal columns for three about that position,
// giving 8 columns instead of 9. refreshTable() picks the widths by this count, so a column added
// here needs a width there.
std::vector<Column> FinderView::shownColumns() const {
    const bool fixed = m_answeredRoom && m_answeredRoom->fixed;
    if (fixed) {
        return {Column::Series,     Column::Model,      Column::Lens,      Column::ProjectionDistance,
                Column::ThrowRatio, Column::FixedRange, Column::Available, Column::Headroom};
    }
    return {Column::Series,
            Column::Model,
            Column::Lens,
            Column::ProjectionDistance,
            Column::ThrowRatio,
            Column::VerticalShift,
            Column::HorizontalShift,
            Column::ImageDiagonalMin,
            Column::ImageDiagonalMax};
}

// A second click on the same column turns the order round; a new column starts ascending.
void FinderView::sortBy(Column column) {
    m_ascending = m_sortColumn == column ? !m_ascending : true;
    m_sortColumn = column;
    refreshTable();
}

void FinderView::showSeries(const QString& series) {
    m_seriesShown = series;
    // Brings the choice in line when the series is set from elsewhere than the box itself.
    const QSignalBlocker block(m_series);
    m_series->setCurrentIndex(std::max(0, m_series->findData(series)));
    refreshTable();
}

// Rebuilds headings and table from m_answer, the series filter and the sorting. It filters and
// sorts a copy, so m_answer keeps the finder's order and every filter can be undone without a new
// search.
void FinderView::refreshTable() {
    std::vector<LensRow> rows =
        m_seriesShown.isEmpty() ? m_answer.rows
                                : projector::finder::rowsOfSeries(m_answer.rows, m_seriesShown.toStdString());
    if (m_sortColumn) {
        projector::finder::sortRows(rows, *m_sortColumn, m_ascending);
    }
    m_shown = std::move(rows);
    std::vector<projector::finder::ModelVerdict> leftOut;
    for (const projector::finder::ModelVerdict& model : m_answer.models) {
        if (model.missing != projector::finder::Missing::None &&
            (m_seriesShown.isEmpty() || qs(model.series) == m_seriesShown)) {
            leftOut.push_back(model);
        }
    }
    // Lenses and left-out models share the limit of 500, and lenses come first: 480 lenses leave
    // room for 20 models, 500 or more leave none. m_shown itself is not cut.
    const std::size_t lensRows = std::min(m_shown.size(), maxTableRows);
    leftOut.resize(std::min(leftOut.size(), maxTableRows - lensRows));

    FinderTable::Layout layout;
    layout.columns = shownColumns();
    // Both lists add up to 820, so the table is equally wide with 8 and with 9 columns.
    layout.widths = layout.columns.size() == 9 ? std::vector<int>{96, 84, 150, 100, 90, 84, 84, 66, 66}
                                               : std::vector<int>{96, 84, 150, 100, 90, 100, 100, 100};
    // The headings: each a flat button that sorts by its column, the unit of a length beside its name.
    // A heading that sorted by the keyboard keeps the focus on its column.
    int focusedHeading = -1;
    // The children come in the order they were made, so the position in this list is the column's
    // index. The focus has to be noted before the old headings are deleted.
    const QList<QWidget*> oldHeadings = m_headings->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < oldHeadings.size(); ++i) {
        if (oldHeadings[i]->hasFocus()) {
            focusedHeading = i;
        }
    }
    qDeleteAll(oldHeadings);
    // Collects the widgets in Tab order. The series box comes first, so the heading of column c
    // sits at c + 1.
    std::vector<QWidget*> tabChain{m_series};
    int x = 0;
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const Column column = layout.columns[c];
        // The two narrow image columns drop the word their neighbours' place makes plain; the
        // accessible name keeps the whole heading.
        const QString text = column == Column::ImageDiagonalMin   ? QStringLiteral("Diagonal min")
                             : column == Column::ImageDiagonalMax ? QStringLiteral("Diagonal max")
                                                                  : qs(projector::finder::heading(column));
        const auto order = m_sortColumn != column ? SortHeading::Order::None
                           : m_ascending          ? SortHeading::Order::Ascending
                                                  : SortHeading::Order::Descending;
        auto* heading = new SortHeading(text, order, m_headings);
        heading->setObjectName(QStringLiteral("heading%1").arg(c));
        heading->setAccessibleName(QStringLiteral("Sort by %1").arg(qs(projector::finder::heading(column))));
        heading->setGeometry(x, 0, layout.widths[c], headingHeight);
        connect(heading, &QAbstractButton::clicked, this, [this, column] { sortBy(column); });
        tabChain.push_back(heading);
        // Needed because a child made after its parent was shown stays hidden until told
        // otherwise.
        heading->show();
        x += layout.widths[c];
    }

    delete m_table;
    m_table = new FinderTable(
        std::vector<LensRow>(m_shown.begin(), m_shown.begin() + static_cast<std::ptrdiff_t>(lensRows)),
        leftOut, layout, this);
    connect(m_table, &FinderTable::rowChosen, this, [this](int index) { chooseRow(index); });
    // The notice belongs to the previous table; frameTable() gives a new one, or null when none is
    // needed.
    delete m_emptyNotice;
    m_emptyNotice =
        ui::frameTable(static_cast<ui::TableFrame*>(m_frame), m_table, QPoint(formLeft + 1, tableTop),
                       QStringLiteral("No lens of the catalogue fits this room."));
    if (m_emptyNotice != nullptr) {
        m_emptyNotice->show();
    }
    m_frame->show();
    m_table->show();
    // A table rebuilt during a search, say by a click on a heading, still shows older rows, so the
    // kept position waits for the answer. The exchange empties it, and later rebuilds are not
    // scrolled by it.
    if (m_keptRowsY && !m_searching) {
        m_table->scrollBackTo(*std::exchange(m_keptRowsY, std::nullopt));
    }
    // The check covers a change from 9 to 8 columns: a focus on the last heading, index 8, would
    // need place 9 of a chain that then holds 9 entries, 0 to 8, and is not restored.
    if (focusedHeading >= 0 && focusedHeading + 1 < static_cast<int>(tabChain.size())) {
        tabChain[static_cast<std::size_t>(focusedHeading) + 1]->setFocus(Qt::TabFocusReason);
    }
    // The new headings and table take their place in the Tab order: after the series, before Back.
    tabChain.push_back(m_table);
    tabChain.push_back(m_back);
    // setTabOrder() links two widgets at a time, so the chain is tied pair by pair from front to
    // back.
    for (std::size_t i = 1; i < tabChain.size(); ++i) {
        setTabOrder(tabChain[i - 1], tabChain[i]);
    }
    m_count->setText(countText());
}

// Gives every row of m_shown in the order on screen, also those beyond the table's limit, or an
// empty text while a search runs.
QString FinderView::copyText() const {
    if (!m_answeredRoom || m_searching) {
        return {};
    }
    return qs(projector::finder::answerTsv(m_shown, *m_answeredRoom));
}

// Writes all of m_shown, filtered and sorted as on screen, along with the whole answer. `error`
// must point to a string, as the refusal writes to it without a check.
bool FinderView::exportPdf(const QString& path, QString* error) const {
    if (!m_answeredRoom || m_searching) {
        *error = QStringLiteral("has nothing to export yet");
        return false;
    }
    const QString cataloguePath = QDir(m_dataRoot).filePath(QStringLiteral("xml/projector.xml"));
    // The plan name is empty because a room typed here belongs to no named plan. The catalogue's
    // date is that of the file's last change.
    return writeFinderPdf(path, QString(), *m_answeredRoom, m_shown, m_answer,
                          QFileInfo(cataloguePath).lastModified().date(), error);
}

}  // namespace projector::shell::finder
