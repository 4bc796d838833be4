#include "app/main_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "board/qt/board_surface.h"
#include "players/live_status_setting.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "support/board_text.h"

namespace zandrel::testing {

void MainWindowTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    // Whether the deal can still be won is told, and shown in the status bar, when a search
    // in the background ends, at no moment a test can wait for: off unless a test turns it on.
    ASSERT_TRUE(static_cast<bool>(SaveLiveStatusSetting(folder.path().toStdString(), false)));
    window = std::make_unique<MainWindow>(
        MainWindowServices{effects, random, folder.path() + "/", folder.path() + "/",
                           [this] { ++programEnds; }, desktop, folder.path() + "/zandrel"});
}

void MainWindowTest::TearDown() {
    // Destroying a timer stops it, so a press whose window never came is dropped while the fixture
    // it captured still exists.
    polls_.clear();
}

void MainWindowTest::LoadWithSound(bool soundOn) {
    LoadWithPreferences(soundOn, false, true);
}

void MainWindowTest::LoadWithPreferences(bool soundOn, bool showInstructions, bool handPopups) {
    WriteRosterOfOne(soundOn, showInstructions, handPopups);

    // The title comes in and goes by itself; the player list comes in after it.
    WhenModalShows(
        [this](QWidget& list) {
            // The cast is sound only because two arrivals are awaited: the title is the first and
            // the player list the second.
            list.findChild<QListWidget*>("lstNames")->setCurrentRow(0);
            static_cast<frmPlayerList&>(list).ChoosePlayer();
            // Cleared after the choice, so the recorded script opens with the deal and holds
            // nothing of the title or the list.
            effects.Clear();
        },
        2);
    ASSERT_TRUE(window->Load());
    ASSERT_EQ(window->player().gblPlayerName, kPlayerName);
}

void MainWindowTest::WriteRosterOfOne(bool soundOn, bool showInstructions, bool handPopups) {
    // A generator of its own keeps the roster from drawing on the window's shuffle sequence.
    SeededRandom cipherRandom(3);
    PlayersFile roster((folder.path() + "/players.dat").toStdString(), cipherRandom);
    PlayerRecord tester;
    ASSERT_TRUE(roster.AppendNewPlayer(kPlayerName, tester));
    tester.gblSoundOn = soundOn;
    tester.gblShowInstructions = showInstructions;
    tester.gblHandPopups = handPopups;
    ASSERT_TRUE(roster.SavePlayerRecord(tester));
}

void MainWindowTest::InstallHelp() {
    const QString from = QCoreApplication::applicationDirPath() + "/help";
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The part cut off keeps its leading slash: "/b/help/img/a.png" with a source of "/b/help"
        // leaves "/img/a.png".
        const QString to = folder.path() + "/help" + file.mid(from.size());
        // QFile::copy neither creates folders nor overwrites, so the folder must exist first and a
        // second install into the same place fails.
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
    }
}

void MainWindowTest::LoadBoard(std::string_view rows, bool soundOn) {
    LoadWithSound(soundOn);
    LayBoard(rows);
    effects.Clear();
}

void MainWindowTest::LayBoard(std::string_view rows) {
    Board& board = window->board();
    Board laid = BoardFromText(rows);
    // The final assignment replaces the whole board, so the window's geometry is carried over
    // first, before any cell position is asked for.
    laid.gblBoardLeft = board.gblBoardLeft;
    laid.gblBoardTop = board.gblBoardTop;
    laid.gblRowOffset = board.gblRowOffset;
    laid.gblClientWidth = board.gblClientWidth;
    laid.gblClientHeight = board.gblClientHeight;
    laid.cards.SetOffSet(board.gblRowOffset);
    for (int c = 1; c <= laid.gblNumCols; ++c) {
        for (int r = 1; r <= laid.gblNumRows; ++r) {
            const CardId k = laid.BoardGrid[c][r];
            if (k != kNoCard) {
                laid.cards.ReturnDrag(k, laid.CellX(c), laid.CellY(r));
            }
        }
    }
    // Assigned in place, so references a test already holds to the window's board see the new
    // cards.
    board = laid;
    window->table().RepaintWholeWindow();
}

QPoint MainWindowTest::PointOn(CardId card) const {
    const Board& board = window->board();
    return {board.cards.GetCardX(card) + 35, board.cards.GetCardY(card) + 8};
}

void MainWindowTest::LeftClick(CardId card) {
    LeftClickAt(PointOn(card));
}

void MainWindowTest::LeftClickAt(QPoint point) {
    BoardSurface& surface = window->surface();
    QTest::mouseClick(&surface, Qt::LeftButton, Qt::NoModifier,
                      surface.transform().ToWindow(point));
}

void MainWindowTest::RightClick() {
    QTest::mouseClick(&window->surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 60));
}

namespace {
// The window an exec() is waiting on. Not the application's active modal widget:
// on the offscreen platform nothing becomes active until something has been.
QWidget* ShownModalWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The first match is taken, so this relies on one modal window showing at a time.
        if (window->isVisible() && window->windowModality() != Qt::NonModal) {
            return window;
        }
    }
    return nullptr;
}
}  // namespace

int MainWindowTest::SlidesIn() const {
    return effects.TransitionsOf("ClickBg.wav");
}

void MainWindowTest::WhenModalShows(std::function<void(QWidget&)> press, int arrivals) {
    // Every window here arrives by a movement that ends with a click; a button
    // pressed before that is ignored, as a player's would be.
    const int arrivedBefore = SlidesIn();
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [this, timer, press, arrivedBefore, arrivals] {
        QWidget* modal = ShownModalWindow();
        // With no slides before and two arrivals asked for, a count of 1 keeps waiting and 2 lets
        // the press run.
        if (modal != nullptr && SlidesIn() >= arrivedBefore + arrivals) {
            // Stopped before the press, which may open another modal window whose event loop would
            // otherwise fire this timer again.
            timer->stop();
            press(*modal);
        }
    });
    timer->start();
    polls_.push_back(std::move(poll));
}

}  // namespace zandrel::testing
