/*
 * Makes up one script line per call from the widgets shown at that moment, without running it.
 * nextLine gathers the candidates, rolls a number and either writes the line itself or leaves it
 * to pointerLine, pasteLine or typedText. All of them draw from the one generator, so an added or
 * dropped draw shifts what follows for the same seed. The caller has to play each line before
 * asking for the next if that one is to reflect its effect.
 */
#include "RandomDrive.h"

#include <QLineEdit>
#include <algorithm>
#include <functional>

namespace projector::drive {

namespace {

// A name the script can hold: a line break or a double quote would end or split it.
bool writable(const QString& name) {
    // Blanks at either end are refused too, but inner ones pass.
    return !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\n')) && name.trimmed() == name;
}

// Qt's own parts (scroll area viewports and the like) carry names starting "qt_".
bool isOwnPart(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

}  // namespace

// The host is kept by reference and must outlive this object.
RandomDrive::RandomDrive(const DriveHost& host, quint32 seed) : m_host(host), m_random(seed) {}

// Lists parts with their paths, the view's first and then the rest of the window's. Disabled parts
// are included, since only visibility is tested.
QList<RandomDrive::Candidate> RandomDrive::candidates() const {
    QList<Candidate> found;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(QWidget*, const QString&, const QWidget*)> walk = [&](QWidget* w,
                                                                                   const QString& prefix,
                                                                                   const QWidget* skip) {
        for (QObject* child : w->children()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (part == nullptr || part == skip || !part->isVisible()) {
                continue;
            }
            // A part scrolled or placed beyond the window's edge cannot be pointed at.
            const QWidget* window = part->window();
            const bool inside = window->rect().contains(part->mapTo(window, part->rect().center()));
            QString path = prefix;
            if (isOwnPart(part)) {
                // Skipping here drops the whole subtree, as the refused name would be part of each
                // path below it.
                if (!writable(part->objectName()) || m_excluded.contains(part->objectName())) {
                    continue;
                }
                path = prefix.isEmpty() ? part->objectName() : prefix + QLatin1Char('/') + part->objectName();
                // Only the listing depends on the position. The walk goes on, since a child's
                // centre may lie inside the window when its parent's does not.
                if (inside) {
                    found.append({part, path});
                }
            }
            // An unnamed part passes its prefix on unchanged, so it leaves no trace in the paths.
            walk(part, path, skip);
        }
    };
    QWidget* view = m_host.currentView();
    if (view != nullptr) {
        walk(view, QString(), nullptr);
    }
    // The view is skipped so that its parts are not listed twice. With no view, skip is null and
    // nothing is left out.
    walk(m_host.window(), QString(), view);
    return found;
}

// Of 100 rolls, 60 give a number, 30 a jumble and 10 a very long number.
QString RandomDrive::typedText() {
    const int kind = m_random.bounded(100);
    const auto digits = [this](int count) {
        QString text;
        for (int i = 0; i < count; ++i) {
            text.append(QLatin1Char(static_cast<char>('0' + m_random.bounded(10))));
        }
        return text;
    };
    if (kind < 60) {
        QString text;
        const int sign = m_random.bounded(10);
        if (sign == 0) {
            text.append(QLatin1Char('-'));
        } else if (sign == 1) {
            text.append(QLatin1Char('+'));
        }
        text.append(digits(1 + m_random.bounded(4)));
        if (m_random.bounded(2) == 0) {
            text.append(QLatin1Char(m_random.bounded(3) == 0 ? ',' : '.'));
            // The count may be 0, so a text can end in its separator: "12." as well as "+12,5".
            text.append(digits(m_random.bounded(4)));
        }
        return text;
    }
    if (kind < 90) {
        static const QString kCharacters = QStringLiteral("0123456789-+.,  ");
        QString text;
        const int length = 1 + m_random.bounded(10);
        for (int i = 0; i < length; ++i) {
            text.append(kCharacters.at(m_random.bounded(kCharacters.size())));
        }
        // A text of blanks alone becomes "0", so there is always something to type.
        return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
    }
    // A paste of hundreds of digits, beyond what a double holds.
    QString text = QLatin1Char('1') + digits(300 + m_random.bounded(200));
    if (m_random.bounded(2) == 0) {
        // The point can land in front but never at the end. Near the front it makes a small number
        // with a very long fraction.
        text.insert(m_random.bounded(text.size()), QLatin1Char('.'));
    }
    return text;
}

// Press and release are drawn independently, so a press may stay without its release and a release
// may come without a press.
QString RandomDrive::pointerLine(const Candidate& c) {
    const int verb = m_random.bounded(100);
    if (verb < 60) {
        return QStringLiteral("click ") + c.path;
    }
    if (verb < 72) {
        // The pointer stays inside the window, as it does for a person dragging within it.
        const QWidget* window = c.widget->window();
        const QPoint from = c.widget->mapTo(window, c.widget->rect().center());
        // The bounds keep the end point between 1 and width - 2. In a window 800 wide, from x =
        // 700, a draw of 120 is cut to 98 and ends at 798. std::clamp needs a window at least 3
        // pixels wide and high.
        const int dx = std::clamp(m_random.bounded(301) - 150, 1 - from.x(), window->width() - 2 - from.x());
        const int dy = std::clamp(m_random.bounded(301) - 150, 1 - from.y(), window->height() - 2 - from.y());
        return QStringLiteral("drag %1 %2 %3").arg(c.path).arg(dx).arg(dy);
    }
    if (verb < 84) {
        // Mostly short; now and then past the one second after which a held step button repeats.
        const int ms = m_random.bounded(8) == 0 ? 1000 + m_random.bounded(400) : 30 + m_random.bounded(200);
        return QStringLiteral("hold %1 %2").arg(c.path).arg(ms);
    }
    if (verb < 92) {
        return QStringLiteral("press ") + c.path;
    }
    return QStringLiteral("release ") + c.path;
}

QString RandomDrive::pasteLine() {
    if (m_random.bounded(2) == 0) {
        return QStringLiteral("key Ctrl+V");
    }
    static const QStringList kKinds = {QStringLiteral("nothing"), QStringLiteral("no-format"),
                                       QStringLiteral("picture"), QStringLiteral("empty"),
                                       QStringLiteral("huge")};
    // Five kinds plus 2 gives 0 to 6; both 5 and 6 mean text, which so comes up twice as often as
    // each other kind.
    const int kind = m_random.bounded(kKinds.size() + 2);
    return kind < kKinds.size() ? QStringLiteral("clipboard ") + kKinds.at(kind)
                                : QStringLiteral("clipboard text ") + typedText();
}

// The roll shares out the actions in bands. A band whose condition fails falls through, in the end
// to pointerLine.
QString RandomDrive::nextLine() {
    const QList<Candidate> parts = candidates();
    const auto shown = [](const QWidget* w) { return w != nullptr && w->isVisible() && w->isEnabled(); };
    const int roll = m_random.bounded(100);
    const bool nextShown = shown(m_host.nextButton());
    if (roll < 18 && nextShown) {
        return QStringLiteral("click next");
    }
    // Where there is no way on (the last screen), going back takes the share of Next.
    if (((roll < 18 && !nextShown) || (roll >= 18 && roll < 26)) && shown(m_host.backButton())) {
        return QStringLiteral("click back");
    }
    // The coin is tossed only on roll 26 with plans set; otherwise that roll becomes a wait.
    if (roll == 26 && !m_plans.isEmpty() && m_random.bounded(2) == 0) {
        return QStringLiteral("open-plan ") + m_plans.at(m_random.bounded(m_plans.size()));
    }
    if (roll >= 26 && roll < 28) {
        return QStringLiteral("wait %1").arg(10 + m_random.bounded(150));
    }
    // Tested after Next, Back, plans and waits, which need no candidate. The draws below need at
    // least one.
    if (parts.isEmpty()) {
        return {};
    }
    if (roll >= 28 && roll < 42) {
        if (m_random.bounded(5) == 0) {
            return pasteLine();
        }
        QList<Candidate> inputs;
        for (const Candidate& c : parts) {
            if (qobject_cast<QLineEdit*>(c.widget) != nullptr) {
                inputs.append(c);
            }
        }
        // Mostly into an input; now and then into any part, which need not take text at all.
        const bool anyPart = inputs.isEmpty() || m_random.bounded(6) == 0;
        const Candidate& c =
            anyPart ? parts.at(m_random.bounded(parts.size())) : inputs.at(m_random.bounded(inputs.size()));
        const QString name =
            c.path.contains(QLatin1Char(' ')) ? QLatin1Char('"') + c.path + QLatin1Char('"') : c.path;
        // The two-argument arg fills both places at once, so a percent sign in the name is not
        // taken for a place marker.
        return QStringLiteral("type %1 %2").arg(name, typedText());
    }
    if (roll >= 42 && roll < 54) {
        // Pickers and tables name their rows by index.
        QList<Candidate> lists;
        for (const Candidate& c : parts) {
            // findChild searches all depths, so a part that merely contains a list counts as well.
            if (c.widget->findChild<QWidget*>(QStringLiteral("0")) != nullptr) {
                lists.append(c);
            }
        }
        if (!lists.isEmpty()) {
            const Candidate& c = lists.at(m_random.bounded(lists.size()));
            int rows = 0;
            while (c.widget->findChild<QWidget*>(QString::number(rows)) != nullptr) {
                ++rows;
            }
            // Rows "0" to "2" give rows = 3 and a draw from 0 to 3, so now and then the line asks
            // for a row just past the end.
            return QStringLiteral("pick %1 %2").arg(c.path).arg(m_random.bounded(rows + 1));
        }
    }
    return pointerLine(parts.at(m_random.bounded(parts.size())));
}

}  // namespace projector::drive
