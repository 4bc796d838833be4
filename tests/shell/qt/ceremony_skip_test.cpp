/*
 * Tests the guard that lets a player cut a show short. While a CeremonySkip lives, the first key
 * or mouse press marks it skipped, and from then on the waits and sounds of QtEffects take no
 * time. The effects hand their pauses to a callback that notes the milliseconds, so the tests can
 * see which waits happened without sitting through them. A counting widget receives the input and
 * shows what got past the guard.
 */
#include "shell/qt/ceremony_skip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "shell/qt/qt_effects.h"
#include "support/wav_bytes.h"

namespace zandrel::ceremony_skip {
namespace {

// A widget that counts the presses and releases that reach it.
class CountingWidget : public QWidget {
  public:
    int presses = 0;
    int releases = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
    void keyReleaseEvent(QKeyEvent*) override { ++releases; }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// sendEvent delivers the event before it returns and does not take ownership, so the event can
// live on the stack and the next line of a test can check its effect. The widget needs neither
// focus nor to be shown.
void Key(QWidget& widget, QEvent::Type type, Qt::Key key = Qt::Key_Space) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Mouse(QWidget& widget, QEvent::Type type) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class CeremonySkipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // The silent sound lasts 80 milliseconds, the pause the tests expect when it is played to
        // its end. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(testing::WriteSilentWav(folder_.filePath("deal.wav").toStdString(), 80));
    }

    QtEffects RecordingPauses() {
        // Without a sound device the length of a sound played to its end still arrives at the
        // callback as a pause. The callback writes into the fixture, so the effects must not
        // outlive it.
        return QtEffects(
            folder_.path(), [this](int ms) { pauses_.push_back(ms); }, SoundEngine::Device::None);
    }

    QTemporaryDir folder_;
    std::vector<int> pauses_;
    CountingWidget widget_;
};

TEST_F(CeremonySkipTest, WithoutAPressTheShowRunsInFull) {
    QtEffects effects = RecordingPauses();
    const CeremonySkip skip;
    effects.WaitSeconds(0.5f);
    effects.PlaySoundEffect("deal.wav", SoundMode::ToEnd);
    EXPECT_FALSE(skip.skipped());
    // Half a second arrives as 500, followed by the 80 of the sound, in the order they were asked
    // for.
    EXPECT_EQ(pauses_, (std::vector<int>{500, 80}));
}

// Press and release are separate functions so that a test can put waits, or the end of the show,
// between them.
struct PressCase {
    const char* name;
    std::function<void(QWidget&)> press;
    std::function<void(QWidget&)> release;
};

class SkippingPressTest : public CeremonySkipTest,
                          public ::testing::WithParamInterface<PressCase> {};

// The press skips every wait and sound after it, and neither it nor its
// release reaches the window it was aimed at.
TEST_P(SkippingPressTest, HurriesTheRestAndGoesNoFurther) {
    QtEffects effects = RecordingPauses();
    {
        // The inner block ends the guard's life before the checks below it, which look at the
        // state after the show.
        const CeremonySkip skip;
        effects.WaitSeconds(0.25f);
        GetParam().press(widget_);
        EXPECT_TRUE(skip.skipped());
        EXPECT_TRUE(Hurried());
        effects.WaitSeconds(2.0f);
        effects.PlaySoundEffect("deal.wav", SoundMode::ToEnd);
        GetParam().release(widget_);
    }
    EXPECT_FALSE(Hurried()) << "the next show is not hurried";
    effects.WaitSeconds(0.1f);
    // 250 comes from before the press and 100 from after the show. The two seconds and the sound
    // in between leave no entry, not even a zero.
    EXPECT_EQ(pauses_, (std::vector<int>{250, 100}));
    EXPECT_EQ(widget_.presses, 0);
    EXPECT_EQ(widget_.releases, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SkippingPressTest,
    ::testing::Values(PressCase{"AnyKey", [](QWidget& w) { Key(w, QEvent::KeyPress, Qt::Key_A); },
                                [](QWidget& w) { Key(w, QEvent::KeyRelease, Qt::Key_A); }},
                      PressCase{"Enter",
                                [](QWidget& w) { Key(w, QEvent::KeyPress, Qt::Key_Return); },
                                [](QWidget& w) { Key(w, QEvent::KeyRelease, Qt::Key_Return); }},
                      PressCase{"Click", [](QWidget& w) { Mouse(w, QEvent::MouseButtonPress); },
                                [](QWidget& w) { Mouse(w, QEvent::MouseButtonRelease); }}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// A click let go only once the show is over is still no click on the board;
// the player's next click is.
TEST_F(CeremonySkipTest, AReleaseAfterTheShowEndsIsSwallowedOnce) {
    {
        // The guard is gone before the button is let go, so the pending release has to be
        // remembered beyond its lifetime.
        const CeremonySkip skip;
        Mouse(widget_, QEvent::MouseButtonPress);
    }
    Mouse(widget_, QEvent::MouseButtonRelease);
    // This second click must arrive whole: swallowing more than the one outstanding release would
    // leave a count at 0.
    Mouse(widget_, QEvent::MouseButtonPress);
    Mouse(widget_, QEvent::MouseButtonRelease);
    EXPECT_EQ(widget_.presses, 1);
    EXPECT_EQ(widget_.releases, 1);
}

TEST_F(CeremonySkipTest, SkippedFromTheStartForAPlayerWhoSkippedJustBefore) {
    QtEffects effects = RecordingPauses();
    // Starting with true drops the very first wait, yet the guard still swallows a press made
    // during the show.
    const CeremonySkip skip(true);
    effects.WaitSeconds(2.5f);
    Key(widget_, QEvent::KeyPress);
    EXPECT_TRUE(pauses_.empty());
    EXPECT_EQ(widget_.presses, 0);
}

// A pause under way when the key comes ends then, not when it was due.
TEST_F(CeremonySkipTest, APauseUnderWayEndsAtThePress) {
    const CeremonySkip skip;
    // The timer can fire just because the pause below keeps handling events while it waits.
    QTimer::singleShot(50, [this] { Key(widget_, QEvent::KeyPress); });
    QElapsedTimer clock;
    clock.start();
    PauseWhilePainting(30000);
    // Half of the 30 seconds asked for: ample time for a slow machine, yet out of reach unless the
    // press cut the pause short.
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(skip.skipped());
}

}  // namespace
}  // namespace zandrel::ceremony_skip
