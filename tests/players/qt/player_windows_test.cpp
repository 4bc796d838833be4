#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "players/plain_record.h"
#include "players/players_file.h"
#include "players/qt/add_player_dialog.h"
#include "players/qt/player_list_window.h"
#include "players/temp_folder.h"
#include "shell/qt/window_motion.h"
#include "support/qt/accessible_names.h"
#include "support/qt/crispness.h"
#include "support/recording_effects.h"
#include "ui/button_3d.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;
using testing::TempFolder;

class PlayerWindowsTest : public ::testing::Test {
  protected:
    PlayerWindowsTest() {
        QCoreApplication::setApplicationName("Zandrel");
        mainWindow.setGeometry(100, 100, 800, 600);
    }

    void AddToRoster(const std::string& name, std::int32_t bankroll) {
        PlayerRecord added;
        ASSERT_TRUE(roster.AppendNewPlayer(name, added));
        added.gblBankroll = bankroll;
        ASSERT_TRUE(roster.SavePlayerRecord(added));
    }

    std::unique_ptr<frmPlayerList> OpenList(bool gameInProgress = false) {
        hooks.askForNewName = [this] {
            ++nameRequests;
            return nextName;
        };
        hooks.exitGame = [this] { ++exits; };
        return std::make_unique<frmPlayerList>(context, hooks, gameInProgress);
    }

    // Sounds the windows play themselves, not those of the window movements.
    std::vector<std::string> PlainSounds() const {
        std::vector<std::string> sounds;
        for (const auto& call : effects.calls()) {
            if (call.kind == RecordingEffects::Call::Kind::Sound) {
                sounds.push_back(call.text);
            }
        }
        return sounds;
    }

    static QListWidget* List(QWidget& window) { return window.findChild<QListWidget*>("lstNames"); }

    static QStringList Rows(QWidget& window) {
        QStringList rows;
        for (int i = 0; i < List(window)->count(); ++i) {
            rows << List(window)->item(i)->text();
        }
        return rows;
    }

    static void Highlight(QWidget& window, const QString& namePrefix) {
        for (int i = 0; i < List(window)->count(); ++i) {
            if (List(window)->item(i)->text().startsWith(namePrefix + " ")) {
                List(window)->setCurrentRow(i);
                return;
            }
        }
        FAIL() << "no row for " << namePrefix.toStdString();
    }

    TempFolder folder;
    SeededRandom random{4};
    PlayersFile roster{folder / "players.dat", random};
    PlayerRecord player;
    RecordingEffects effects;
    WindowMotion motion{effects};
    QWidget mainWindow;
    PlayerWindowsContext context{roster, player, effects, motion, mainWindow};
    PlayerListHooks hooks;
    std::string nextName;
    int nameRequests = 0;
    int exits = 0;
};

TEST_F(PlayerWindowsTest, FirstStartGoesStraightToAddingAPlayer) {
    nextName = "Ann";
    auto list = OpenList();
    EXPECT_EQ(nameRequests, 1);
    EXPECT_EQ(player.gblPlayerName, "Ann");
    EXPECT_EQ(player.gblBankroll, 1000);
    ASSERT_EQ(Rows(*list).size(), 1);
    EXPECT_TRUE(Rows(*list)[0].startsWith("Ann" + QString(22, ' ')));
    EXPECT_EQ(effects.Sounds().front(), "ClickBg.wav");
    EXPECT_EQ(list->windowTitle(), "");
    EXPECT_EQ(list->findChild<QLabel*>("lblProgramTitleTop")->text(), "Zandrel Player List");
}

TEST_F(PlayerWindowsTest, CancellingTheFirstNameLeavesAnEmptyListAndNoPlayer) {
    auto list = OpenList();
    EXPECT_EQ(nameRequests, 1);
    EXPECT_TRUE(Rows(*list).isEmpty());
    EXPECT_EQ(player.gblPlayerName, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "players.dat"));
}

TEST_F(PlayerWindowsTest, RowsAreSortedWithoutRegardToCaseAndColumnsLineUp) {
    AddToRoster("bob", 2500);
    AddToRoster("Cy", -250);
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    const QStringList rows = Rows(*list);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith("Ann "));
    EXPECT_TRUE(rows[1].startsWith("bob "));
    EXPECT_TRUE(rows[2].startsWith("Cy "));
    EXPECT_EQ(rows[0].indexOf('$'), 32);
    EXPECT_EQ(rows[2].indexOf("-$250"), 32);
    EXPECT_TRUE(List(*list)->font().fixedPitch());
    const int bankrollHeading = list->findChild<QLabel*>("Label3")->x();
    const int averageHeading = list->findChild<QLabel*>("Label4(0)")->x();
    EXPECT_LT(list->findChild<QLabel*>("Label1")->x(), bankrollHeading);
    EXPECT_LT(bankrollHeading, averageHeading);
}

TEST_F(PlayerWindowsTest, EnterOnAHighlightedNameMakesThatPlayerCurrent) {
    AddToRoster("Ann", 1000);
    AddToRoster("Bob", 4200);
    auto list = OpenList();
    list->Activate();
    EXPECT_TRUE(list->findChild<QAction*>("MenuFileAddPlayer")->isEnabled());
    EXPECT_EQ(list->findChild<QLabel*>("lblSelectInstructions")->property("caption").toString(),
              "To select a player and begin the game, highlight the player's name and press "
              "Enter on your keyboard, or doublclick the player's name.  Use the &File "
              "pull-down menu above to add or delete players from the list.");
    Highlight(*list, "Bob");
    QTest::keyClick(List(*list), Qt::Key_Return);
    EXPECT_EQ(player.gblPlayerName, "Bob");
    EXPECT_EQ(player.gblBankroll, 4200);
    EXPECT_EQ(list->result(), QDialog::Accepted);
    EXPECT_EQ(PlainSounds(), (std::vector<std::string>{"bgclick.wav", "message2.wav"}));
}

TEST_F(PlayerWindowsTest, EnterWithNothingHighlightedAsksForAPlayer) {
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    List(*list)->setCurrentRow(-1);
    list->ChoosePlayer();
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "No Player Selected");
    EXPECT_EQ(effects.Messages()[0].text,
              "Please select a player from the list, or add a new one using the \"File\" "
              "pull-down menu.");
    EXPECT_EQ(player.gblPlayerName, "");
}

TEST_F(PlayerWindowsTest, DuringAGameTheListOnlyShowsThePlayers) {
    AddToRoster("Ann", 1000);
    AddToRoster("Bob", 4200);
    ASSERT_TRUE(roster.LoadPlayer("Ann", player));
    auto list = OpenList(true);
    list->ShowCloseButton();
    list->Activate();
    EXPECT_FALSE(list->findChild<QAction*>("MenuFileAddPlayer")->isEnabled());
    EXPECT_FALSE(list->findChild<QAction*>("MenuFileDeletePlayer")->isEnabled());
    EXPECT_EQ(list->findChild<QLabel*>("lblSelectInstructions")->property("caption").toString(),
              "GAME IN PROGRESS: The following is a list of players and their current scores.  "
              "Please note, however, that you may not change players while a game is in "
              "progress.");
    Highlight(*list, "Bob");
    QTest::keyClick(List(*list), Qt::Key_Return);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "GAME IN PROGRESS");
    EXPECT_EQ(effects.Messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(player.gblPlayerName, "Ann");
}

TEST_F(PlayerWindowsTest, DeletingTheCurrentPlayerThenCloseAsksToExit) {
    AddToRoster("Ann", 1000);
    AddToRoster("Bob", 300);
    ASSERT_TRUE(roster.LoadPlayer("Ann", player));
    auto list = OpenList();
    list->ShowCloseButton();
    Highlight(*list, "Ann");
    effects.AnswerNext(MessageAnswer::Yes);
    list->DeletePlayer();
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, "Delete Ann and his/her bankroll of $1,000 now?");
    EXPECT_EQ(effects.Messages()[0].title, "Delete Player?");
    EXPECT_EQ(player.gblPlayerName, "");
    EXPECT_EQ(Rows(*list).size(), 1);

    effects.AnswerNext(MessageAnswer::No);
    list->findChild<Button3D*>("btnClose")->click();
    ASSERT_EQ(effects.Messages().size(), 2u);
    const MessageRequest question = effects.Messages()[1];
    EXPECT_EQ(question.text, "You have not selected a player yet.  Do you wish to exit the game?");
    EXPECT_EQ(question.title, "No Player Selected");
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    EXPECT_EQ(exits, 0);

    effects.AnswerNext(MessageAnswer::Yes);
    list->CloseWindow();
    EXPECT_EQ(exits, 1);
}

TEST_F(PlayerWindowsTest, AddingAPlayerHighlightsTheNewRow) {
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    nextName = "Zo\xEB";
    list->AddPlayer();
    EXPECT_EQ(player.gblPlayerName, "Zo\xEB");
    ASSERT_EQ(Rows(*list).size(), 2);
    EXPECT_TRUE(List(*list)->currentItem()->text().startsWith(QString::fromUtf8("Zo\u00EB ")));
}

class AddPlayerDialogTest : public PlayerWindowsTest {
  protected:
    QLineEdit* NameBox() { return dialog.findChild<QLineEdit*>("txtPlayerName"); }
    void Press(int index) {
        dialog.findChild<Button3D*>(QString("btnOkCancel(%1)").arg(index))->click();
    }
    frmAddPlayer dialog{context};
};

TEST_F(AddPlayerDialogTest, ExactDuplicateIsRefusedWithTheTextSelected) {
    AddToRoster("Ann", 1000);
    QTest::keyClicks(NameBox(), "Ann");
    Press(0);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, "A player by the name of  Ann already exists.");
    EXPECT_EQ(effects.Messages()[0].title, "Player Name Already Exists");
    EXPECT_EQ(effects.Messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(NameBox()->selectedText(), "Ann");
    EXPECT_EQ(dialog.gblPlayerName(), "");
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(AddPlayerDialogTest, ANameInAnotherCaseIsANewPlayerAndEnterActsAsOk) {
    AddToRoster("Ann", 1000);
    QTest::keyClicks(NameBox(), "  ann ");
    QTest::keyClick(NameBox(), Qt::Key_Return);
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_EQ(dialog.gblPlayerName(), "ann");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(PlainSounds(), std::vector<std::string>{"message2.wav"});
}

TEST_F(AddPlayerDialogTest, ANameOfBlanksIsACancel) {
    QTest::keyClicks(NameBox(), "     ");
    Press(0);
    EXPECT_EQ(dialog.gblPlayerName(), "");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(AddPlayerDialogTest, CancelWithSoundOffLeavesSilently) {
    player.gblSoundOn = false;
    QTest::keyClicks(NameBox(), "Bob");
    Press(1);
    EXPECT_EQ(dialog.gblPlayerName(), "");
    EXPECT_TRUE(PlainSounds().empty());
}

TEST_F(AddPlayerDialogTest, TheNameBoxTakesOnlyWhatTheFilesCanHold) {
    for (const char* typed : {"A", "\t", "B", "\u4E2D", "\u20AC", "\x7F", "\u00FF", "\u0081"}) {
        NameBox()->insert(QString::fromUtf8(typed));
    }
    EXPECT_EQ(NameBox()->text(), QString::fromUtf8("AB\u20AC\u00FF"));
    NameBox()->clear();
    QTest::keyClicks(NameBox(), QString(30, 'x'));
    EXPECT_EQ(NameBox()->text().size(), 23);
    Press(0);
    EXPECT_EQ(dialog.gblPlayerName(), std::string(23, 'x'));
}

TEST_F(AddPlayerDialogTest, ANonAsciiNameIsReturnedInTheSingleByteSet) {
    NameBox()->insert(QString::fromUtf8("Zo\u00EB \u20AC"));
    Press(0);
    EXPECT_EQ(dialog.gblPlayerName(), "Zo\xEB \x80");
}

TEST_F(PlayerWindowsTest, EveryButtonAndPanelHasAnAccessibleName) {
    AddToRoster("Ann", 1000);
    auto list = OpenList(true);
    list->ShowCloseButton();
    EXPECT_EQ(testing::ControlsWithoutAccessibleName(*list), std::vector<std::string>{});
}

TEST_F(AddPlayerDialogTest, EveryButtonAndPanelHasAnAccessibleName) {
    EXPECT_EQ(testing::ControlsWithoutAccessibleName(dialog), std::vector<std::string>{});
}

// Run by the ratio-two pass of the window tests (QT_SCALE_FACTOR=2).
TEST_F(PlayerWindowsTest, BothWindowsAreDrawnAtTheScreensDensityAtPixelRatioTwo) {
    if (!testing::OnPixelRatioTwo()) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    EXPECT_GT(testing::FineDetailBlocks(*list), 200);
    frmAddPlayer dialog{context};
    EXPECT_GT(testing::FineDetailBlocks(dialog), 200);
}

}  // namespace
}  // namespace zandrel
