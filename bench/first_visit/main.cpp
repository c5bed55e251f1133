// first_visit: one person's first pass through the planner, or its plain-Qt floor, timed step by step
// in a process of its own. The benchmark script starts it afresh for every round, so every timed step
// is the first time this process takes it: nothing a step leaves warm is ever timed again.
//
//   first_visit planner DATA_ROOT RECORD   the planner's own window and state, walked by its controls
//   first_visit floor RECORD               the same texts in plain QLabels and a plain QLineEdit
//
// The planner walks the floor models of the ZRN-80 Series to the result list: the agreement, the
// start and the installation choice untimed, then, each timed from the input to the painted window,
// Next to the series screen, the series pick, Next to every screen after it, and in "Projection
// Distance" four keys that each give the distance a value not typed before. After every step it
// writes what the window shows to RECORD, untimed: every visible part with a text (its text, font,
// place and size) and every text a part draws without declaring it.
//
// The floor reads RECORD and does the same visible work with nothing but plain widgets in a window
// of the same size: each screen change swaps in a new page of QLabels holding the recorded texts in
// the recorded fonts and places (a QLineEdit where the planner has an input), and each key goes to a
// plain QLineEdit, after which the labels take the texts the planner showed after that key.
//
// Both print one line per timed step, `STEP<TAB>MICROSECONDS<TAB>PAINTING<TAB>FROM<TAB>TO`: the
// part of the step spent painting the window (its update requests), then the step's start and end on
// the monotonic clock in nanoseconds, by which a profile of the run is cut into its steps
// (scripts/profile-first-visit.py). They end without tearing down, so neither pays for its shutdown.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Main.h"
#include "projector/shell/MainWindow.h"
#include "projector/theme/Theme.h"
#include "projector/ui/ProductType.h"

namespace {

using Clock = std::chrono::steady_clock;

const QString keystroke = QStringLiteral("keystroke with a new value");

// The application, counting the time its windows spend in their update requests: the painting of
// every widget that changed and the flush of the frame.
class PaintClock : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || m_depth > 0) {
            return QApplication::notify(receiver, event);
        }
        ++m_depth;
        const auto start = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        m_paintingUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        --m_depth;
        return handled;
    }

    static double paintingUs() { return static_cast<PaintClock*>(instance())->m_paintingUs; }

  private:
    int m_depth = 0;
    double m_paintingUs = 0;
};

// The start of a timed step: the clock and the painting counted so far.
struct StepStart {
    Clock::time_point at = Clock::now();
    double paintedUs = PaintClock::paintingUs();
};

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "first_visit: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Lets queued work run, waiting while the planner reads its catalogue or loads drawings, then paints
// the window's pending update now: the update request that the next frame of a shown window handles.
// Twice, since painting may post more work (a layout request, a deferred delete).
void settleAndPaint(QWidget& window, const std::function<bool()>& busy) {
    for (int pass = 0; pass < 2; ++pass) {
        QApplication::processEvents();
        QElapsedTimer waited;
        waited.start();
        while (busy() && waited.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        QApplication::sendPostedEvents();
    }
}

void printStep(const QString& step, const StepStart& start) {
    const auto end = Clock::now();
    const double us = std::chrono::duration<double, std::micro>(end - start.at).count();
    const auto ns = [](Clock::time_point at) {
        return static_cast<long long>(std::chrono::nanoseconds(at.time_since_epoch()).count());
    };
    std::printf("%s\t%.1f\t%.1f\t%lld\t%lld\n", step.toUtf8().constData(), us,
                PaintClock::paintingUs() - start.paintedUs, ns(start.at), ns(end));
}
// The keys typed in "Projection Distance" after its input is emptied: the timed ones give a value not
// typed before ("2", "2.5", "2.57", "2.573"); the decimal point between them leaves the value as it
// was and is not timed.
struct Key {
    Qt::Key code;
    char text;
    bool timed;
};
constexpr Key distanceKeys[] = {
    {Qt::Key_2, '2', true}, {Qt::Key_Period, '.', false}, {Qt::Key_5, '5', true},
    {Qt::Key_7, '7', true}, {Qt::Key_3, '3', true},
};

// ---- the planner ------------------------------------------------------------------------------------

// A text a part draws itself, without declaring it (the drawing's labels, the captions of a painted
// card): where its line sits in the window, and its font.
struct DrawnText {
    QPointF baseline;
    QString text;
    QFont font;
};

// A paint engine that draws nothing and keeps every text drawn through it, placed by the painter's
// transform; every other drawing is dropped.
class TextCatcher : public QPaintEngine {
  public:
    TextCatcher() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) {
            m_transform = state.transform();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        if (!item.text().trimmed().isEmpty()) {
            texts.push_back({m_transform.map(at), item.text(), item.font()});
        }
    }

    std::vector<DrawnText> texts;

  private:
    QTransform m_transform;
};

// A device of the window's size and pixel ratio, painted on by TextCatcher, so that a part's
// kept pictures are those it uses on the screen and nothing new is drawn into them.
class TextDevice : public QPaintDevice {
  public:
    explicit TextDevice(const QWidget& window) : m_size(window.size()), m_ratio(window.devicePixelRatio()) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<DrawnText>& texts() { return m_engine.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmWidthMM:
                return m_size.width() * 254 / 960;
            case PdmHeightMM:
                return m_size.height() * 254 / 960;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return static_cast<int>(m_ratio);
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(m_ratio * devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QSize m_size;
    qreal m_ratio;
    mutable TextCatcher m_engine;
};

QJsonObject textEntry(const QRect& place, const QString& text, const QFont& font, bool edit, int align,
                      bool wrap) {
    return QJsonObject{{QStringLiteral("x"), place.x()},     {QStringLiteral("y"), place.y()},
                       {QStringLiteral("w"), place.width()}, {QStringLiteral("h"), place.height()},
                       {QStringLiteral("text"), text},       {QStringLiteral("font"), font.toString()},
                       {QStringLiteral("edit"), edit},       {QStringLiteral("align"), align},
                       {QStringLiteral("wrap"), wrap}};
}

// What the window shows: every visible part that declares a text, in window coordinates, with its
// font and how a label lays its text out; then the texts that parts without a text of their own
// draw (a drawing's labels, a painted caption), each where its line sits, caught by painting those
// parts alone, without their children, onto a device that keeps only texts. A text a part keeps
// as a picture of its own is not caught.
QJsonArray shownTexts(QWidget& window) {
    QJsonArray parts;
    std::vector<QWidget*> drawing;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (!part->isVisible() || part->visibleRegion().isEmpty()) {
            continue;
        }
        const QVariant text = part->property("text");
        const bool edit = part->inherits("QLineEdit");
        if (!text.isValid()) {
            drawing.push_back(part);
            continue;
        }
        if (text.toString().isEmpty() && !edit) {
            continue;
        }
        const QRect place(part->mapTo(&window, QPoint(0, 0)), part->size());
        const auto* label = qobject_cast<const QLabel*>(part);
        parts.append(textEntry(
            place, text.toString(), part->font(), edit,
            label != nullptr ? static_cast<int>(label->alignment()) : static_cast<int>(Qt::AlignCenter),
            label != nullptr && label->wordWrap()));
    }
    TextDevice device(window);
    {
        QPainter painter(&device);
        for (QWidget* part : drawing) {
            part->render(&painter, part->mapTo(&window, QPoint(0, 0)), part->visibleRegion(),
                         QWidget::RenderFlags());
        }
    }
    const int left = static_cast<int>(Qt::AlignLeft | Qt::AlignTop);
    // The painter's transform carries the device's pixel ratio; the floor places its labels in the
    // window's own coordinates.
    const qreal ratio = window.devicePixelRatio();
    for (const DrawnText& drawn : device.texts()) {
        const QFontMetrics metrics(drawn.font);
        const QPointF baseline = drawn.baseline / ratio;
        const QRect place(qRound(baseline.x()), qRound(baseline.y()) - metrics.ascent(),
                          metrics.horizontalAdvance(drawn.text) + 2, metrics.height());
        parts.append(textEntry(place, drawn.text, drawn.font, false, left, false));
    }
    return parts;
}

struct PlannerWalk {
    projector::Main main;
    projector::shell::MainWindow window{main};
    QJsonArray screens;
    QJsonArray keys;

    explicit PlannerWalk(const QString& root) : main(root) {}

    void settle() {
        settleAndPaint(window, [this] { return main.isBusy(); });
    }

    QWidget* part(const QString& name) {
        for (QWidget* found : window.findChildren<QWidget*>(name)) {
            if (found->isVisible()) {
                return found;
            }
        }
        fail(QStringLiteral("no visible %1 on %2").arg(name, window.currentViewName()));
    }

    void record(const QString& step, bool timed) {
        screens.append(QJsonObject{{QStringLiteral("step"), step},
                                   {QStringLiteral("timed"), timed},
                                   {QStringLiteral("parts"), shownTexts(window)}});
    }

    void clickUntimed(const QString& name) {
        QTest::mouseClick(part(name), Qt::LeftButton);
        settle();
        record(window.currentViewName(), false);
    }

    // Clicks NAME and times it to the painted window, which must then show the view EXPECTED.
    void clickTimed(const QString& name, const QString& step, const QString& expected) {
        QWidget* target = part(name);
        const StepStart start;
        QTest::mouseClick(target, Qt::LeftButton);
        settle();
        printStep(step, start);
        if (window.currentViewName() != expected) {
            fail(QStringLiteral("%1 led to %2, not %3").arg(step, window.currentViewName(), expected));
        }
        record(step, true);
    }

    void next(const QString& to) {
        clickTimed(QStringLiteral("next"), QStringLiteral("first Next to ") + to, to);
    }

    void typeDistance() {
        QWidget* input = part(QStringLiteral("input"));
        const QString before = input->property("text").toString();
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_Backspace);
        settle();
        record(QStringLiteral("emptied input"), false);
        for (const Key& key : distanceKeys) {
            const StepStart start;
            QTest::keyClick(input, key.code, Qt::NoModifier);
            settle();
            if (key.timed) {
                printStep(keystroke, start);
            }
            keys.append(QJsonObject{{QStringLiteral("text"), QString(QChar::fromLatin1(key.text))},
                                    {QStringLiteral("timed"), key.timed},
                                    {QStringLiteral("parts"), shownTexts(window)}});
        }
        // The distance as it was, so the rest of the walk is the planner's own first pass.
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, before);
        settle();
    }

    void run(const QString& recordPath) {
        window.show();
        settle();
        record(window.currentViewName(), false);
        clickUntimed(QStringLiteral("agreeButton"));
        clickUntimed(QStringLiteral("startButton"));
        clickUntimed(QStringLiteral("floorInstallation"));
        next(QStringLiteral("Select Projector Series"));
        clickTimed(QStringLiteral("ZRN-80 Series"), QStringLiteral("first series pick"),
                   QStringLiteral("Input Basic Data 1"));
        next(QStringLiteral("Input Basic Data 2"));
        next(QStringLiteral("Projection Distance"));
        typeDistance();
        next(QStringLiteral("Shift Range Simulation"));
        next(QStringLiteral("Fixed Vertical"));
        next(QStringLiteral("Simulatino Result"));
        clickUntimed(QStringLiteral("optionButton"));
        next(QStringLiteral("Simulatino Result List"));

        QFile file(recordPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail(QStringLiteral("cannot write ") + recordPath);
        }
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("width"), window.width()},
                                             {QStringLiteral("height"), window.height()},
                                             {QStringLiteral("screens"), screens},
                                             {QStringLiteral("keys"), keys}})
                       .toJson(QJsonDocument::Compact));
    }
};

// ---- the floor --------------------------------------------------------------------------------------

struct FloorWalk {
    QWidget window;
    QPointer<QWidget> page;
    std::vector<QLabel*> labels;
    QLineEdit* edit = nullptr;

    void settle() {
        settleAndPaint(window, [] { return false; });
    }

    // A new page with the recorded texts, in place of the one shown.
    void showPage(const QJsonArray& parts) {
        if (page) {
            page->hide();
            page->deleteLater();
        }
        page = new QWidget(&window);
        page->setGeometry(window.rect());
        labels.clear();
        edit = nullptr;
        for (const QJsonValue& value : parts) {
            const QJsonObject entry = value.toObject();
            QFont font;
            font.fromString(entry.value(QStringLiteral("font")).toString());
            const QRect place(
                entry.value(QStringLiteral("x")).toInt(), entry.value(QStringLiteral("y")).toInt(),
                entry.value(QStringLiteral("w")).toInt(), entry.value(QStringLiteral("h")).toInt());
            const QString text = entry.value(QStringLiteral("text")).toString();
            QWidget* part = nullptr;
            if (entry.value(QStringLiteral("edit")).toBool()) {
                edit = new QLineEdit(text, page);
                part = edit;
            } else {
                auto* label = new QLabel(text, page);
                label->setAlignment(static_cast<Qt::Alignment>(entry.value(QStringLiteral("align")).toInt()));
                label->setWordWrap(entry.value(QStringLiteral("wrap")).toBool());
                labels.push_back(label);
                part = label;
            }
            part->setFont(font);
            part->setGeometry(place);
        }
        page->show();
    }

    // The labels take the texts the planner showed after a key, matched in order.
    void showTexts(const QJsonArray& parts) {
        std::size_t index = 0;
        for (const QJsonValue& value : parts) {
            const QJsonObject entry = value.toObject();
            if (entry.value(QStringLiteral("edit")).toBool()) {
                continue;
            }
            if (index < labels.size()) {
                labels[index]->setText(entry.value(QStringLiteral("text")).toString());
            }
            ++index;
        }
    }

    void run(const QString& recordPath) {
        QFile file(recordPath);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read ") + recordPath);
        }
        const QJsonObject walk = QJsonDocument::fromJson(file.readAll()).object();
        window.setFixedSize(walk.value(QStringLiteral("width")).toInt(),
                            walk.value(QStringLiteral("height")).toInt());
        const QJsonArray screens = walk.value(QStringLiteral("screens")).toArray();
        const QJsonArray keys = walk.value(QStringLiteral("keys")).toArray();
        if (screens.isEmpty()) {
            fail(QStringLiteral("no screens in ") + recordPath);
        }
        showPage(screens.first().toObject().value(QStringLiteral("parts")).toArray());
        window.show();
        settle();
        for (qsizetype i = 1; i < screens.size(); ++i) {
            const QJsonObject screen = screens.at(i).toObject();
            const QString step = screen.value(QStringLiteral("step")).toString();
            const bool timed = screen.value(QStringLiteral("timed")).toBool();
            const StepStart start;
            showPage(screen.value(QStringLiteral("parts")).toArray());
            settle();
            if (timed) {
                printStep(step, start);
            }
            if (step == QStringLiteral("emptied input")) {
                typeKeys(keys);
            }
        }
    }

    void typeKeys(const QJsonArray& keys) {
        if (edit == nullptr) {
            fail(QStringLiteral("no input on the emptied distance screen"));
        }
        edit->setFocus();
        settle();
        for (const QJsonValue& value : keys) {
            const QJsonObject key = value.toObject();
            const QString text = key.value(QStringLiteral("text")).toString();
            const StepStart start;
            QTest::keyClick(edit, text.at(0).toLatin1(), Qt::NoModifier);
            showTexts(key.value(QStringLiteral("parts")).toArray());
            settle();
            if (key.value(QStringLiteral("timed")).toBool()) {
                printStep(keystroke, start);
            }
        }
    }
};

int usage() {
    std::fputs("usage: first_visit planner DATA_ROOT RECORD | first_visit floor RECORD\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const bool planner = argc == 4 && std::strcmp(argv[1], "planner") == 0;
    const bool floor = argc == 3 && std::strcmp(argv[1], "floor") == 0;
    if (!planner && !floor) {
        return usage();
    }
    PaintClock app(argc, argv);
    if (planner) {
        projector::ui::useProductType();
        auto walk = std::make_unique<PlannerWalk>(QString::fromLocal8Bit(argv[2]));
        walk->run(QString::fromLocal8Bit(argv[3]));
    } else {
        auto walk = std::make_unique<FloorWalk>();
        walk->run(QString::fromLocal8Bit(argv[2]));
    }
    std::fflush(stdout);
    std::_Exit(0);
}
