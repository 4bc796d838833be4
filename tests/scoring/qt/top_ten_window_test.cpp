/*
 * Opens the top ten window over a fixture's list, file, recorded effects and main window, and
 * checks its labels, place, lit row and buttons. Each test starts from the default rows, written
 * to a temporary folder and loaded into a shared list, and changes rows before opening where it
 * needs others. Tests of looks read the labels right after construction; those that press keys or
 * buttons run the window modally and act once it has slid in. The window works on the shared list
 * itself, so sorting and resetting show there afterwards.
 */
#include "scoring/qt/top_ten_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/money.h"
#include "players/temp_folder.h"
#include "support/qt/run_modal.h"
#include "support/recording_effects.h"
#include "ui/accessible_notice.h"
#include "ui/colors.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using testing::RecordingEffects;
using testing::TempFolder;

const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

class TopTenWindowTest : public ::testing::Test {
  protected:
    // Writes the default file and then loads it, so file and list agree before a test changes
    // either. The defaults fall from 7500 in row 0 to 3000 in row 9 by 500 a row. The titles are
    // expected to begin with the application name.
    TopTenWindowTest() {
        QCoreApplication::setApplicationName("Zandrel");
        mainWindow.setGeometry(100, 80, 800, 600);
        EXPECT_TRUE(WriteDefaultTopTen(folder.slashed()));
        EXPECT_TRUE(LoadTopTen(folder.slashed(), list));
    }

    // Builds the window without running it. The default viewer is in the middle of a game, which
    // lights the leader's row; a viewer whose last value is false has finished, and the row of
    // that score is lit instead. Change the list before calling.
    std::unique_ptr<frmTopTen> Open(const TopTenViewer& viewer = {"Ann", 0, true},
                                    bool soundOn = true) {
        return std::make_unique<frmTopTen>(
            &mainWindow,
            TopTenContext{list, folder.slashed(), viewer, soundOn, effects, motion, mainWindow});
    }

    // Runs the window modally; once it has slid in, does `act` while it is open.
    void RunModal(frmTopTen& window, const std::function<void()>& act) {
        // ClickBg.wav among the recorded sounds marks the end of the slide in. Each act has to
        // finish by clicking btnOK, because Escape and close() leave the window open and so would
        // not end the modal run.
        testing::RunModal(
            window,
            [&] {
                const auto sounds = effects.Sounds();
                return std::find(sounds.begin(), sounds.end(), "ClickBg.wav") != sounds.end();
            },
            act);
    }

    static QLabel* Label(frmTopTen& window, const QString& name) {
        auto* label = window.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label;
    }

    // Joins the name and score labels with a bar, so one comparison covers both, outer blanks
    // included. A row that shows nothing gives a lone bar.
    static std::string Row(frmTopTen& window, int row) {
        return (Label(window, QString("Label3(%1)").arg(row))->text() + "|" +
                Label(window, QString("Label4(%1)").arg(row))->text())
            .toStdString();
    }

    // Reads WindowText, the role a QLabel draws its text in. Name and score must agree, since a
    // row is lit as a whole.
    static QColor RowColor(frmTopTen& window, int row) {
        const QColor name =
            Label(window, QString("Label3(%1)").arg(row))->palette().color(QPalette::WindowText);
        const QColor score =
            Label(window, QString("Label4(%1)").arg(row))->palette().color(QPalette::WindowText);
        EXPECT_EQ(name, score) << row;
        return name;
    }

    static QAbstractButton* Button(frmTopTen& window, const char* name) {
        auto* button = window.findChild<QAbstractButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    TempFolder folder;
    TopTenList list;
    QWidget mainWindow;
    RecordingEffects effects;
    // Built from effects, so it must be declared after it: members are initialised in declaration
    // order.
    WindowMotion motion{effects};
};

TEST_F(TopTenWindowTest, DefaultListWithTitleHeadingRanksAndTheLeaderLitDuringAGame) {
    auto window = Open();
    EXPECT_EQ(Label(*window, "lblProgramTitleTop")->text(), "Zandrel Top Ten Scores");
    EXPECT_EQ(Label(*window, "lblProgramTitleBottom")->text(), "Zandrel Top Ten Scores");
    EXPECT_EQ(Label(*window, "Label1")->text().toStdString(),
              "Player" + std::string(31, ' ') + "Score");
    for (int row = 0; row < kTopTenRows; ++row) {
        EXPECT_EQ(Label(*window, QString("Label5(%1)").arg(row))->text().toStdString(),
                  std::to_string(row + 1) + ". ");
        // After the leading blank, name and dots fill 29 characters, here 7 asterisks and 22 dots.
        // Row 3 expects $6,000.
        EXPECT_EQ(Row(*window, row),
                  " *******......................| " + FormatMoney(7500 - 500 * row) + " ");
        EXPECT_EQ(RowColor(*window, row), row == 0 ? kYellow : kWhite) << row;
    }
    // These rows are spelled out because FormatMoney builds the loop's expected text, where a
    // mistake of its own could go unseen.
    EXPECT_EQ(Row(*window, 0), " *******......................| $7,500 ");
    EXPECT_EQ(Row(*window, 9), " *******......................| $3,000 ");
    EXPECT_EQ(window->highlightedRow(), 0);
    // Every row's text is in a fixed-pitch font, so the dots line up, and nothing
    // is cut short.
    EXPECT_TRUE(QFontInfo(Label(*window, "Label3(0)")->font()).fixedPitch());
    for (const char* name : {"Label1", "Label3(0)", "Label4(0)", "Label5(9)"}) {
        QLabel* label = Label(*window, name);
        EXPECT_LE(label->sizeHint().width(), label->width()) << name;
    }
}

// At 15 twips to a pixel, 250 across is 16.67 and rounds to 17, and 1400 down is 93.33 and rounds
// to 93, so the window lands at 117, 173.
TEST_F(TopTenWindowTest, PlacedBelowAndRightOfTheMainWindowsCorner) {
    auto window = Open();
    // 1400 twips down and 250 across, in whole pixels.
    EXPECT_EQ(window->pos(), QPoint(100 + 17, 80 + 93));
}

TEST_F(TopTenWindowTest, BackgroundShadesFromDarkToBrightGreen) {
    auto window = Open();
    const QImage image = window->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(0, 50, 0));
    // Neighbouring lines may share a shade, because the bands are more than one line high, but
    // green must not fall. It starts at 50 and gains one per band, so band 170 gives 220.
    int previous = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour(image.pixel(1, y));
        EXPECT_EQ(colour.red(), 0) << y;
        EXPECT_EQ(colour.blue(), 0) << y;
        EXPECT_GE(colour.green(), previous) << y;
        previous = colour.green();
    }
    // The bottom edge is 512 units down: band 170, green 220.
    EXPECT_NEAR(QColor(image.pixel(1, image.height() - 1)).green(), 220, 2);
}

// Ann's 5605 replaces the default 3000 in the last row, and opening sorts it up: 7500, 7000, 6500
// and 6000 are higher and 5500 is lower, so it lands in row 4.
TEST_F(TopTenWindowTest, RowOfTheGameJustWonIsLit) {
    list.gblTopTen[9] = {"Ann", 5605};
    auto window = Open({"Ann", 5605, false});
    EXPECT_EQ(window->highlightedRow(), 4);
    EXPECT_EQ(Row(*window, 4), " Ann..........................| $5,605 ");
    for (int row = 0; row < kTopTenRows; ++row) {
        EXPECT_EQ(RowColor(*window, row), row == 4 ? kYellow : kWhite) << row;
    }
}

// The viewer's score of 0 equals that of the nameless rows 7 to 9, yet none of them is lit; with
// no game in progress the leader is not lit either.
TEST_F(TopTenWindowTest, ListCutShortShowsRowsUpToTheGapAndLightsNothing) {
    list.gblTopTen[7] = {"", 0};
    list.gblTopTen[8] = {"", 0};
    list.gblTopTen[9] = {"", 0};
    auto window = Open({"Ann", 0, false});
    EXPECT_EQ(Row(*window, 6), " *******......................| $4,500 ");
    for (int row = 7; row < kTopTenRows; ++row) {
        EXPECT_EQ(Row(*window, row), "|") << row;
    }
    EXPECT_FALSE(window->highlightedRow());
    for (int row = 0; row < kTopTenRows; ++row) {
        EXPECT_EQ(RowColor(*window, row), kWhite) << row;
    }
}

// Each opening sorts the same list again without keeping equal scores in order, so Ann and Bob
// swap each time: Ann starts in row 3, then Bob, Ann and Bob are shown there. A stable sort would
// break this.
TEST_F(TopTenWindowTest, EqualScoresTradePlacesAtEachOpening) {
    list.gblTopTen[3] = {"Ann", 6000};
    list.gblTopTen[4] = {"Bob", 6000};
    std::vector<std::string> fourthRows;
    for (int opening = 0; opening < 3; ++opening) {
        auto window = Open();
        fourthRows.push_back(Row(*window, 3));
    }
    EXPECT_THAT(fourthRows, ElementsAre(" Bob..........................| $6,000 ",
                                        " Ann..........................| $6,000 ",
                                        " Bob..........................| $6,000 "));
}

// The byte EB is a single letter in Latin-1, while alone it is not valid UTF-8. Counted as one
// character it makes the name 3 long, leaving 26 of the 29 places for dots.
TEST_F(TopTenWindowTest, SingleByteNamesAreShownAsTheirLetters) {
    list.gblTopTen[0] = {"Zo\xEB", 9000};
    auto window = Open();
    EXPECT_EQ(Label(*window, "Label3(0)")->text(),
              QString::fromUtf8(" Zo\u00EB") + QString(26, '.'));
}

// The widest amounts a score line of the file can give, beside the longest name:
// every character of every row is inside its label, the labels inside the window
// and clear of each other.
TEST_F(TopTenWindowTest, TheWidestScoresTheFileCanHoldAreShownWhole) {
    // The limits of a 32-bit int: no score is higher or lower, so these rows keep their places
    // when sorted.
    list.gblTopTen[0] = {std::string(23, 'W'), 2147483647};
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus sign
    // before it.
    list.gblTopTen[9] = {std::string(23, 'M'), -2147483647 - 1};
    auto window = Open();
    for (int row : {0, 9}) {
        QLabel* name = Label(*window, QString("Label3(%1)").arg(row));
        QLabel* score = Label(*window, QString("Label4(%1)").arg(row));
        const QFontMetricsF metrics(score->font());
        // The blank before a right-aligned amount may go; the amount and the
        // blank after it may not.
        const QString amount = score->text().mid(1);
        EXPECT_LE(metrics.horizontalAdvance(amount), score->width()) << amount.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(name->text()), name->width());
        EXPECT_LE(name->geometry().right(), score->geometry().left());
        EXPECT_TRUE(window->rect().contains(score->geometry()));
    }
    EXPECT_EQ(Label(*window, "Label4(0)")->text(), " $2,147,483,647 ");
}

struct OkCase {
    bool soundOn;
    std::vector<std::string> script;
};

class TopTenOkTest : public TopTenWindowTest, public ::testing::WithParamInterface<OkCase> {};

// The position is noted before the slide, because the window moves while it leaves and must be
// back in place once hidden.
TEST_P(TopTenOkTest, SlidesInFromTheLeftEdgeAndOutToIt) {
    auto window = Open({"Ann", 0, true}, GetParam().soundOn);
    const QPoint placed = window->pos();
    RunModal(*window, [&] { Button(*window, "btnOK")->click(); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->pos(), placed);
    EXPECT_EQ(effects.Script(), GetParam().script);
}

// Sound off drops the separate message2.wav sound but keeps both transitions with their file
// names, so RunModal can wait for ClickBg.wav in either case.
INSTANTIATE_TEST_SUITE_P(
    Sound, TopTenOkTest,
    ::testing::Values(
        OkCase{true, {"transition ClickBg.wav", "sound message2.wav", "transition message2.wav"}},
        OkCase{false, {"transition ClickBg.wav", "transition message2.wav"}}),
    [](const auto& info) { return info.param.soundOn ? "On" : "Off"; });

// Ann's 9000 replaces the default 7500 in both file and list, so the reset has something to undo
// in each. Row 0 is lit for her before it and stays lit afterwards, when it holds a default name.
TEST_F(TopTenWindowTest, ResetScoresAskedYesRewritesTheFileAndShowsTheDefaults) {
    list.gblTopTen[0] = {"Ann", 9000};
    ASSERT_TRUE(SaveTopTen(folder.slashed(), list));
    auto window = Open({"Ann", 9000, false});
    ASSERT_EQ(Row(*window, 0), " Ann..........................| $9,000 ");
    EXPECT_EQ(window->highlightedRow(), 0);

    effects.AnswerNext(MessageAnswer::Yes);
    RunModal(*window, [&] {
        Button(*window, "btnResetScores")->click();
        Button(*window, "btnOK")->click();
    });

    const std::vector<MessageRequest> messages = effects.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Are you sure you want to reset the list of Top Ten High Scores?");
    EXPECT_EQ(messages[0].title, "Reset High Scores?");
    EXPECT_EQ(messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);

    // The file holds a name line and a score line per row, each ended by CR LF, with the score as
    // bare digits.
    std::string defaults;
    for (int score = 7500; score >= 3000; score -= 500) {
        defaults += "*******\r\n" + std::to_string(score) + "\r\n";
    }
    EXPECT_EQ(testing::ReadBytes(folder / "topten.dat"), defaults);
    for (int row = 0; row < kTopTenRows; ++row) {
        EXPECT_EQ(list.gblTopTen[row].name, "*******");
        EXPECT_EQ(list.gblTopTen[row].score, 7500 - 500 * row);
        EXPECT_TRUE(Row(*window, row).starts_with(" *******......................| $")) << row;
    }
    EXPECT_EQ(Row(*window, 9), " *******......................| $3,000 ");
    EXPECT_EQ(window->highlightedRow(), 0);
}

TEST_F(TopTenWindowTest, ResetScoresAnsweredNoChangesNothing) {
    list.gblTopTen[9] = {"Ann", 3100};
    ASSERT_TRUE(SaveTopTen(folder.slashed(), list));
    const std::string before = testing::ReadBytes(folder / "topten.dat");
    auto window = Open();
    const std::string shownBefore = Row(*window, 9);

    effects.AnswerNext(MessageAnswer::No);
    RunModal(*window, [&] {
        Button(*window, "btnResetScores")->click();
        Button(*window, "btnOK")->click();
    });

    EXPECT_EQ(testing::ReadBytes(folder / "topten.dat"), before);
    EXPECT_EQ(Row(*window, 9), shownBefore);
    EXPECT_EQ(list.gblTopTen[9].name, "Ann");
}

struct RankCase {
    const char* name;
    TopTenViewer viewer;
    const char* said;
};

class TopTenRankTest : public TopTenWindowTest, public ::testing::WithParamInterface<RankCase> {};

// Names are read without their dots, a default row as nobody's, and the player's
// place (or, during a game, the leader) is said as the list comes in.
TEST_P(TopTenRankTest, NamesAreReadAloneAndThePlaceIsSaid) {
    // 6200 lies between 6500 and 5500, so Ann keeps row 3, which is announced as number 4 because
    // places count from 1.
    list.gblTopTen[3] = {"Ann", 6200};
    ASSERT_TRUE(SaveTopTen(folder.slashed(), list));
    auto window = Open(GetParam().viewer);
    std::vector<std::string> announced;
    SetAccessibleNoticeListener([&](QAccessibleEvent& event) {
        QAccessibleInterface* item = event.accessibleInterface();
        if (item != nullptr && event.type() == QAccessible::NameChanged &&
            item->role() == QAccessible::Notification) {
            announced.push_back(item->text(QAccessible::Name).toStdString());
        }
    });
    RunModal(*window, [&] { Button(*window, "btnOK")->click(); });
    // The listener refers to the local vector announced, so it is removed before that vector goes
    // out of scope.
    SetAccessibleNoticeListener({});
    const auto name = [&](int row) {
        return QAccessible::queryAccessibleInterface(Label(*window, QString("Label3(%1)").arg(row)))
            ->text(QAccessible::Name)
            .toStdString();
    };
    EXPECT_EQ(name(0), "no one yet");
    EXPECT_EQ(name(3), "Ann");
    EXPECT_THAT(announced, ::testing::ElementsAre(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, TopTenRankTest,
    ::testing::Values(
        RankCase{
            "AfterAWin", {"Ann", 6200, false}, "You are number 4 in the top ten, with $6,200."},
        RankCase{"DuringAGame", {"Ann", 0, true}, "The leader is *******, with $7,500."}),
    [](const auto& info) { return std::string(info.param.name); });

// Focus is looked at before each press, so the starting widget and the stops after the first three
// presses are checked.
TEST_F(TopTenWindowTest, TabNeverRestsOnResetScores) {
    auto window = Open();
    QWidget* reset = Button(*window, "btnResetScores");
    bool reached = false;
    RunModal(*window, [&] {
        for (int i = 0; i < 4; ++i) {
            reached = reached || QApplication::focusWidget() == reset;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Button(*window, "btnOK")->click();
    });
    EXPECT_FALSE(reached);
    EXPECT_TRUE(effects.Messages().empty()) << "nothing asked to reset the scores";
}

TEST_F(TopTenWindowTest, EscapeAndTheWindowManagersCloseLeaveItOpen) {
    auto window = Open();
    bool openAfterEscape = false;
    bool openAfterClose = false;
    RunModal(*window, [&] {
        // Events are processed before each look at the window, so that a close that was merely
        // queued would have taken effect.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        openAfterEscape = window->isVisible();
        window->close();
        QCoreApplication::processEvents();
        openAfterClose = window->isVisible();
        Button(*window, "btnOK")->click();
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
}

}  // namespace
}  // namespace zandrel
