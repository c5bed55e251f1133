#include "DriveRunner.h"

#include "AccessibleTree.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace projector::drive {

namespace {

// Steps of a drag, in pixels: small enough that a widget following the pointer sees a smooth move.
constexpr int kDragStepPx = 4;
// Time left for the per-frame tick (60 per second) to see the last pointer position of a drag.
constexpr int kDragSettleMs = 34;
// Drags tried to bring a picker row into view before giving up.
constexpr int kMaxScrollDrags = 30;

QWindow* windowHandle(const QWidget* w) {
    return w->window()->windowHandle();
}

// Where a pointer command lands: the window and a point in it, taken before the first event, so
// the second half of a click or a hold still has somewhere to go when the first half has deleted
// the part it was aimed at (Agree replaces the agreement with the start view).
struct Spot {
    QPointer<QWindow> window;
    QPoint at;
};

Spot spotOf(const QWidget* w) {
    return {windowHandle(w), w->mapTo(w->window(), w->rect().center())};
}

void pressAt(const Spot& spot) {
    if (spot.window) {
        QTest::mousePress(spot.window, Qt::LeftButton, Qt::NoModifier, spot.at);
    }
}

void releaseAt(const Spot& spot) {
    if (spot.window) {
        QTest::mouseRelease(spot.window, Qt::LeftButton, Qt::NoModifier, spot.at);
    }
}

QPoint inWindow(const QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}

// The part of w that its ancestors do not clip away, in window coordinates.
QRect visibleRectInWindow(const QWidget* w) {
    QRect r(inWindow(w, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
        r &= QRect(inWindow(p, QPoint(0, 0)), p->size());
        if (p->isWindow()) {
            break;
        }
    }
    return r;
}

// The key a person presses for a character; printable ASCII keys carry the code of the upper-case
// character, which is how Qt numbers them.
Qt::Key keyFor(QChar c) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
        return static_cast<Qt::Key>(c.toUpper().unicode());
    }
    return Qt::Key_unknown;
}

void settleEvents() {
    QCoreApplication::processEvents();
    // Screens left behind are dropped with deleteLater; drop them now so look-ups see only what
    // is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

JsonValue::Object objectOf(const std::map<QString, QString>& values) {
    JsonValue::Object members;
    members.reserve(values.size());
    for (const auto& [key, value] : values) {
        members.emplace_back(key, JsonValue::string(value));
    }
    return members;
}

// The name and the expected value of an expect line. A name with blanks written without quotes
// ("expect-state ZRN-90 Series disabled") is the longest run of leading words that is a key.
std::pair<QString, QString> nameAndValue(const DriveCommand& c, const std::map<QString, QString>& keys) {
    if (c.quoted || keys.count(c.name) > 0) {
        return {c.name, c.text};
    }
    for (qsizetype cut = c.rest.size(); cut > 0; cut = c.rest.lastIndexOf(QLatin1Char(' '), cut - 1)) {
        const QString name = c.rest.left(cut).trimmed();
        if (keys.count(name) > 0) {
            return {name, c.rest.mid(cut).trimmed()};
        }
    }
    return {c.name, c.text};
}

}  // namespace

DriveRunner::DriveRunner(DriveHost& host, QTextStream& out) : m_host(host), m_out(out) {}

bool DriveRunner::run(const QList<DriveCommand>& commands) {
    m_error.clear();
    if (!settle()) {
        return false;
    }
    for (const DriveCommand& command : commands) {
        m_line = command.line;
        if (!execute(command) || !settle()) {
            return false;
        }
        if (m_host.hasEnded()) {
            m_endedAtLine = command.line;
            return true;
        }
    }
    return true;
}

bool DriveRunner::fail(const QString& message) {
    m_error = QStringLiteral("line %1: %2").arg(m_line).arg(message);
    return false;
}

bool DriveRunner::settle() {
    settleEvents();
    if (m_host.isBusy() && !QTest::qWaitFor([this] { return !m_host.isBusy(); }, m_busyTimeoutMs)) {
        return fail(QStringLiteral("still loading %1 ms after the command").arg(m_busyTimeoutMs));
    }
    settleEvents();
    return true;
}

QWidget* DriveRunner::part(const QString& name) const {
    if (QWidget* w = findPart(m_host.currentView(), name)) {
        return w;
    }
    return findPart(m_host.window(), name);
}

QWidget* DriveRunner::visiblePart(const QString& name) {
    QWidget* w = part(name);
    if (w == nullptr) {
        fail(QStringLiteral("no part named \"%1\" in the view \"%2\" or the window")
                 .arg(name, m_host.viewName()));
        return nullptr;
    }
    if (!w->isVisible()) {
        fail(QStringLiteral("\"%1\" is hidden").arg(name));
        return nullptr;
    }
    return w;
}

void DriveRunner::click(QWidget* w) {
    const Spot spot = spotOf(w);
    pressAt(spot);
    releaseAt(spot);
}

void DriveRunner::drag(QWidget* w, QPoint from, int dx, int dy) {
    // Window coordinates are fixed at the press: the widget may follow the pointer.
    QWindow* window = windowHandle(w);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + kDragStepPx - 1) / kDragStepPx);
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + QPoint(dx * i / steps, dy * i / steps));
        QCoreApplication::processEvents();
    }
    QTest::qWait(kDragSettleMs);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, dy));
}

bool DriveRunner::typeText(QWidget* part, const QString& name, const QString& text) {
    // Every event may end the part (a click into a button that leads away, a key the view acts
    // on): it is held weakly, and typing stops at the first event after which it is gone.
    const QPointer<QWidget> w(part);
    const auto gone = [&] {
        return fail(
            QStringLiteral("\"%1\" was removed while typing into it; the rest is not typed").arg(name));
    };
    // A person clicks into the input first, even one that holds the focus already (a default button
    // does); an input that takes no click focus gets it directly.
    click(w);
    if (!w) {
        return gone();
    }
    if (!w->hasFocus()) {
        w->setFocus(Qt::OtherFocusReason);
    }
    QPointer<QWidget> target(QApplication::focusWidget());
    if (target == nullptr || (target != w && !w->isAncestorOf(target))) {
        target = w.data();
    }
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (target) {
            QTest::keyClick(target, k, modifiers);
        }
        return w && target;
    };
    if (!key(Qt::Key_A, Qt::ControlModifier) || !key(Qt::Key_Backspace)) {
        return gone();
    }
    // An input that keeps Ctrl+A for itself is emptied from its end, one character at a time.
    const QVariant current = w->property("text");
    if (current.isValid() && !current.toString().isEmpty()) {
        if (!key(Qt::Key_End)) {
            return gone();
        }
        for (qsizetype i = current.toString().size(); i > 0; --i) {
            if (!key(Qt::Key_Backspace)) {
                return gone();
            }
        }
    }
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, target, keyFor(c), QString(c), Qt::NoModifier);
        if (target) {
            QTest::sendKeyEvent(QTest::Release, target, keyFor(c), QString(c), Qt::NoModifier);
        }
        if (!w || !target) {
            return gone();
        }
    }
    return true;
}

bool DriveRunner::pick(QWidget* picker, const QString& name, int index) {
    // The rows may be replaced while they are dragged (a picker refilled by its own listener).
    const QPointer<QWidget> row(findPart(picker, QString::number(index)));
    if (row == nullptr) {
        return fail(QStringLiteral("\"%1\" has no row %2").arg(name).arg(index));
    }
    for (int attempt = 0;; ++attempt) {
        if (!row) {
            return fail(QStringLiteral("row %1 of \"%2\" was removed while scrolling").arg(index).arg(name));
        }
        const QRect shown = visibleRectInWindow(row);
        const QPoint centre = inWindow(row, row->rect().center());
        if (row->isVisible() && shown.contains(centre)) {
            click(row);
            return true;
        }
        QWidget* list = row->parentWidget();
        const QRect listShown = visibleRectInWindow(list);
        if (attempt == kMaxScrollDrags || listShown.isEmpty()) {
            return fail(QStringLiteral("row %1 of \"%2\" cannot be scrolled into view").arg(index).arg(name));
        }
        // Press on the middle of the rows shown and drag the wanted row towards it, keeping the
        // pointer inside the window.
        const QPoint grip = listShown.center();
        const int windowHeight = list->window()->height();
        const int dy = std::clamp(grip.y() - centre.y(), 1 - grip.y(), windowHeight - 2 - grip.y());
        drag(list, grip, 0, dy);
        QCoreApplication::processEvents();
        if (row && inWindow(row, row->rect().center()) == centre) {
            return fail(QStringLiteral("row %1 of \"%2\" does not scroll into view").arg(index).arg(name));
        }
    }
}

PartValues DriveRunner::partValues() const {
    PartValues values;
    QWidget* view = m_host.currentView();
    collectParts(view, nullptr, values);
    collectParts(m_host.window(), view, values);
    return values;
}

JsonValue DriveRunner::dump() const {
    const PartValues values = partValues();
    const QWidget* next = m_host.nextButton();
    const QWidget* back = m_host.backButton();
    return JsonValue::object({
        {QStringLiteral("process"), JsonValue::string(m_host.currentProcess())},
        {QStringLiteral("view"), JsonValue::string(m_host.viewName())},
        {QStringLiteral("next"), JsonValue::boolean(next != nullptr && next->isVisible())},
        {QStringLiteral("back"), JsonValue::boolean(back != nullptr && back->isVisible())},
        {QStringLiteral("fields"), JsonValue::object(objectOf(values.fields))},
        {QStringLiteral("states"), JsonValue::object(objectOf(values.states))},
    });
}

bool DriveRunner::execute(const DriveCommand& c) {
    const QString& verb = c.verb;
    if (verb == QLatin1String("click") || verb == QLatin1String("press")) {
        QWidget* w = visiblePart(c.name);
        if (w == nullptr) {
            return false;
        }
        const Spot spot = spotOf(w);
        pressAt(spot);
        if (verb == QLatin1String("click")) {
            releaseAt(spot);
        }
        return true;
    }
    if (verb == QLatin1String("release")) {
        QWidget* w = part(c.name);
        if (w == nullptr) {
            return fail(QStringLiteral("no part named \"%1\"").arg(c.name));
        }
        releaseAt(spotOf(w));
        return true;
    }
    if (verb == QLatin1String("type")) {
        QWidget* w = visiblePart(c.name);
        return w != nullptr && typeText(w, c.name, c.text);
    }
    if (verb == QLatin1String("pick")) {
        QWidget* w = visiblePart(c.name);
        return w != nullptr && pick(w, c.name, c.numbers.at(0));
    }
    if (verb == QLatin1String("drag")) {
        QWidget* w = visiblePart(c.name);
        if (w == nullptr) {
            return false;
        }
        drag(w, inWindow(w, w->rect().center()), c.numbers.at(0), c.numbers.at(1));
        return true;
    }
    if (verb == QLatin1String("hold")) {
        QWidget* w = visiblePart(c.name);
        if (w == nullptr) {
            return false;
        }
        // The release goes where the press went, even when the hold has removed the part.
        const Spot spot = spotOf(w);
        pressAt(spot);
        QTest::qWait(c.numbers.at(0));
        releaseAt(spot);
        return true;
    }
    if (verb == QLatin1String("wait")) {
        QTest::qWait(c.numbers.at(0));
        return true;
    }
    if (verb == QLatin1String("shot")) {
        const QPixmap picture = m_host.window()->grab();
        if (!picture.save(c.name, "PNG")) {
            return fail(QStringLiteral("cannot write \"%1\"").arg(c.name));
        }
        return true;
    }
    if (verb == QLatin1String("dump")) {
        m_out << dump().toJson() << Qt::endl;
        return true;
    }
    if (verb == QLatin1String("state")) {
        m_out << m_host.state().toJson() << Qt::endl;
        return true;
    }
    if (verb == QLatin1String("expect") || verb == QLatin1String("expect-state")) {
        const PartValues values = partValues();
        const bool isText = verb == QLatin1String("expect");
        const auto& map = isText ? values.fields : values.states;
        auto [name, expected] = nameAndValue(c, map);
        // A script line cannot hold a line break; "\n" stands for one.
        expected.replace(QLatin1String("\\n"), QLatin1String("\n"));
        const auto found = map.find(name);
        if (found == map.end()) {
            return fail(QStringLiteral("\"%1\" shows no %2")
                            .arg(name, isText ? QStringLiteral("text") : QStringLiteral("state")));
        }
        if (found->second != expected) {
            return fail(QStringLiteral("%1 is %2, expected %3")
                            .arg(name, jsonString(found->second), jsonString(expected)));
        }
        return true;
    }
    if (verb == QLatin1String("expect-main")) {
        const JsonValue state = m_host.state();
        const JsonValue* value = state.member(c.name);
        if (value == nullptr) {
            return fail(QStringLiteral("the state has no field \"%1\"").arg(c.name));
        }
        // A text compares with its characters, anything else with its JSON as state prints it.
        const bool same = value->isString() ? (value->stringValue() == c.text || value->toJson() == c.text)
                                            : value->toJson() == c.text;
        if (!same) {
            return fail(QStringLiteral("%1 is %2, expected %3").arg(c.name, value->toJson(), c.text));
        }
        return true;
    }
    if (verb == QLatin1String("expect-visible") || verb == QLatin1String("expect-hidden")) {
        const QWidget* w = part(c.name);
        const bool visible = w != nullptr && w->isVisible();
        if (verb == QLatin1String("expect-visible") && !visible) {
            return fail(w == nullptr ? QStringLiteral("no part named \"%1\"").arg(c.name)
                                     : QStringLiteral("\"%1\" is hidden").arg(c.name));
        }
        if (verb == QLatin1String("expect-hidden") && visible) {
            return fail(QStringLiteral("\"%1\" is shown").arg(c.name));
        }
        return true;
    }
    if (verb == QLatin1String("expect-enabled") || verb == QLatin1String("expect-disabled")) {
        const QWidget* w = part(c.name);
        if (w == nullptr) {
            return fail(QStringLiteral("no part named \"%1\"").arg(c.name));
        }
        const bool wanted = verb == QLatin1String("expect-enabled");
        if (w->isEnabled() != wanted) {
            return fail(
                QStringLiteral("\"%1\" is %2")
                    .arg(c.name, w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));
        }
        return true;
    }
    if (verb == QLatin1String("expect-next")) {
        const QWidget* next = m_host.nextButton();
        const bool shown = next != nullptr && next->isVisible();
        if (shown != (c.text == QLatin1String("shown"))) {
            return fail(
                QStringLiteral("Next is %1").arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden")));
        }
        return true;
    }
    if (verb == QLatin1String("expect-view")) {
        if (m_host.viewName() != c.name) {
            return fail(QStringLiteral("the view is \"%1\", expected \"%2\"").arg(m_host.viewName(), c.name));
        }
        return true;
    }
    if (verb == QLatin1String("expect-no-text")) {
        const PartValues values = partValues();
        for (const auto& [path, text] : values.fields) {
            if (text.contains(c.text)) {
                return fail(QStringLiteral("%1 shows %2").arg(path, jsonString(text)));
            }
        }
        return true;
    }
    if (verb == QLatin1String("key")) {
        return pressKey(c.text);
    }
    if (verb == QLatin1String("wheel") || verb == QLatin1String("touchpad")) {
        QWidget* w = visiblePart(c.name);
        if (w == nullptr) {
            return false;
        }
        const int amount = c.numbers.at(0);
        // A wheel turns by notches of 120; a touchpad moves by pixels (and reports an angle too).
        const bool wheel = verb == QLatin1String("wheel");
        scrollAt(w, wheel ? QPoint() : QPoint(0, amount), QPoint(0, wheel ? amount * 120 : amount));
        return true;
    }
    if (verb == QLatin1String("expect-in-view") || verb == QLatin1String("expect-out-of-view")) {
        // In view: the part's centre lies where no part around it clips it away (a scrolled row).
        const QWidget* w = part(c.name);
        if (w == nullptr) {
            return fail(QStringLiteral("no part named \"%1\"").arg(c.name));
        }
        const bool inView =
            w->isVisible() && visibleRectInWindow(w).contains(inWindow(w, w->rect().center()));
        if (inView != (verb == QLatin1String("expect-in-view"))) {
            return fail(QStringLiteral("\"%1\" is %2")
                            .arg(c.name, inView ? QStringLiteral("in view") : QStringLiteral("out of view")));
        }
        return true;
    }
    if (verb == QLatin1String("accessible")) {
        for (const QString& line : accessibleTree(m_host.window())) {
            m_out << line << Qt::endl;
        }
        return true;
    }
    if (verb == QLatin1String("expect-accessible")) {
        const QStringList lines = accessibleTree(m_host.window());
        for (const QString& line : lines) {
            if (line.trimmed() == c.text) {
                return true;
            }
        }
        return fail(QStringLiteral("no element reads %1; the tree:\n%2")
                        .arg(jsonString(c.text), lines.join(QLatin1Char('\n'))));
    }
    if (verb == QLatin1String("copy")) {
        // Ctrl+C as a person presses it: to the part holding the focus, shortcuts first.
        return pressKey(QStringLiteral("Ctrl+C"));
    }
    if (verb == QLatin1String("clipboard")) {
        return fillClipboard(c.text);
    }
    if (verb == QLatin1String("expect-clipboard")) {
        QString expected = c.text;
        expected.replace(QLatin1String("\\t"), QLatin1String("\t"))
            .replace(QLatin1String("\\n"), QLatin1String("\n"));
        const QString held = QGuiApplication::clipboard()->text();
        // The text must stand in the clipboard as whole lines.
        const QString lines = QLatin1Char('\n') + held + QLatin1Char('\n');
        if (!lines.contains(QLatin1Char('\n') + expected + QLatin1Char('\n'))) {
            return fail(QStringLiteral("the clipboard holds %1, not the lines %2")
                            .arg(jsonString(held), jsonString(expected)));
        }
        return true;
    }
    if (const std::optional<QString> outcome = m_host.appCommand(verb, c.name.isEmpty() ? c.text : c.name)) {
        return outcome->isEmpty() || fail(*outcome);
    }
    return fail(QStringLiteral("unknown command \"%1\"").arg(verb));
}

bool DriveRunner::fillClipboard(const QString& what) {
    // What a desktop's clipboard may hold when a person pastes: nothing, data of no format at all
    // (a clipboard without an owner), a picture, empty text, ten megabytes of text, or a text.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (what == QLatin1String("nothing")) {
        clipboard->clear();
    } else if (what == QLatin1String("no-format")) {
        clipboard->setMimeData(new QMimeData);
    } else if (what == QLatin1String("picture")) {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        clipboard->setMimeData(data);
    } else if (what == QLatin1String("empty")) {
        clipboard->setText(QString());
    } else if (what == QLatin1String("huge")) {
        clipboard->setText(QString(10 * 1024 * 1024, QLatin1Char('7')));
    } else if (what.startsWith(QLatin1String("text "))) {
        clipboard->setText(what.mid(5));
    } else {
        return fail(QStringLiteral("clipboard takes nothing, no-format, picture, empty, huge or text TEXT"));
    }
    return true;
}

bool DriveRunner::pressKey(const QString& keys) {
    // "Tab", "Alt+N", "Shift+Tab", "1", ",": one key with its modifiers, sent to the window as a
    // keyboard sends it, to whichever part holds the focus (shortcuts first).
    const QKeySequence sequence =
        keys == QLatin1String(",") ? QKeySequence(Qt::Key_Comma) : QKeySequence::fromString(keys);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        return fail(QStringLiteral("\"%1\" is not a key").arg(keys));
    }
    const Qt::Key key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    QString text;
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
        if (key >= 0x20 && key < 0x7f) {
            const QChar c(static_cast<char16_t>(key));
            text = (modifiers & Qt::ShiftModifier) != 0 ? QString(c) : QString(c.toLower());
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            text = QStringLiteral("\r");
        }
    }
    QTest::sendKeyEvent(QTest::Press, windowHandle(m_host.window()), key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, windowHandle(m_host.window()), key, text, modifiers);
    return true;
}

void DriveRunner::scrollAt(QWidget* w, QPoint pixelDelta, QPoint angleDelta) {
    // The event goes to the part under the centre of w and up its parents until one takes it, as Qt
    // hands on a wheel event that a part ignores.
    QWidget* window = w->window();
    const QPoint at = inWindow(w, w->rect().center());
    QWidget* target = window->childAt(at);
    for (QWidget* p = target != nullptr ? target : window; p != nullptr; p = p->parentWidget()) {
        const QPointF local = p->mapFrom(window, at);
        QWheelEvent event(local, p->mapToGlobal(local), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        event.setAccepted(false);
        QCoreApplication::sendEvent(p, &event);
        if (event.isAccepted() || p == window) {
            break;
        }
    }
}

}  // namespace projector::drive
