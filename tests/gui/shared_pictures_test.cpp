// The pictures that painted parts keep for the whole program: a part copies the picture another
// part drew only when everything its own drawing depends on is the same.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "projector/process/distance/ProjectionDistanceImage.h"
#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/shell/ActionButton.h"
#include "projector/ui/LookButton.h"
#include "projector/ui/PaintCache.h"
#include "projector/ui/ScrollTrack.h"
#include "projector/ui/StateCaption.h"
#include "projector/ui/Theme.h"

namespace {

using namespace projector::ui;
using namespace projector::process;
using namespace projector::shell;

// grab() paints a widget even when it was never shown, so most tests here need no window. With one
// fixed format, comparing two results depends on their size and pixels, not on the platform's
// pixmap format.
QImage rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Name, size and look name are the same for every button made here, so two of them differ only in
// the caption or the transform.
std::unique_ptr<QWidget> lookButton(const QString& caption, theme::ColorTransform transform) {
    auto b = std::make_unique<LookButton>(QStringLiteral("unitChoice"), caption, nullptr);
    b->resize(64, 32);
    b->applyLook(QStringLiteral("dimmed"), transform, true);
    return b;
}

// A look button of its own drawing that, like the unit buttons, declares no meta-object of its own.
class SquareLookButton : public LookButton {
  public:
    using LookButton::LookButton;

  protected:
    void paintArtwork(QPainter& p) override {
        p.fillRect(rect().adjusted(4, 4, -4, -4), tint(theme::accent));
    }
};

// Repeats the name, caption, size, look and transform of the plain "inch" button it is paired
// with, so that the class is the only difference left.
std::unique_ptr<QWidget> squareLookButton() {
    auto b =
        std::make_unique<SquareLookButton>(QStringLiteral("unitChoice"), QStringLiteral("inch"), nullptr);
    b->resize(64, 32);
    b->applyLook(QStringLiteral("dimmed"), theme::ColorTransform::dim(0.7), true);
    return b;
}

// The insets pair passes 2, 3 against 3, 2, so a key has to keep the two in order, not just hold
// both numbers.
std::unique_ptr<QWidget> scrollThumb(double sideInset, double endInset, double radius) {
    auto t = std::make_unique<ScrollThumb>(QStringLiteral("thumb"), sideInset, endInset, radius, nullptr);
    t->resize(12, 60);
    return t;
}

// For a null mnemonic setMnemonic is not called, and the button stays as its constructor made it.
std::unique_ptr<QWidget> actionButton(ActionButton::Kind kind, ActionButton::Arrow arrow, QChar mnemonic) {
    auto b = std::make_unique<ActionButton>(QStringLiteral("Next"), kind, arrow);
    if (!mnemonic.isNull()) {
        b->setMnemonic(mnemonic);
    }
    return b;
}

// The state is named "shown" whatever its text, so a picture keyed by the state name alone would
// be mistaken for another caption's.
std::unique_ptr<QWidget> caption(const QString& text, const QString& detail) {
    auto c = std::make_unique<StateCaption>(QStringLiteral("caption"), StateCaption::Style::Caption, nullptr);
    c->resize(300, 54);
    c->addState(QStringLiteral("shown"), {text, detail, Measure::LensToImageEdge, false});
    c->setState(QStringLiteral("shown"));
    return c;
}

// A lens-table row whose picture has a bar, a zoom range starting on the bar's last column and the
// projector icon.
std::unique_ptr<QWidget> lensRow(const std::string& distance, bool serves) {
    return std::make_unique<ProjectionDistanceTableItem>(
        [] { return std::make_unique<ProjectionDistanceImage>(0.4037, 0.83); }, distance, "ZL-1", "0", "0",
        serves);
}

// Holds functions, not widgets, because the table below is filled before main() runs, when no
// application exists and Qt allows no widget. They also let the test build the second part twice.
struct PairCase {
    const char* name;
    // Two parts that differ in one thing their drawing depends on.
    std::function<std::unique_ptr<QWidget>()> first, second;
};

const std::vector<PairCase> pairCases = {
    {"button-caption", [] { return lookButton(QStringLiteral("inch"), theme::ColorTransform::dim(0.7)); },
     [] { return lookButton(QStringLiteral("feet"), theme::ColorTransform::dim(0.7)); }},
    {"button-transform", [] { return lookButton(QStringLiteral("inch"), theme::ColorTransform::dim(0.7)); },
     [] { return lookButton(QStringLiteral("inch"), theme::ColorTransform::dim(0.5)); }},
    {"button-class", [] { return lookButton(QStringLiteral("inch"), theme::ColorTransform::dim(0.7)); },
     squareLookButton},
    {"action-kind",
     [] { return actionButton(ActionButton::Kind::Primary, ActionButton::Arrow::Forward, QLatin1Char('N')); },
     [] {
         return actionButton(ActionButton::Kind::Secondary, ActionButton::Arrow::Forward, QLatin1Char('N'));
     }},
    {"action-arrow",
     [] { return actionButton(ActionButton::Kind::Primary, ActionButton::Arrow::Forward, QLatin1Char('N')); },
     [] { return actionButton(ActionButton::Kind::Primary, ActionButton::Arrow::None, QLatin1Char('N')); }},
    {"action-mnemonic",
     [] { return actionButton(ActionButton::Kind::Primary, ActionButton::Arrow::Forward, QLatin1Char('N')); },
     [] { return actionButton(ActionButton::Kind::Primary, ActionButton::Arrow::Forward, QChar()); }},
    {"caption-look-under-one-state-name",
     [] { return caption(QStringLiteral("Ceiling to lens centre"), QString()); },
     [] { return caption(QStringLiteral("Floor to lens centre"), QStringLiteral("(m)")); }},
    {"scroll-thumb-corners", [] { return scrollThumb(2, 3, 4); }, [] { return scrollThumb(2, 3, 1.5); }},
    {"scroll-thumb-insets", [] { return scrollThumb(2, 3, 4); }, [] { return scrollThumb(3, 2, 4); }},
    {"lens-row-ground", [] { return lensRow("1.5 to 3.1", true); }, [] { return lensRow("NA", false); }},
};

TEST(SharedPictures, APartDrawnAfterAnotherPaintsAsOnItsOwn) {
    for (const PairCase& c : pairCases) {
        SharedPictures::clear();
        // The reference: the second part drawn while there is nothing to copy. The part is a
        // temporary and is gone at the end of the statement.
        const QImage alone = rendered(*c.second());
        // Drops the reference's own picture. Otherwise the second part could copy that one below
        // and match without proving anything about the first part's.
        SharedPictures::clear();
        const QImage first = rendered(*c.first());
        const QImage second = rendered(*c.second());
        // Guards the next check: if the two parts looked alike, a wrongly copied picture would
        // pass unnoticed.
        EXPECT_NE(first, alone) << c.name << ": the two parts should look different";
        EXPECT_EQ(second, alone) << c.name;
    }
    SharedPictures::clear();
}

// A widget whose picture is drawn by a counting PaintCache.
class CountedPart : public QWidget {
  public:
    // A kind makes the cache share its picture; the constructor below gives none and so gets a
    // private cache.
    CountedPart(QColor ground, const QString& kind, int& draws) : m_cache(ground, kind), m_draws(draws) {
        resize(40, 20);
    }
    CountedPart(QColor ground, int& draws) : m_cache(ground), m_draws(draws) { resize(40, 20); }
    const PaintCache& cache() const { return m_cache; }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The key text is the same for every part, so only ground, kind and size can tell their
        // pictures apart. The function runs only when the cache needs a new picture, which makes
        // the count one of real drawings.
        m_cache.paint(*this, QStringLiteral("same"), [this](QPainter& p) {
            ++m_draws;
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(theme::accent);
            p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        });
    }

  private:
    PaintCache m_cache;
    // Refers to the test's own counter, so that several parts add to one total; the counter must
    // outlive them.
    int& m_draws;
};

TEST(SharedPictures, TheSecondPartOfAKindCopiesTheFirstOnesPictureAndAPrivateOneDrawsItsOwn) {
    SharedPictures::clear();
    int draws = 0;
    CountedPart a(theme::ground, QStringLiteral("test.counted"), draws);
    CountedPart b(theme::ground, QStringLiteral("test.counted"), draws);
    rendered(a);
    rendered(b);
    EXPECT_EQ(draws, 1);
    // Equal cache keys mean that both pixmaps refer to the same data, which says more than equal
    // pixels would.
    EXPECT_EQ(a.cache().picture().cacheKey(), b.cache().picture().cacheKey());

    // Another ground, another size or a private cache draws afresh.
    CountedPart onPanel(theme::panel, QStringLiteral("test.counted"), draws);
    rendered(onPanel);
    EXPECT_EQ(draws, 2);
    b.resize(41, 20);
    rendered(b);
    EXPECT_EQ(draws, 3);
    CountedPart own1(theme::ground, draws);
    CountedPart own2(theme::ground, draws);
    rendered(own1);
    rendered(own2);
    // The two private parts agree in ground, size and key text, yet each one draws: 3 + 2 = 5.
    EXPECT_EQ(draws, 5);
    SharedPictures::clear();
}

TEST(SharedPictures, StayWithinTheirBudgetAndLeaveLargePicturesToTheirParts) {
    SharedPictures::clear();
    QPixmap small(100, 100);  // 40 KiB at 32 bits a pixel
    small.fill(Qt::white);
    // A hundred pictures of 40,000 bytes come to about 3,900 KiB. That has to exceed the budget,
    // or picture 0 would still be found below.
    for (int i = 0; i < 100; ++i) {
        SharedPictures::keep(QString::number(i), small);
    }
    EXPECT_LE(SharedPictures::keptKiB(), SharedPictures::budgetKiB);
    EXPECT_FALSE(SharedPictures::find(QStringLiteral("99")).isNull());
    EXPECT_TRUE(SharedPictures::find(QStringLiteral("0")).isNull());

    QPixmap large(200, 200);  // 157 KiB
    large.fill(Qt::white);
    // A picture of this size is not taken at all: it cannot be found even straight after keep().
    SharedPictures::keep(QStringLiteral("large"), large);
    EXPECT_TRUE(SharedPictures::find(QStringLiteral("large")).isNull());
    SharedPictures::clear();
}

// A choice card too large to share keeps no picture between paints, and a hidden button lets its
// picture go: each paint draws the look the button has now, exactly as its first paint did.
TEST(SharedPictures, ALargeCardAndAHiddenButtonDrawTheirLookAfreshAsAtFirst) {
    SharedPictures::clear();
    LookButton card(QStringLiteral("fitChoice"), QStringLiteral("16:9"), nullptr);
    card.resize(340, 300);  // 398 KiB
    card.applyLook(QStringLiteral("dimmed"), theme::ColorTransform::dim(0.5), true);
    const QImage dimmed = rendered(card);
    card.applyLook(QStringLiteral("selected"), theme::ColorTransform::identity(), false);
    const QImage selected = rendered(card);
    EXPECT_NE(selected, dimmed);
    // Returns to the first look after another was painted, so a picture left over from "selected"
    // would show up here.
    card.applyLook(QStringLiteral("dimmed"), theme::ColorTransform::dim(0.5), true);
    EXPECT_EQ(rendered(card), dimmed);

    QWidget screen;
    screen.resize(300, 200);
    auto* button = new ActionButton(QStringLiteral("Next"), ActionButton::Kind::Primary,
                                    ActionButton::Arrow::Forward, &screen);
    screen.show();
    const QImage shown = rendered(*button);
    screen.hide();
    // Emptied while the button is hidden, so that it cannot get its old picture back from the
    // shared ones and has to draw again.
    SharedPictures::clear();
    screen.show();
    EXPECT_EQ(rendered(*button), shown);
    SharedPictures::clear();
}

// An area's key text names its four numbers whole, signs and all, so that no two areas share one.
TEST(SharedPictures, AnAreaIsKeyedByItsFourNumbers) {
    // The commas matter: without them 1, 12 and 11, 2 would both read 112.
    EXPECT_EQ(keyText(QRect(0, 0, 820, 30)), QStringLiteral("0,0,820,30"));
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied. Paired with the greatest width it still makes a valid area, since the
    // right edge comes to -2.
    EXPECT_EQ(keyText(QRect(-2147483647 - 1, -5, 2147483647, 1)),
              QStringLiteral("-2147483648,-5,2147483647,1"));
}

}  // namespace
