/*
 * Plays the title's animation from start to end against recorded effects. Many tests hang a
 * function on the effects that runs at each sound, transition or wait, and use those moments to
 * look at the title's parts while the animation is under way. RunTitle shows the title modally and
 * returns once it has closed itself, after which the collected values are compared with the
 * expected sequence. Further tests give the first row a translated word, grab the drawn picture,
 * and check the size of the artwork at several screen ratios. The hook has to be set before
 * RunTitle, which does not return until the animation is over.
 */
#include "shell/qt/title_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <numeric>
#include <string>
#include <vector>

#include "shell/qt/title_art.h"
#include "support/recording_effects.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

using ::testing::ElementsAreArray;
using testing::RecordingEffects;

class TitleWindowTest : public ::testing::Test {
  protected:
    TitleWindowTest() { mainWindow.setGeometry(100, 80, 800, 600); }

    // Shows the title modally, as start-up does, and returns once it has closed
    // itself; a title that hangs is hidden so that the test fails instead.
    void RunTitle(frmTitle& title) {
        // Tied to the title, so if the title is destroyed first the timer is dropped and does not
        // touch it. Hiding a dialog ends its exec(), which lets the line after it report the
        // failure.
        QTimer::singleShot(20000, &title, [&] {
            timedOut = true;
            title.hide();
        });
        title.exec();
        EXPECT_FALSE(timedOut) << "the title did not close by itself";
    }

    // Records a failure for a missing part but still returns null, since an assertion that leaves
    // the function cannot be used in one that returns a value.
    static QWidget* Control(frmTitle& title, const char* name) {
        auto* control = title.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QWidget mainWindow;
    RecordingEffects effects;
    // Built from effects, which therefore has to be declared first.
    WindowMotion motion{effects};
    bool timedOut = false;
};

std::vector<std::string> Repeated(const std::string& line, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), line);
}

TEST_F(TitleWindowTest, WholeSequenceOfSoundsAndWaits) {
    frmTitle title(mainWindow, motion, effects);
    RunTitle(title);

    // The opening: the window comes in with a transition, and the welcome follows before the first
    // tile is dealt.
    std::vector<std::string> expected = {"transition ClickBg.wav", "sound buttup.wav", "wait 0.5",
                                         "sound message2.wav", "wait 0.25"};
    // The rest in order. There are 5 dealing sounds for the four tiles of the first row and 8 for
    // the seven of the second, as each row begins with a step that lays nothing. Then come 7 short
    // waits while the bar flattens and 12 while the panel unrolls, and last the closing.
    for (const auto& part :
         {Repeated("sound deal.wav", 5), std::vector<std::string>{"wait 0.25"},
          Repeated("sound deal.wav", 8), std::vector<std::string>{"wait 0.5"},
          Repeated("wait 0.01", 7), std::vector<std::string>{"sound buttup.wav"},
          Repeated("wait 0.01", 12),
          std::vector<std::string>{"sound bloop.wav", "wait 2", "transition message2.wav",
                                   "sound buttup.wav"}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_THAT(effects.Script(), ElementsAreArray(expected));
}

TEST_F(TitleWindowTest, WaitsSumTo369Hundredths) {
    frmTitle title(mainWindow, motion, effects);
    RunTitle(title);
    const std::vector<float> waits = effects.Waits();
    // 0.5 + 0.25 + 0.25 + 0.5 + 7 × 0.01 + 12 × 0.01 + 2 gives 3.69. The tolerance is there
    // because hundredths are not exact as floats.
    EXPECT_NEAR(std::accumulate(waits.begin(), waits.end(), 0.0), 3.69, 1e-5);
}

TEST_F(TitleWindowTest, EachDealingSoundLaysOneTileAndWidensTheBar) {
    frmTitle title(mainWindow, motion, effects);
    QWidget* bar = Control(title, "Shape1");
    std::vector<std::string> seen;
    // Writes down the tiles of both rows and the bar's width at each dealing sound. The first row
    // adds 75 per step after the sound, so its fifth sound finds 300 and leaves 375. The second
    // row adds 17 before the sound, so it starts at 392 and ends at 392 + 7 × 17 = 511. A hidden
    // bar would add a word that none of the expected entries has.
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "deal.wav") {
            seen.push_back(std::to_string(title.TilesLaid(0)) + "+" +
                           std::to_string(title.TilesLaid(1)) + " bar " +
                           std::to_string(bar->width()) + (bar->isVisible() ? "" : " hidden"));
        }
    };
    RunTitle(title);
    // The first row widens after its sound, the second before it; step 0 lays nothing.
    EXPECT_THAT(seen, ElementsAreArray<std::string>(
                          {"0+0 bar 0", "1+0 bar 75", "2+0 bar 150", "3+0 bar 225", "4+0 bar 300",
                           "4+0 bar 392", "4+1 bar 409", "4+2 bar 426", "4+3 bar 443",
                           "4+4 bar 460", "4+5 bar 477", "4+6 bar 494", "4+7 bar 511"}));
}

// Answers the title's word in another language, as a loaded catalog would.
class TitleWordTranslator : public QTranslator {
  public:
    explicit TitleWordTranslator(QString word) : word_(std::move(word)) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Both the context and the source text have to match. For other texts the null string
        // tells Qt that there is no translation here, so they keep their own wording.
        return QLatin1String(context) == QLatin1String("zandrel::frmTitle") &&
                       QLatin1String(source) == QLatin1String("GAME")
                   ? word_
                   : QString();
    }

  private:
    QString word_;
};

// tiles counts letters and not bytes: the accented letters in the last word take more than one
// byte each, but one tile.
struct LanguageWord {
    const char* word;
    int tiles;
};

class TitleWordTest : public TitleWindowTest, public ::testing::WithParamInterface<LanguageWord> {
  protected:
    // Installed before the test body creates its title, so the word is already in place when the
    // title asks for it.
    void SetUp() override { QCoreApplication::installTranslator(&translator_); }
    // Translators belong to the whole application, so this one has to go again or later tests
    // would see its word.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    TitleWordTranslator translator_{QString::fromUtf8(GetParam().word)};
};

TEST_P(TitleWordTest, TheFirstRowSpellsTheLanguagesWordWithADealingSoundPerTile) {
    frmTitle title(mainWindow, motion, effects);
    EXPECT_EQ(title.RowWord(0), QString::fromUtf8(GetParam().word));
    QWidget* bar = Control(title, "Shape1");
    std::vector<int> laid;
    int barAtSecondRow = 0;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // As long as the second row is empty, this takes in the sounds of the first row and the
        // first sound of the second.
        if (call.text == "deal.wav" && title.TilesLaid(1) == 0) {
            laid.push_back(title.TilesLaid(0));
            // Overwritten at each of these sounds, so what remains is the width at the last one,
            // the second row's first sound.
            barAtSecondRow = bar->width();
        }
    };
    RunTitle(title);
    // For JEU with 3 tiles this gives 0, 1, 2, 3, and the line further down adds another 3.
    std::vector<int> expected(static_cast<std::size_t>(GetParam().tiles) + 1);
    std::iota(expected.begin(), expected.end(), 0);
    // The second row's first sound comes before its first tile, so it is counted here too.
    expected.push_back(GetParam().tiles);
    EXPECT_THAT(laid, ElementsAreArray(expected));
    EXPECT_EQ(barAtSecondRow, 375 + 17) << "the bar grows as long whatever the word";
}

TEST_P(TitleWordTest, EveryTileOfBothRowsLiesInTheOpenAndShowsItsLetter) {
    frmTitle title(mainWindow, motion, effects);
    // Leaves out a border 3 pixels wide on each side, so 552 by 360 becomes 546 by 354. Tile
    // places count from the corner of this inner area, which is why they are moved by its top left
    // below.
    const QRect inside = title.rect().adjusted(3, 3, -3, -3);
    for (int row = 0; row < 2; ++row) {
        const int tiles = static_cast<int>(title.RowWord(row).size());
        for (int tile = 0; tile < tiles; ++tile) {
            const QRect place = title.TilePlace(row, tile).translated(inside.topLeft());
            EXPECT_TRUE(inside.contains(place)) << row << " " << tile;
            EXPECT_FALSE(
                place.intersects(Control(title, "Shape2")->geometry().translated(inside.topLeft())))
                << row << " " << tile << ": under the oval drawn over the tiles";
            // The first tile of a row has no neighbour on its left. For the others, the left edges
            // have to be at least half a tile apart.
            if (tile > 0) {
                // Where the tiles must close up, each still shows its letter's badge.
                EXPECT_GE(
                    place.x() - title.TilePlace(row, tile - 1).translated(inside.topLeft()).x(),
                    kTitleTileSize.width() / 2);
            }
        }
    }
}

// Besides the English word there are shorter and longer ones, and one of eight characters with
// accents and brackets, which puts the most strain on the space for the row.
INSTANTIATE_TEST_SUITE_P(Languages, TitleWordTest,
                         ::testing::Values(LanguageWord{"GAME", 4}, LanguageWord{"SPIEL", 5},
                                           LanguageWord{"JEU", 3}, LanguageWord{"JUEGO", 5},
                                           LanguageWord{"[ĜÅMÉ~~]", 8}));

TEST_F(TitleWindowTest, BarFlattensToNothingAndThePanelUnrolls) {
    frmTitle title(mainWindow, motion, effects);
    QWidget* bar = Control(title, "Shape1");
    QWidget* panel = Control(title, "Panel3D2");
    std::vector<int> barHeights;
    std::vector<int> panelHeights;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // Picks out the 0.01 second waits, one per animation step, and leaves out the pauses of
        // 0.25 seconds and more. The panel is not visible until the bar has finished, so its
        // visibility tells which of the two is moving.
        if (call.kind == RecordingEffects::Call::Kind::Wait && call.seconds < 0.02f) {
            (panel->isVisible() ? panelHeights : barHeights)
                .push_back(panel->isVisible() ? panel->height() : bar->height());
        }
    };
    RunTitle(title);
    // Seven steps of 5 from 30 down to 0, one for each short wait of the first group.
    EXPECT_THAT(barHeights, ElementsAreArray({30, 25, 20, 15, 10, 5, 0}));
    // Twelve values from 0 in steps of 7, ending at 11 × 7 = 77.
    EXPECT_THAT(panelHeights, ElementsAreArray({0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77}));
    // The title is closed by now, so isVisible() would be false in any case; this asks whether the
    // bar itself was hidden.
    EXPECT_FALSE(bar->isVisibleTo(&title));
}

TEST_F(TitleWindowTest, PartsAppearInTurn) {
    frmTitle title(mainWindow, motion, effects);
    QWidget* welcome = Control(title, "lblWelcome");
    QWidget* bar = Control(title, "Shape1");
    QWidget* panel = Control(title, "Panel3D2");
    EXPECT_FALSE(welcome->isVisibleTo(&title));
    EXPECT_FALSE(bar->isVisibleTo(&title));
    EXPECT_FALSE(panel->isVisibleTo(&title));
    std::vector<std::string> shownAtSounds;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // Takes in transitions as well as sounds, so the first entry is the opening transition and
        // the last two belong to the closing.
        if (call.kind != RecordingEffects::Call::Kind::Wait) {
            shownAtSounds.push_back(call.text + (welcome->isVisible() ? " welcome" : "") +
                                    (bar->isVisible() ? " bar" : "") +
                                    (panel->isVisible() ? " panel" : ""));
        }
    };
    RunTitle(title);
    EXPECT_EQ(shownAtSounds.front(), "ClickBg.wav");
    EXPECT_EQ(shownAtSounds[1], "buttup.wav");
    EXPECT_EQ(shownAtSounds[2], "message2.wav welcome");
    EXPECT_EQ(shownAtSounds[3], "deal.wav welcome bar");
    // Counted from the end, the last four are buttup, bloop, the closing transition and the final
    // buttup. At this one the bar has gone and the panel is not up yet.
    EXPECT_EQ(shownAtSounds[shownAtSounds.size() - 4], "buttup.wav welcome");
    EXPECT_EQ(shownAtSounds[shownAtSounds.size() - 3], "bloop.wav welcome panel");
}

TEST_F(TitleWindowTest, BorderlessTheDesignedSizeAndCentredOverTheMainWindow) {
    frmTitle title(mainWindow, motion, effects);
    EXPECT_TRUE(title.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(title.size(), QSize(552, 360));
    // Compares the frames, with the main window at the place the fixture gave it.
    EXPECT_EQ(title.frameGeometry().center(), mainWindow.frameGeometry().center());
}

TEST_F(TitleWindowTest, KeysAndCloseRequestsDuringTheAnimationChangeNothing) {
    frmTitle title(mainWindow, motion, effects);
    int tried = 0;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // Acts once, at the third dealing sound, in the middle of the first row. The counter goes
        // up at dealing sounds alone, because the second half is skipped for other calls.
        if (call.text == "deal.wav" && tried++ == 2) {
            QTest::keyClick(&title, Qt::Key_Escape);
            QTest::keyClick(&title, Qt::Key_Return);
            title.close();
            EXPECT_TRUE(title.isVisible());
        }
    };
    RunTitle(title);
    EXPECT_EQ(effects.Sounds().back(), "buttup.wav");
    // The whole sequence has 18 sounds and 2 transitions, so 20 shows that nothing was cut short
    // or played twice.
    EXPECT_EQ(effects.Sounds().size(), 20u);
    // Escape would normally reject a dialog, so this shows that the title ended by its own route.
    EXPECT_EQ(title.result(), QDialog::Accepted);
}

TEST_F(TitleWindowTest, TilesAreDrawnWhereTheyAreLaid) {
    frmTitle title(mainWindow, motion, effects);
    QWidget* canvas = Control(title, "canvas");
    QImage before;
    QImage after;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // The file is used twice, for a sound before the first tile and for the closing
        // transition; the null check keeps the first picture.
        if (call.text == "message2.wav" && before.isNull()) {
            before = canvas->grab().toImage();
        }
        // The 2 second wait comes when all tiles have been laid and the title is about to close.
        // The value 2 is exact as a float, so comparing with == works.
        if (call.kind == RecordingEffects::Call::Kind::Wait && call.seconds == 2.0f) {
            after = canvas->grab().toImage();
        }
    };
    RunTitle(title);
    ASSERT_FALSE(before.isNull());
    ASSERT_FALSE(after.isNull());
    // The badge of each tile is pale paper, never the deep blue behind it.
    auto paleAt = [](const QImage& image, int x, int y) {
        // Lightness runs from 0 to 255, and the limit lies between the dark background and the
        // pale badge.
        return QColor(image.pixel(x, y)).lightness() > 180;
    };
    for (int i = 0; i < 4; ++i) {
        // Tiles are 71 apart and the first begins at 75; adding 35 lands near the middle of the
        // tile, so the points are 110, 181, 252 and 323.
        const int x = 75 + i * 71 + 35;
        EXPECT_FALSE(paleAt(before, x, 37 + 48 - 20)) << "first row tile " << i << " too early";
        EXPECT_TRUE(paleAt(after, x, 37 + 48 - 20)) << "first row tile " << i;
    }
    // The second row holds seven tiles, begins further left at 33 and lies lower, but is sampled
    // at the same spot within each tile.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(paleAt(after, 33 + i * 71 + 35, 135 + 48 - 20)) << "second row tile " << i;
    }
}

TEST(TitleArt, DrawnAtTheScreensRatio) {
    for (qreal ratio : {1.0, 1.25, 2.0}) {
        const QPixmap row = TitleTileRow("ZANDREL", 0, ratio);
        EXPECT_EQ(row.devicePixelRatio(), ratio);
        // Sizes are in device pixels and rounded up, so that a part of a pixel is not cut off: at
        // 1.25 the seven tiles need 7 × 71 × 1.25 = 621.25, which makes 622.
        EXPECT_EQ(row.width(), static_cast<int>(std::ceil(7 * 71 * ratio))) << ratio;
        EXPECT_EQ(row.height(), static_cast<int>(std::ceil(96 * ratio))) << ratio;
        const QPixmap background = TitleBackground(QSize(546, 354), ratio);
        EXPECT_EQ(background.width(), static_cast<int>(std::ceil(546 * ratio))) << ratio;
        const QPixmap picture = TitlePanelPicture(QSize(196, 63), ratio);
        // At 1.25 this is 78.75, rounded up to 79.
        EXPECT_EQ(picture.height(), static_cast<int>(std::ceil(63 * ratio))) << ratio;
    }
}

}  // namespace
}  // namespace zandrel
