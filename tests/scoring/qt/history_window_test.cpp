/*
 * Opens a player's history window on made-up game records and checks its two tables, its chart,
 * its accessibility data and the ways to pick a deal to play again. Short ShownGame rows are
 * turned into full records by GamesOfBo, and Open builds and shows a window over them. The tests
 * then find the controls by object name and compare them with values worked out from the same
 * rows. Replay tests also read the dialog's result and chosenDeal, which together tell a pick from
 * a plain closing.
 */
#include "scoring/qt/history_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "common/money.h"

namespace zandrel {
namespace {

// A player's games, oldest first: won with a final score, or lost.
struct ShownGame {
    DealNumber deal;
    // Empty means a lost game; GamesOfBo derives the won flag from this alone.
    std::optional<std::int32_t> finalScore;
    std::int32_t bankrollAfter;
};

// Games are numbered from 1 and each is 900 later than the one before, so number and time both
// follow the order of the list.
std::vector<GameRecord> GamesOfBo(const std::vector<ShownGame>& shown) {
    std::vector<GameRecord> games;
    std::int32_t number = 0;
    for (const ShownGame& game : shown) {
        GameRecord record;
        record.player = "Bo";
        record.gameNumber = ++number;
        record.playedAt = 1'767'225'600 + number * 900;
        record.dealNumber = game.deal;
        record.won = game.finalScore.has_value();
        record.finalScore = game.finalScore;
        record.bankrollAfter = game.bankrollAfter;
        record.elapsedSeconds = 125;
        record.hintsUsed = number % 3;
        games.push_back(record);
    }
    return games;
}

// Each bankroll is the one before plus the final score, if there is one, less 1000: after the
// third game 13000 + 4000 - 1000 = 16000. The only loss is the second game, which leaves a current
// streak of three.
const std::vector<ShownGame> kFiveGames = {{101, 5000, 14000},
                                           {202, std::nullopt, 13000},
                                           {303, 4000, 16000},
                                           {404, 7000, 22000},
                                           {505, 3000, 24000}};

// Expected amounts go through FormatMoney, so these tests check which amount stands where and not
// how money is written.
QString Money(long long amount) {
    return QString::fromStdString(FormatMoney(amount));
}

class HistoryWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<HistoryWindow> Open(const std::vector<ShownGame>& games) {
        auto window = std::make_unique<HistoryWindow>(nullptr, "Bo", GamesOfBo(games));
        window->show();
        // Mouse clicks, focus and visibility need a window that is really on the screen, so wait
        // for that before a test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    // The name must be that of a table in the window, as the result of the search is dereferenced
    // at once.
    static QTableWidget& Table(HistoryWindow& window, const char* name) {
        return *window.findChild<QTableWidget*>(name);
    }
    // The figures' column of values, top to bottom.
    static std::vector<QString> Values(HistoryWindow& window) {
        QTableWidget& figures = Table(window, "tblFigures");
        std::vector<QString> values;
        for (int row = 0; row < figures.rowCount(); ++row) {
            values.push_back(figures.item(row, 1)->text());
        }
        return values;
    }
};

TEST_F(HistoryWindowTest, ShowsTheFiguresOfTheGamesInItsTable) {
    auto window = Open(kFiveGames);
    EXPECT_EQ(window->windowTitle(), "History of Bo");
    // Worked out from kFiveGames: 4 wins in 5 games are 80%, the last three games make the current
    // streak, and the best score is 7000. The four scores add up to 19000, which gives 19000 / 4 =
    // 4750 on average. The fees are 5 times 1000, the lost game's included.
    EXPECT_EQ(Values(*window), (std::vector<QString>{"5", "4", "80%", "3", "3", Money(7000),
                                                     Money(4750), Money(19000), Money(5000)}));
    QTableWidget& figures = Table(*window, "tblFigures");
    EXPECT_EQ(figures.item(0, 0)->text(), "Games played");
    EXPECT_EQ(figures.item(3, 0)->text(), "Current winning streak");
    EXPECT_EQ(figures.item(8, 0)->text(), "Total paid in entry fees");
}

TEST_F(HistoryWindowTest, AHistoryWithoutGamesSaysSo) {
    auto window = Open({});
    // Counts and sums are zero, but the rate, the best score and the average read "none", since
    // without games there is nothing to take them from.
    EXPECT_EQ(Values(*window), (std::vector<QString>{"0", "0", "none", "0", "0", "none", "none",
                                                     Money(0), Money(0)}));
    auto* chart = window->findChild<QChartView*>("chtBankroll");
    EXPECT_EQ(chart->chart()->title(), "No game finished yet");
    EXPECT_EQ(chart->accessibleDescription(),
              "No game has been finished yet, so there is no bankroll to draw.");
    EXPECT_FALSE(window->findChild<QAbstractButton*>("btnPlayDeal")->isEnabled());
}

TEST_F(HistoryWindowTest, TheFiguresAreATableWithHeadersForAssistiveTechnology) {
    auto window = Open(kFiveGames);
    // Asks through Qt's accessibility interface, so the test sees what a screen reader would be
    // told and not what is painted.
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(&Table(*window, "tblFigures"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Figures of your games");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 9);
    EXPECT_EQ(cells->columnCount(), 2);
    QAccessibleInterface* rate = cells->cellAt(2, 1);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->text(QAccessible::Name), "80%");
    // The header cells must be read before the loop below, which deletes them.
    const QList<QAccessibleInterface*> headers = rate->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->text(QAccessible::Name), "Value");
    // Qt makes a header cell anew for each such question and keeps it nowhere: given to
    // Qt's register of interfaces, it is deleted as the others are.
    for (QAccessibleInterface* header : headers) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    }
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), "Win rate");
}

TEST_F(HistoryWindowTest, TheChartDrawsTheBankrollAfterEachGameAndSaysItInWords) {
    auto window = Open(kFiveGames);
    auto* chart = window->findChild<QChartView*>("chtBankroll");
    // Has to hold before the first series is taken by index on the next line.
    ASSERT_EQ(chart->chart()->series().size(), 1);
    auto* line = qobject_cast<QLineSeries*>(chart->chart()->series()[0]);
    ASSERT_NE(line, nullptr);
    const QList<QPointF> points = line->points();
    // The x value is the game's number, counted from 1, and y is the bankroll after it.
    EXPECT_EQ(points, (QList<QPointF>{{1, 14000}, {2, 13000}, {3, 16000}, {4, 22000}, {5, 24000}}));
    EXPECT_EQ(chart->accessibleName(), "Chart of your bankroll after each game");
    EXPECT_EQ(chart->accessibleDescription(),
              "Over 5 games the bankroll went from " + Money(14000) + " after the first to " +
                  Money(24000) + " after the last. It was highest at " + Money(24000) +
                  ", after game 5, and lowest at " + Money(13000) + ", after game 2.");
}

TEST_F(HistoryWindowTest, TheChartOfASingleGameSaysWhereTheBankrollStood) {
    // The description is made by a static method from the bankrolls alone, so no window is opened
    // here.
    EXPECT_EQ(HistoryWindow::DescribeBankrollCourse({11000}),
              "One game has been finished so far; the bankroll after it was " + Money(11000) + ".");
    // On a tie the earliest game is named, for the highest and the lowest alike: both are game 1
    // here.
    EXPECT_EQ(HistoryWindow::DescribeBankrollCourse({9000, 9000}),
              "Over 2 games the bankroll went from " + Money(9000) + " after the first to " +
                  Money(9000) + " after the last. It was highest at " + Money(9000) +
                  ", after game 1, and lowest at " + Money(9000) + ", after game 1.");
}

TEST_F(HistoryWindowTest, ListsTheGamesTheLatestFirst) {
    auto window = Open(kFiveGames);
    QTableWidget& games = Table(*window, "tblGames");
    ASSERT_EQ(games.rowCount(), 5);
    std::vector<QString> deals;
    std::vector<QString> results;
    for (int row = 0; row < games.rowCount(); ++row) {
        deals.push_back(games.item(row, 1)->text());
        results.push_back(games.item(row, 2)->text());
    }
    // Row r shows game 5 - r, so the records, given oldest first, come out reversed.
    EXPECT_EQ(deals, (std::vector<QString>{"505", "404", "303", "202", "101"}));
    EXPECT_EQ(results, (std::vector<QString>{"Won", "Won", "Won", "Lost", "Won"}));
    // Row 3 is the second game, deal 202, which was lost and so has no score to show.
    EXPECT_EQ(games.item(3, 3)->text(), "none");
    EXPECT_EQ(games.item(0, 4)->text(), Money(24000));
    // Every record has 125 seconds, which is 2 minutes and 5 seconds; the seconds are padded to
    // two digits.
    EXPECT_EQ(games.item(0, 5)->text(), "2:05");
    EXPECT_EQ(games.horizontalHeaderItem(1)->text(), "Deal");
}

// How the player asks for a game's deal again.
struct ReplayCase {
    // Also serves as the test's name, so it may hold only letters, digits and underscores and must
    // be unique.
    const char* what;
    std::function<void(HistoryWindow&, QTableWidget&)> ask;
};

// Lets gtest print a failing case by its name; it is found through the namespace of ReplayCase.
void PrintTo(const ReplayCase& c, std::ostream* out) {
    *out << c.what;
}

class HistoryReplayTest : public HistoryWindowTest,
                          public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(HistoryReplayTest, PicksTheDealOfTheGameAndCloses) {
    auto window = Open(kFiveGames);
    QTableWidget& games = Table(*window, "tblGames");
    // Each way aims at row 2. With the latest game on top that is the third of five, deal 303, so
    // all of them share the checks below.
    GetParam().ask(*window, games);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(window->chosenDeal(), DealNumber{303});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HistoryReplayTest,
    ::testing::Values(ReplayCase{"ClickOnTheDealNumber",
                                 [](HistoryWindow&, QTableWidget& games) {
                                     // The item's rectangle is in coordinates of the viewport, so
                                     // the click must be sent to the viewport and not to the
                                     // table.
                                     const QRect cell = games.visualItemRect(games.item(2, 1));
                                     QTest::mouseClick(games.viewport(), Qt::LeftButton, {},
                                                       cell.center());
                                 }},
                      ReplayCase{"EnterOnTheGame",
                                 [](HistoryWindow&, QTableWidget& games) {
                                     games.setFocus();
                                     // The current cell is in column 0, not in the deal's column:
                                     // Enter goes by the row.
                                     games.setCurrentCell(2, 0);
                                     QTest::keyClick(&games, Qt::Key_Return);
                                 }},
                      ReplayCase{"TheButtonForTheChosenGame",
                                 [](HistoryWindow& window, QTableWidget& games) {
                                     // A cell has to be current before the button is used, since
                                     // the button acts on the chosen game. Column 3 shows again
                                     // that only the row counts.
                                     games.setCurrentCell(2, 3);
                                     auto* button =
                                         window.findChild<QAbstractButton*>("btnPlayDeal");
                                     ASSERT_TRUE(button->isEnabled());
                                     button->click();
                                 }}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.what; });

TEST_F(HistoryWindowTest, AClickBesideTheDealNumberPicksNoDeal) {
    auto window = Open(kFiveGames);
    QTableWidget& games = Table(*window, "tblGames");
    // The same row as in the replay tests but the column of results: only the deal number itself
    // reacts to a click.
    QTest::mouseClick(games.viewport(), Qt::LeftButton, {},
                      games.visualItemRect(games.item(2, 2)).center());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->chosenDeal(), std::nullopt);
}

TEST_F(HistoryWindowTest, EscapeClosesItWithoutADeal) {
    auto window = Open(kFiveGames);
    // focusWidget() is null when no window of the application has the focus, and the key then goes
    // to the window itself.
    QTest::keyClick(
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get(),
        Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(window->chosenDeal(), std::nullopt);
}

// Follows Qt's focus chain instead of sending Tab keys. It checks that the controls are reached,
// not in what order.
TEST_F(HistoryWindowTest, TabReachesTheGamesTheChartAndTheButtons) {
    auto window = Open(kFiveGames);
    std::vector<QString> reached;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QWidget* at = first;
    do {
        reached.push_back(at->objectName());
        at = at->nextInFocusChain();
        // Pass over what Tab would pass over: widgets that do not take focus by Tab, are hidden or
        // are disabled.
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled()) {
            at = at->nextInFocusChain();
        }
    } while (at != first && reached.size() < 20);
    // The limit of 20 names ends the walk even if it never comes back to the widget it started
    // from.
    EXPECT_NE(std::find(reached.begin(), reached.end(), "tblGames"), reached.end());
    EXPECT_NE(std::find(reached.begin(), reached.end(), "tblFigures"), reached.end());
    EXPECT_NE(std::find(reached.begin(), reached.end(), "chtBankroll"), reached.end());
    EXPECT_NE(std::find(reached.begin(), reached.end(), "btnClose"), reached.end());
}

}  // namespace
}  // namespace zandrel
