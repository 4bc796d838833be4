/*
 * Drives the player list window and the add-player box through their child widgets and checks what
 * a player would see, hear and find saved. A fixture holds a real roster file in a temporary
 * folder, the current player's record and a recorder for sounds, messages and movements; both
 * windows reach these through one shared context. A test normally fills the roster first, then
 * opens the window, acts on it, and compares rows, recorded messages, the current player and the
 * file's bytes. Derived fixtures start from a damaged roster, a folder that refuses writes, an
 * open name box, or a window caught in mid-movement.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <fstream>
#include <functional>
#include <iterator>

#include "players/plain_record.h"
#include "players/player_saves.h"
#include "players/players_file.h"
#include "players/qt/add_player_dialog.h"
#include "players/qt/player_entry_delegate.h"
#include "players/qt/player_list_window.h"
#include "players/storage_problem_reporter.h"
#include "players/temp_folder.h"
#include "support/qt/accessible_names.h"
#include "support/qt/crispness.h"
#include "support/recording_effects.h"
#include "ui/accessible_notice.h"
#include "ui/button_3d.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;
using testing::TempFolder;

// Common ground for the window tests. Answers are scripted in advance: nextName is what the name
// request will return, and effects.AnswerNext sets the reply to a coming message, so both must be
// set before the call that asks.
class PlayerWindowsTest : public ::testing::Test {
  protected:
    PlayerWindowsTest() {
        QCoreApplication::setApplicationName("Zandrel");
        mainWindow.setGeometry(100, 100, 800, 600);
    }

    // Goes straight to the roster file, past the windows, so it belongs before OpenList if the new
    // player is to be among the first rows. AppendNewPlayer fills in the record, which is then
    // saved a second time with the bankroll wanted. A failed ASSERT in here leaves this helper
    // only; the test itself runs on.
    void AddToRoster(const std::string& name, std::int32_t bankroll) {
        PlayerRecord added;
        ASSERT_TRUE(roster.AppendNewPlayer(name, added));
        added.gblBankroll = bankroll;
        ASSERT_TRUE(roster.SavePlayerRecord(added));
    }

    // Replaces the askForNewName and exitGame hooks each time, so a test that needs its own
    // version of either has to build the window itself. Other hooks stay as the test set them. The
    // window may ask for a name while it is being constructed, which is why nextName has to be
    // ready before this call; left empty, it stands for a cancelled box.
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
            // Calls of other kinds are passed over, so a sound recorded as part of a window
            // movement does not show up in the exact sequences the tests compare.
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

    // Makes the first row of that name current and leaves the others alone. When no row matches,
    // FAIL marks the test as failed but returns from this helper only.
    static void Highlight(QWidget& window, const QString& namePrefix) {
        for (int i = 0; i < List(window)->count(); ++i) {
            // The added blank makes the match end at the end of the name: "Ann" finds "Ann
            // $1,000" but would pass over "Anna". The comparison minds case.
            if (List(window)->item(i)->text().startsWith(namePrefix + " ")) {
                List(window)->setCurrentRow(i);
                return;
            }
        }
        FAIL() << "no row for " << namePrefix.toStdString();
    }

    // Members are built in the order they are declared and destroyed in reverse. The folder has to
    // come before the roster, which takes a path inside it, and the roster, player, effects,
    // motion and main window before the context that is made from them.
    TempFolder folder;
    // A fixed seed gives the roster the same random sequence on each run.
    SeededRandom random{4};
    PlayersFile roster{folder / "players.dat", random};
    PlayerRecord player;
    RecordingEffects effects;
    WindowMotion motion{effects};
    QWidget mainWindow;
    // Tests read player after acting on a window to learn who is current, and change
    // context.storage before opening a window when they want a reporter shared between several
    // windows.
    PlayerWindowsContext context{roster, player, effects, motion, mainWindow};
    PlayerListHooks hooks;
    std::string nextName;
    int nameRequests = 0;
    int exits = 0;
};

TEST_F(PlayerWindowsTest, FirstStartGoesStraightToAddingAPlayer) {
    // With no players.dat in the fresh folder, the constructor asks for a name at once, so the
    // answer is set before the list is opened.
    nextName = "Ann";
    auto list = OpenList();
    EXPECT_EQ(nameRequests, 1);
    EXPECT_EQ(player.gblPlayerName, "Ann");
    EXPECT_EQ(player.gblBankroll, 1000);
    ASSERT_EQ(Rows(*list).size(), 1);
    // Three letters and 22 blanks make 25 characters, two more than the longest name of 23, so
    // even that name keeps a gap before the next column.
    EXPECT_TRUE(Rows(*list)[0].startsWith("Ann" + QString(22, ' ')));
    EXPECT_EQ(effects.Sounds().front(), "ClickBg.wav");
    EXPECT_EQ(list->windowTitle(), "");
    EXPECT_EQ(list->findChild<QLabel*>("lblProgramTitleTop")->text(), "Zandrel Player List");
}

TEST_F(PlayerWindowsTest, CancellingTheFirstNameLeavesAnEmptyListAndNoPlayer) {
    // nextName is still empty here, which the window takes as a cancel. The request is made once,
    // not repeated, and no roster file comes into being.
    auto list = OpenList();
    EXPECT_EQ(nameRequests, 1);
    EXPECT_TRUE(Rows(*list).isEmpty());
    EXPECT_EQ(player.gblPlayerName, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "players.dat"));
}

TEST_F(PlayerWindowsTest, RowsAreSortedWithoutRegardToCaseAndColumnsLineUp) {
    // Added out of order and in mixed case on purpose. Sorting by byte value would give Ann, Cy,
    // bob, as small letters come after capitals there; the rows must read Ann, bob, Cy.
    AddToRoster("bob", 2500);
    AddToRoster("Cy", -250);
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    const QStringList rows = Rows(*list);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith("Ann "));
    EXPECT_TRUE(rows[1].startsWith("bob "));
    EXPECT_TRUE(rows[2].startsWith("Cy "));
    // Amounts start at the same character whether or not they are negative: the dollar sign of
    // $1,000 and the minus sign of -$250 both stand at index 32. This lines up on the screen only
    // because the font is of fixed pitch, which is checked next.
    EXPECT_EQ(rows[0].indexOf('$'), 32);
    EXPECT_EQ(rows[2].indexOf("-$250"), 32);
    EXPECT_TRUE(List(*list)->font().fixedPitch());
    const int bankrollHeading = list->findChild<QLabel*>("Label3")->x();
    const int averageHeading = list->findChild<QLabel*>("Label4(0)")->x();
    EXPECT_LT(list->findChild<QLabel*>("Label1")->x(), bankrollHeading);
    EXPECT_LT(bankrollHeading, averageHeading);
}

// What the columns' headings tell on the screen is said with each row: the name the
// row is known by first, then each amount after its heading.
TEST_F(PlayerWindowsTest, EachRowIsReadWithTheHeadingsOfItsMoneyColumns) {
    AddToRoster("Cy", -250);
    AddToRoster("Ann", 1000);
    // A name of 23 wide letters is the longest the box takes. It must be read out whole, followed
    // by the same headings as a short one.
    AddToRoster(std::string(23, 'W'), 0);
    auto list = OpenList();
    QAccessibleInterface* names = QAccessible::queryAccessibleInterface(List(*list));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->role(), QAccessible::List);
    QStringList read;
    // Goes through the children the list offers to a screen reader, not the item texts, since the
    // headings are no part of the text in a row.
    for (int i = 0; i < names->childCount(); ++i) {
        read << names->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(read, QStringList({"Ann, Bankroll: $1,000, Average Score: $0",
                                 "Cy, Bankroll: -$250, Average Score: $0",
                                 QString(23, 'W') + ", Bankroll: $0, Average Score: $0"}));
}

// The list's own focus says only how many rows it has: the highlighted row is told
// after it, whenever the list takes the keyboard.
TEST_F(PlayerWindowsTest, TheListTakingTheKeyboardTellsTheHighlightedRow) {
    AddToRoster("Cy", -250);
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    list->show();
    list->activateWindow();
    // Focus events are sent only within an active window, so the test cannot go on before the
    // window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    // Starts with the second row so that the answer cannot simply be the first row each time, then
    // goes back to row 0.
    for (int row : {1, 0}) {
        List(*list)->setCurrentRow(row);
        // Focus has to be given up first, or the setFocus below would change nothing. Both this
        // and the change of row happen before the listener is set, so their own events are not
        // counted.
        List(*list)->clearFocus();
        std::vector<QString> told;
        SetAccessibleNoticeListener([&told](QAccessibleEvent& event) {
            QAccessibleInterface* item = event.accessibleInterface();
            if (event.type() == QAccessible::Focus && item != nullptr) {
                told.push_back(item->text(QAccessible::Name));
            }
        });
        List(*list)->setFocus();
        // Gives the event loop a short turn, so that a notice posted after the focus change, not
        // sent within it, is also caught.
        QTest::qWait(10);
        // The listener holds a reference to told, which ends with this pass of the loop, so it is
        // taken away while the vector still exists.
        SetAccessibleNoticeListener({});
        ASSERT_EQ(told.size(), 1u) << "row " << row;
        EXPECT_TRUE(told[0].startsWith(row == 0 ? "Ann, Bankroll: $1,000" : "Cy, Bankroll: -$250"))
            << told[0].toStdString();
    }
    list->hide();
}

TEST_F(PlayerWindowsTest, EnterOnAHighlightedNameMakesThatPlayerCurrent) {
    AddToRoster("Ann", 1000);
    AddToRoster("Bob", 4200);
    auto list = OpenList();
    list->Activate();
    EXPECT_TRUE(list->findChild<QAction*>("MenuFileAddPlayer")->isEnabled());
    // The caption property keeps the text as written, with & before the access key; the label's
    // own text is checked separately because there the & has become an underline.
    EXPECT_EQ(list->findChild<QLabel*>("lblSelectInstructions")->property("caption").toString(),
              "To select a player and begin the game, highlight the player's name and press "
              "Enter on your keyboard, or doublclick the player's name.  Use the &File "
              "pull-down menu above to add or delete players from the list.");
    EXPECT_TRUE(list->findChild<QLabel*>("lblSelectInstructions")
                    ->text()
                    .contains("player's name.  Use the <u>F</u>ile pull-down"))
        << "the menu's access key underlined, the rest as written";
    Highlight(*list, "Bob");
    // The key goes to the list widget, where the keyboard focus would be, so this covers the way
    // from the key press to the choice as well as the choice itself.
    QTest::keyClick(List(*list), Qt::Key_Return);
    EXPECT_EQ(player.gblPlayerName, "Bob");
    EXPECT_EQ(player.gblBankroll, 4200);
    EXPECT_EQ(list->result(), QDialog::Accepted);
    // The order matters: the click of the choice comes first, then the sound of the window
    // leaving.
    EXPECT_EQ(PlainSounds(), (std::vector<std::string>{"bgclick.wav", "message2.wav"}));
}

TEST_F(PlayerWindowsTest, EnterWithNothingHighlightedAsksForAPlayer) {
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    // Row -1 is Qt's way to say that no row is current, which undoes any highlight the list gave
    // itself on opening.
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
    // A game in progress has a current player, so Ann is loaded before the list opens. The last
    // check relies on this: Enter on Bob must leave Ann in place.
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
    // The question is put and answered within DeletePlayer, so the reply has to be waiting
    // beforehand. The same goes for each answer further down.
    effects.AnswerNext(MessageAnswer::Yes);
    list->DeletePlayer();
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, "Delete Ann and his/her bankroll of $1,000 now?");
    EXPECT_EQ(effects.Messages()[0].title, "Delete Player?");
    // Deleting the player who is current also empties the current record. That empty name is what
    // makes the close below ask about leaving the game.
    EXPECT_EQ(player.gblPlayerName, "");
    EXPECT_EQ(Rows(*list).size(), 1);

    // First the refusal, through the button: the question is asked and exitGame is not called.
    // Then the consent, through CloseWindow directly, calls it exactly once.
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
    // The name is one byte per character in the roster, 0xEB for the last letter, while the row
    // shows the same letter as U+00EB. The highlight is found by that converted text.
    nextName = "Zo\xEB";
    list->AddPlayer();
    EXPECT_EQ(player.gblPlayerName, "Zo\xEB");
    ASSERT_EQ(Rows(*list).size(), 2);
    EXPECT_TRUE(List(*list)->currentItem()->text().startsWith(QString::fromUtf8("Zo\u00EB ")));
}

// A drawn picture: a label holding a pixmap of more than one colour.
void ExpectDrawnPicture(QWidget& window, const char* name) {
    auto* picture = window.findChild<QLabel*>(name);
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_TRUE(picture->isVisibleTo(&window));
    const QImage image = picture->pixmap().toImage();
    ASSERT_FALSE(image.isNull()) << name << " has no picture";
    QSet<QRgb> colours;
    // Looks at every second pixel in both directions, a quarter of the picture, which is plenty to
    // tell a drawing from a flat area.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    // Four different colours among the sampled pixels are the least that passes.
    EXPECT_GT(colours.size(), 3) << name << " is blank";
}

TEST_F(PlayerWindowsTest, TheListsPictureIsDrawnAtTheTopRight) {
    AddToRoster("Ann", 1000);
    auto list = OpenList();
    ExpectDrawnPicture(*list, "Image1");
    const QRect picture = list->findChild<QLabel*>("Image1")->geometry();
    // The picture must start in the last quarter of the window's width and fit between the menu
    // bar and the list.
    EXPECT_GT(picture.left(), list->width() * 3 / 4);
    EXPECT_LE(picture.right(), list->width());
    EXPECT_LT(picture.bottom(), List(*list)->y());
    EXPECT_GT(picture.top(), list->findChild<QMenuBar*>()->geometry().bottom());
}

// A roster with lines no player wrote: random bytes, lines cut off before their
// first separator, and a record of a name of gibberish far longer than a name
// may be, beside sound players, one of them with the widest name the box takes.
class DamagedRosterListTest : public PlayerWindowsTest {
  protected:
    void SetUp() override {
        AddToRoster("Ann", 1000);
        PlayerRecord odd;
        odd.gblPlayerName = kGibberish;
        odd.gblBankroll = 250;
        PlayerRecord wide;
        wide.gblPlayerName = kWidestName;
        wide.gblBankroll = 250;
        // This local string hides the fixture's roster of the same name, hence this->roster where
        // the file object is meant.
        std::string roster = testing::ReadBytes(folder / "players.dat");
        roster += "\x93\x01zz\xFF random bytes\r\n";
        roster += roster.substr(0, 6) + "\r\n";
        roster += roster.substr(0, roster.find("\r\n")) + "\r\n";
        roster.insert(0, roster.substr(0, 5) + "\r\n");
        // Enciphered like any sound record, so this line is set aside for the name it holds and
        // not for broken form.
        roster += this->roster.EncipherRecord(odd) + "\r\n";
        roster += this->roster.EncipherRecord(wide) + "\r\n";
        testing::WriteBytes(folder / "players.dat", roster);
        before = roster;
    }

    const std::string kGibberish =
        "\x01\x7F\x81\r\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\x9D";
    // Em dashes: 23 of them, as many as the name box takes.
    const std::string kWidestName = std::string(kMaxPlayerNameLength, '\x97');
    // The file's bytes as SetUp left them, for comparing after a save.
    std::string before;
};

TEST_F(DamagedRosterListTest, ListsOnlySoundPlayersTellsWhatIsSetAsideAndKeepsItOnRewrite) {
    auto list = OpenList();
    const QStringList rows = Rows(*list);
    // Three of the seven lines are players: Ann, her copy and the widest name. The dashes sort
    // behind the letters.
    ASSERT_EQ(rows.size(), 3) << rows.join('|').toStdString();
    EXPECT_TRUE(rows[0].startsWith("Ann "));
    EXPECT_TRUE(rows[1].startsWith("Ann ")) << "the copy of Ann's line lists too";
    EXPECT_TRUE(rows[2].startsWith(QString(kMaxPlayerNameLength, QChar(0x2014)) + "  "));
    // Damaged lines do not make the roster count as empty, so no name is asked for.
    EXPECT_EQ(nameRequests, 0);

    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest told = effects.Messages()[0];
    EXPECT_EQ(told.title, "Players Set Aside");
    EXPECT_EQ(told.icon, MessageIcon::Exclamation);
    EXPECT_EQ(told.text,
              "Part of the players file cannot be read as players, so it is set aside and not "
              "listed.\r\r" +
                  (folder / "players.dat").string() +
                  "\r\rLines set aside: 4\rLine numbers: 1, 3, 4, 6\r\rWhat is set aside stays in "
                  "the file exactly as it is: the game does not write over it. Mend it or move it "
                  "away, then start the game again to see its players.");

    // The widest name is a player like any other: it can be chosen, and the
    // lines set aside around it stay as they were when its record is saved.
    Highlight(*list, QString(kMaxPlayerNameLength, QChar(0x2014)));
    list->ChoosePlayer();
    EXPECT_EQ(player.gblPlayerName, kWidestName);
    EXPECT_EQ(player.gblBankroll, 250);
    player.gblBankroll = 300;
    ASSERT_TRUE(roster.SavePlayerRecord(player));
    const std::string after = testing::ReadBytes(folder / "players.dat");
    const std::string untouched = before.substr(0, before.rfind("\r\n", before.size() - 3) + 2);
    EXPECT_EQ(after.substr(0, untouched.size()), untouched);
}

// The list is filled again after every add and delete: the same lines set aside
// are told of once a run, and lines newly damaged are told again.
TEST_F(DamagedRosterListTest, TheSameLinesSetAsideAreToldOnceARun) {
    // One reporter serves all the windows of this test, as what has been told is remembered there
    // and not in a window. It is declared before the list, so it is destroyed after it.
    StorageProblemReporter shared(effects);
    context.storage = &shared;
    auto list = OpenList();
    nextName = "Bob";
    list->AddPlayer();
    Highlight(*list, "Bob");
    effects.AnswerNext(MessageAnswer::Yes);
    list->DeletePlayer();
    // Assigning alone would build the new window while the old one still existed; the reset closes
    // the old one first.
    list.reset();
    list = OpenList();
    std::vector<std::string> titles;
    for (const MessageRequest& message : effects.Messages()) {
        titles.push_back(message.title);
    }
    // The set-aside notice appears once, although the list was filled on opening, after the add,
    // after the delete and on opening again. The other title is the delete's own question.
    EXPECT_EQ(titles, (std::vector<std::string>{"Players Set Aside", "Delete Player?"}));

    testing::WriteBytes(folder / "players.dat",
                        testing::ReadBytes(folder / "players.dat") + "damaged\r\n");
    list.reset();
    list = OpenList();
    ASSERT_EQ(effects.Messages().size(), 3u);
    EXPECT_NE(effects.Messages()[2].text.find("Lines set aside: 5\rLine numbers: 1, 3, 4, 6, 8\r"),
              std::string::npos)
        << effects.Messages()[2].text;
}

// A roster of nothing but damaged lines is no first start: no name box opens
// by itself, and a player added joins the lines kept as they were.
TEST_F(PlayerWindowsTest, ARosterOfOnlyDamagedLinesOpensNoNameBoxAndKeepsThem) {
    const std::string damaged = "4F 1 2 3\r\nnot a record\r\n";
    testing::WriteBytes(folder / "players.dat", damaged);
    auto list = OpenList();
    EXPECT_EQ(nameRequests, 0);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "Players Set Aside");
    EXPECT_TRUE(Rows(*list).isEmpty());
    nextName = "Ann";
    list->AddPlayer();
    ASSERT_EQ(Rows(*list).size(), 1);
    // The file must still begin with the damaged bytes, so the new player's record can only have
    // been put after them.
    EXPECT_EQ(testing::ReadBytes(folder / "players.dat").substr(0, damaged.size()), damaged);
    // The add fills the list again, yet the notice is not given a second time.
    EXPECT_EQ(effects.Messages().size(), 1u);
}

TEST_F(DamagedRosterListTest, EveryColumnStaysUnderItsHeading) {
    auto list = OpenList();
    // The window is shown so that its layout is settled before positions are measured and the rows
    // are grabbed.
    list->show();
    QListWidget& names = *List(*list);
    const QImage shot = names.viewport()->grab().toImage();
    // Positions are in logical pixels but the image is in device pixels; each point is multiplied
    // by this ratio before its colour is read.
    const qreal ratio = shot.devicePixelRatio();
    const int character = QFontMetrics(names.font()).horizontalAdvance(' ');
    // Turns the heading's position in the window into one inside the list's viewport by taking off
    // the list's own offset and its frame. The strip examined is one character wide and ends here:
    // with a character of 8 and a left edge of 200, x runs from 193 to 198.
    const int bankrollLeft =
        list->findChild<QLabel*>("Label3")->x() - names.x() - names.frameWidth();
    for (int row = 0; row < names.count(); ++row) {
        const QRect area = names.visualItemRect(names.item(row));
        // Between the end of the name column and the bankroll's heading nothing is drawn.
        for (int x = bankrollLeft - character + 1; x < bankrollLeft - 1; ++x) {
            for (int y = area.top() + 1; y < area.bottom(); ++y) {
                const QColor pixel = shot.pixelColor(QPoint(x, y) * ratio);
                // The widest name reaches furthest to the right, so a name column drawn too wide
                // would leave its colour in this strip.
                ASSERT_EQ(pixel, names.palette().color(QPalette::Base))
                    << "row " << row << " spills over at x " << x;
            }
        }
    }
    // Row 2 is the widest name. Its stored entry is laid out again the way the delegate does it,
    // giving the name, bankroll and average in that order, and each text must fit the width of its
    // own cell.
    const std::string entry = names.item(2)->data(Qt::UserRole).toByteArray().toStdString();
    const auto cells = PlayerEntryDelegate::LayOut(entry, QFontMetrics(names.font()),
                                                   names.visualItemRect(names.item(2)));
    EXPECT_EQ(cells[1].text, "$250");
    EXPECT_EQ(cells[2].text, "$0");
    for (const auto& cell : cells) {
        EXPECT_LE(QFontMetrics(names.font()).horizontalAdvance(cell.text), cell.area.width());
    }
}

// A data folder that takes no writes: something is in the way of the roster's
// temporary file, as a read-only or full folder would stop it.
class UnwritableDataFolderTest : public PlayerWindowsTest {
  protected:
    // Puts a folder where the temporary file data.tmp would go. A folder cannot be opened as a
    // file, and with something inside it a plain remove fails too. Players the test needs must be
    // added before this call.
    void BlockWrites() { std::filesystem::create_directories(folder / "data.tmp" / "blocker"); }
};

TEST_F(UnwritableDataFolderTest, AFirstPlayerThatCannotBeAddedIsToldAndTheListComesBack) {
    BlockWrites();
    // Gives a name four times and a cancel from the fifth request on. Should the window keep
    // asking after a failed add, the test would end with a wrong count instead of looping for
    // ever.
    hooks.askForNewName = [this] {
        return ++nameRequests < 5 ? std::string("Ann") : std::string();
    };
    // Built directly, since OpenList would put its own askForNewName in place of the one above.
    auto list = std::make_unique<frmPlayerList>(context, hooks, false);
    EXPECT_EQ(nameRequests, 1) << "no second box opens by itself";
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text,
              "The new player Ann could not be added.\r\rZandrel cannot keep its data in the "
              "folder\r\r" +
                  folder.slashed() + "\r\rReason: Is a directory (data.tmp).");
    EXPECT_EQ(effects.Messages()[0].title, "Player Not Added");
    EXPECT_EQ(effects.Messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(Rows(*list).isEmpty());
    EXPECT_EQ(player.gblPlayerName, "");
}

TEST_F(UnwritableDataFolderTest, AddAndDeleteSayTheyFailedAndLeaveTheMoneysWarningToBeGiven) {
    AddToRoster("Ann", 1000);
    // Ann is saved before the folder is blocked, so there is someone to delete while the add and
    // the delete both fail.
    BlockWrites();
    StorageProblemReporter shared(effects);
    context.storage = &shared;
    auto list = OpenList();
    nextName = "Bob";
    list->AddPlayer();
    Highlight(*list, "Ann");
    effects.AnswerNext(MessageAnswer::Yes);
    list->DeletePlayer();

    const auto messages = effects.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].title, "Player Not Added");
    EXPECT_EQ(messages[1].title, "Delete Player?");
    EXPECT_EQ(messages[2].title, "Player Not Deleted");
    // Only the first line is compared; the text after the first \r gives the folder and the
    // reason.
    EXPECT_EQ(messages[2].text.substr(0, messages[2].text.find('\r')),
              "The player Ann could not be deleted.");
    // The failed add and delete must not use up the reporter's warning about player records. Had
    // they marked it as told, the failed save further down would lose a bankroll without a word.
    EXPECT_FALSE(shared.told(StoredData::PlayerRecord));
    PlayerRecord ann;
    // Ann can still be loaded, which shows that the failed delete left her in the file.
    ASSERT_TRUE(roster.LoadPlayer("Ann", ann));
    EXPECT_FALSE(SavePlayerThrough(&shared, roster, ann));
    ASSERT_EQ(effects.Messages().size(), 4u) << "a lost bankroll is told, whatever came before";
    EXPECT_EQ(effects.Messages()[3].title, "Game Data Not Saved");
    ASSERT_EQ(Rows(*list).size(), 1);
    EXPECT_TRUE(Rows(*list)[0].startsWith("Ann "));
}

// A roster too large to be a roster (or otherwise unreadable) is not a new
// installation: the player hears why no one is listed, no name box opens as if
// for a first player, and the file is never written over, not even by an add.
TEST_F(UnwritableDataFolderTest, ARosterThatCannotBeReadIsToldAndLeftAsItIs) {
    // One byte over the limit is enough to be refused. BlockWrites is not called here, so the
    // failed add below comes from the unreadable roster and not from a blocked folder.
    const std::string tooLarge(kMaxDataFileBytes + 1, 'A');
    testing::WriteBytes(folder / "players.dat", tooLarge);
    auto list = OpenList();
    EXPECT_EQ(nameRequests, 0);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "Players Not Read");
    EXPECT_EQ(effects.Messages()[0].text,
              "The players file could not be read, so no player is listed.\r\r" +
                  (folder / "players.dat").string() +
                  "\r\rReason: File larger than the game ever writes.\r\rThe file is left "
                  "exactly as it is: the game does not write over it. Move it away or mend it, "
                  "then start the game again to see its players.");
    EXPECT_TRUE(Rows(*list).isEmpty());

    nextName = "Ann";
    list->AddPlayer();
    ASSERT_EQ(effects.Messages().size(), 2u);
    EXPECT_EQ(effects.Messages()[1].title, "Player Not Added");
    std::string kept;
    {
        // Read in binary mode so that no byte is translated, and in its own block so that the file
        // is closed again before the comparison.
        std::ifstream in(folder / "players.dat", std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(kept, tooLarge);
    EXPECT_EQ(player.gblPlayerName, "");
}

// The box is built with the fixture, before the test body runs. Players added and settings changed
// in a test therefore come after its construction, and the box has to look at them when it is
// answered.
class AddPlayerDialogTest : public PlayerWindowsTest {
  protected:
    QLineEdit* NameBox() { return dialog.findChild<QLineEdit*>("txtPlayerName"); }
    // Index 0 is OK and index 1 is Cancel.
    void Press(int index) {
        dialog.findChild<Button3D*>(QString("btnOkCancel(%1)").arg(index))->click();
    }
    frmAddPlayer dialog{context};
};

TEST_F(AddPlayerDialogTest, TheBoxSaysWhatItAsksForAndShowsItsPicture) {
    auto* prompt = dialog.findChild<QLabel*>("lblPrompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "Type the new player's name:");
    // Being the label's buddy ties the prompt to the name box, for access keys and for screen
    // readers.
    EXPECT_EQ(prompt->buddy(), NameBox());
    EXPECT_TRUE(dialog.rect().contains(prompt->geometry()));
    EXPECT_LT(prompt->geometry().bottom(), NameBox()->y());
    ExpectDrawnPicture(dialog, "Image1");
    const QRect picture = dialog.findChild<QLabel*>("Image1")->geometry();
    EXPECT_LT(picture.right(), NameBox()->x()) << "at the top left, clear of the name box";
    EXPECT_LT(picture.top(), NameBox()->y());
    EXPECT_TRUE(dialog.rect().contains(picture));
}

TEST_F(AddPlayerDialogTest, ExactDuplicateIsRefusedWithTheTextSelected) {
    AddToRoster("Ann", 1000);
    QTest::keyClicks(NameBox(), "Ann");
    Press(0);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, "A player by the name of  Ann already exists.");
    EXPECT_EQ(effects.Messages()[0].title, "Player Name Already Exists");
    EXPECT_EQ(effects.Messages()[0].icon, MessageIcon::Critical);
    // The refused name stays in the box, selected, so that the next key typed replaces it.
    EXPECT_EQ(NameBox()->selectedText(), "Ann");
    EXPECT_EQ(dialog.gblPlayerName(), "");
    // Zero is both QDialog's starting result and the value of Rejected, so this says that the box
    // was not accepted; the selected text above shows that it still waits for a name.
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(AddPlayerDialogTest, ANameInAnotherCaseIsANewPlayerAndEnterActsAsOk) {
    AddToRoster("Ann", 1000);
    // Blanks around the name are cut off, giving "ann". The check for duplicates minds case, so
    // this is not the Ann already in the roster.
    QTest::keyClicks(NameBox(), "  ann ");
    QTest::keyClick(NameBox(), Qt::Key_Return);
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_EQ(dialog.gblPlayerName(), "ann");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(PlainSounds(), std::vector<std::string>{"message2.wav"});
}

TEST_F(AddPlayerDialogTest, ANameOfBlanksIsACancel) {
    // Once the blanks are cut off nothing is left, and OK with an empty name ends the box as
    // Cancel would.
    QTest::keyClicks(NameBox(), "     ");
    Press(0);
    EXPECT_EQ(dialog.gblPlayerName(), "");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(AddPlayerDialogTest, CancelWithSoundOffLeavesSilently) {
    // Set after the box was built and still obeyed, as sound is decided from the current player at
    // the time of the answer.
    player.gblSoundOn = false;
    QTest::keyClicks(NameBox(), "Bob");
    Press(1);
    EXPECT_EQ(dialog.gblPlayerName(), "");
    EXPECT_TRUE(PlainSounds().empty());
}

TEST_F(AddPlayerDialogTest, TheNameBoxTakesOnlyWhatTheFilesCanHold) {
    // Put in one at a time, so that a character turned away does not take its neighbours with it.
    // A, B, the euro sign and U+00FF stay; the tab, U+4E2D, U+007F and U+0081 do not.
    for (const char* typed : {"A", "\t", "B", "\u4E2D", "\u20AC", "\x7F", "\u00FF", "\u0081"}) {
        NameBox()->insert(QString::fromUtf8(typed));
    }
    EXPECT_EQ(NameBox()->text(), QString::fromUtf8("AB\u20AC\u00FF"));
    NameBox()->clear();
    // Of 30 letters typed the first 23 are kept, and the name handed back has that same length.
    QTest::keyClicks(NameBox(), QString(30, 'x'));
    EXPECT_EQ(NameBox()->text().size(), 23);
    Press(0);
    EXPECT_EQ(dialog.gblPlayerName(), std::string(23, 'x'));
}

// What the box turns away is named, so a key that did nothing is explained.
TEST_F(AddPlayerDialogTest, CharactersTheFilesCannotHoldAreNamedWhenTurnedAway) {
    auto* refused = dialog.findChild<QLabel*>("lblRefused");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->text(), "");
    NameBox()->insert(QString::fromUtf8("Jos\u00E9"));
    EXPECT_EQ(refused->text(), "") << "letters of the set are welcome";

    // Three characters are turned away but only two are named: a repeated one appears once, in the
    // order of first appearance.
    NameBox()->insert(QString::fromUtf8("\u0414\u0416\u0414"));
    EXPECT_EQ(refused->text(), QString::fromUtf8("Not allowed in a name: \u201C\u0414\u201D "
                                                 "\u201C\u0416\u201D"));
    // This character takes two UTF-16 units in a QString and must still be named as one. The note
    // also starts afresh, without the letters refused before.
    NameBox()->insert(QString::fromUtf8("\U0001F600"));
    EXPECT_EQ(refused->text(), QString::fromUtf8("Not allowed in a name: \u201C\U0001F600\u201D"));
    // A tab has nothing to show between quotation marks, so it is named by its code point instead.
    NameBox()->insert("\t");
    EXPECT_EQ(refused->text(), "Not allowed in a name: U+0009");
    EXPECT_EQ(refused->accessibleName(), refused->text());

    EXPECT_EQ(NameBox()->text(), QString::fromUtf8("Jos\u00E9"));
    EXPECT_TRUE(dialog.rect().contains(refused->geometry()));
    EXPECT_GT(refused->y(), NameBox()->geometry().bottom());
    EXPECT_LT(refused->geometry().bottom(), dialog.findChild<Button3D*>("btnOkCancel(0)")->y());
}

TEST_F(AddPlayerDialogTest, ANonAsciiNameIsReturnedInTheSingleByteSet) {
    // The box holds Unicode, but the name comes back with one byte per character: U+00EB as 0xEB
    // and the euro sign as 0x80. The blank inside the name is kept.
    NameBox()->insert(QString::fromUtf8("Zo\u00EB \u20AC"));
    Press(0);
    EXPECT_EQ(dialog.gblPlayerName(), "Zo\xEB \x80");
}

// Runs `act` once, from inside the first movement that takes `window` off the place
// and size it has now: in the middle of a slide, a growth or a shrink.
class WhileItMoves : public QObject {
  public:
    // The resting place is read here, so the object has to be made after the window is positioned
    // and just before the movement to be caught. Qt drops the event filter when this object is
    // destroyed, so a narrow scope limits it to one movement.
    WhileItMoves(QWidget& window, std::function<void()> act)
        : window_(window), resting_(window.geometry()), act_(std::move(act)) {
        window_.installEventFilter(this);
    }

    bool acted() const { return acted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        // Events that find the window still at its resting geometry do not count as being under
        // way. The flag is set before act_ runs, because the action may itself move or resize the
        // window and would otherwise start again from within.
        if (watched == &window_ && moved && !acted_ && window_.geometry() != resting_) {
            acted_ = true;
            act_();
        }
        // The event is only watched, never swallowed, so the window's movement goes on as usual.
        return false;
    }

  private:
    QWidget& window_;
    QRect resting_;
    std::function<void()> act_;
    bool acted_ = false;
};

// How the list is left once it has come in.
enum class ListLeaving { ByChoosingAPlayer, ByClosingDuringAGame };

class PlayerListMovingTest : public PlayerWindowsTest,
                             public ::testing::WithParamInterface<ListLeaving> {
  protected:
    // Everything a player can ask of the list: each menu command, Close Window and Enter.
    void GiveEveryCommand(frmPlayerList& list) {
        for (QAction* action : list.findChildren<QAction*>()) {
            // Actions without an object name and those that merely open a submenu are left out;
            // triggering the rest stands for picking each command from the menu.
            if (!action->objectName().isEmpty() && action->menu() == nullptr) {
                action->trigger();
            }
        }
        list.findChild<Button3D*>("btnClose")->click();
        QTest::keyClick(List(list), Qt::Key_Return);
    }

    // Counts the calls of all the hooks that would open something else over the list: top ten,
    // updates, quick start, about and help.
    int shownOverTheList = 0;
};

TEST_P(PlayerListMovingTest, CommandsGivenWhileTheListSlidesChangeNothing) {
    AddToRoster("Ann", 1000);
    AddToRoster("Bob", 4200);
    const bool duringAGame = GetParam() == ListLeaving::ByClosingDuringAGame;
    if (duringAGame) {
        ASSERT_TRUE(roster.LoadPlayer("Ann", player));
    }
    hooks.showTopTen = [this] { ++shownOverTheList; };
    hooks.checkForUpdates = [this] { ++shownOverTheList; };
    hooks.showQuickStart = hooks.showAbout =
        hooks.showHelpContents = [this](QWidget&) { ++shownOverTheList; };
    auto list = OpenList(duringAGame);
    list->ShowCloseButton();
    // Bob is highlighted so that Enter during the slide would have a real player to choose if it
    // were obeyed.
    Highlight(*list, "Bob");

    {
        // Gives the commands from inside the slide. The movement runs within show and Activate, so
        // acted can be checked right after them; without that check, a list that did not move at
        // all would pass.
        WhileItMoves slidingIn(*list, [&] { GiveEveryCommand(*list); });
        list->show();
        list->Activate();
        ASSERT_TRUE(slidingIn.acted());
    }
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->result(), 0);
    EXPECT_TRUE(PlainSounds().empty());
    EXPECT_TRUE(effects.Messages().empty());
    // None of the counters can go below zero, so a sum of zero means that each of them is zero.
    EXPECT_EQ(nameRequests + exits + shownOverTheList, 0);
    EXPECT_EQ(player.gblPlayerName, duringAGame ? "Ann" : "");
    ASSERT_EQ(Rows(*list).size(), 2);

    // Forgets the sounds of coming in, so that what is compared below belongs to the leaving
    // alone.
    effects.Clear();
    {
        // A second watcher is needed because the place to compare with is now where the list came
        // to rest.
        WhileItMoves slidingOut(*list, [&] { GiveEveryCommand(*list); });
        if (duringAGame) {
            list->CloseWindow();
        } else {
            list->ChoosePlayer();
        }
        ASSERT_TRUE(slidingOut.acted());
    }
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->result(), QDialog::Accepted);
    // A command obeyed during the slide out could start the leaving again, which would show here
    // as a second transition.
    EXPECT_EQ(effects.TransitionsOf("message2.wav"), 1) << "the list left once";
    const std::vector<std::string> leaving =
        duringAGame ? std::vector<std::string>{"message2.wav"}
                    : std::vector<std::string>{"bgclick.wav", "message2.wav"};
    EXPECT_EQ(PlainSounds(), leaving);
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_EQ(nameRequests + exits + shownOverTheList, 0);
    // The choice made before the slide stands: Bob when a player was chosen, Ann still when the
    // list was closed during a game.
    EXPECT_EQ(player.gblPlayerName, duringAGame ? "Ann" : "Bob");
    EXPECT_EQ(Rows(*list).size(), 2);
}

// Runs the test once for each way of leaving.
INSTANTIATE_TEST_SUITE_P(Leaving, PlayerListMovingTest,
                         ::testing::Values(ListLeaving::ByChoosingAPlayer,
                                           ListLeaving::ByClosingDuringAGame));

TEST_F(AddPlayerDialogTest, AnswersGivenWhileTheBoxGrowsOrShrinksChangeNothing) {
    // OK, Cancel, Enter and Escape one after another, so that accepting and rejecting are both
    // tried in the middle of the movement.
    auto answerEveryWay = [this] {
        Press(0);
        Press(1);
        QTest::keyClick(NameBox(), Qt::Key_Return);
        QTest::keyClick(NameBox(), Qt::Key_Escape);
    };
    // Typed before the box is shown, so that an OK obeyed during the growth would have a valid
    // name to accept.
    QTest::keyClicks(NameBox(), "Ann");
    {
        WhileItMoves growing(dialog, answerEveryWay);
        dialog.show();
        ASSERT_TRUE(growing.acted());
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(PlainSounds().empty());

    {
        // This time the first answer is a real OK. The Cancel and Escape that follow while the box
        // shrinks must not turn it into a rejection or clear the name, and the closing sound is
        // heard once.
        WhileItMoves shrinking(dialog, answerEveryWay);
        Press(0);
        ASSERT_TRUE(shrinking.acted());
    }
    EXPECT_EQ(dialog.gblPlayerName(), "Ann");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(PlainSounds(), std::vector<std::string>{"message2.wav"});
}

TEST_F(PlayerWindowsTest, EveryButtonAndPanelHasAnAccessibleName) {
    AddToRoster("Ann", 1000);
    auto list = OpenList(true);
    // The close button is brought out first, so that it is looked at in the state a player meets
    // during a game.
    list->ShowCloseButton();
    EXPECT_EQ(testing::ControlsWithoutAccessibleName(*list), std::vector<std::string>{});
}

TEST_F(AddPlayerDialogTest, EveryButtonAndPanelHasAnAccessibleName) {
    EXPECT_EQ(testing::ControlsWithoutAccessibleName(dialog), std::vector<std::string>{});
}

// Run by the ratio-two pass of the window tests (QT_SCALE_FACTOR=2).
TEST_F(PlayerWindowsTest, BothWindowsAreDrawnAtTheScreensDensityAtPixelRatioTwo) {
    // The scale factor is read when the application starts and cannot be changed from within a
    // test, so at other ratios the test is skipped and not failed.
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
