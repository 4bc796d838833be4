/*
 * Presents a player's finished games in a modal dialog, as a table of figures, a line chart of the
 * bankroll and a table of the games themselves. The constructor takes over the list of games,
 * derives the figures from it once, and the three builders then read these two members. The list
 * runs oldest first while the table of games runs latest first, so a row has to be turned into an
 * index before use. Picking a game ends in PlayDealOfRow, which stores its deal number and accepts
 * the dialog, so that the caller can read the choice afterwards.
 */
#include "scoring/qt/history_window.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "common/windows1252.h"
#include "ui/colors.h"
#include "ui/fit_to_screen.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

// The order matches the header labels in BuildGames, and the closing kGameColumns comes out as the
// number of columns, seven. A new column goes before it and needs its label at the same place in
// that list.
enum GameColumn { kDate, kDeal, kResult, kFinalScore, kBankroll, kTime, kHints, kGameColumns };

constexpr std::uint32_t kLineGreen = 0x00007A2E;

QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    // Setting the flags outright leaves out Qt::ItemIsEditable, which a new item carries by
    // default.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// An absent amount reads as a word and not as zero, which would pass for a real score.
QString MoneyOrNone(const std::optional<std::int32_t>& amount) {
    return amount ? MoneyText(*amount) : HistoryWindow::tr("none");
}

// Minutes do not roll over into hours, and the seconds are padded to two digits: 3725 seconds read
// as 62:05.
QString ClockText(std::int32_t seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Ten labelled games at most along the chart: steps of 1, 2, 5, 10, 20, 50...
int GameStep(int games) {
    // The loop needs no end condition, because the decades grow until one covers the count. For 35
    // games the steps 1 and 2 reach only 10 and 20, while 5 reaches 50, so 5 is returned; 120
    // games pass into the second decade and get 20. No games at all give 1, which keeps the tick
    // interval above zero.
    for (int decade = 1;; decade *= 10) {
        for (int step : {decade, 2 * decade, 5 * decade}) {
            if (games <= 10 * step) {
                return step;
            }
        }
    }
}

// Call this once the items are in place, since resizeColumnsToContents measures what the table
// holds at that moment. The row height follows the font, so larger text is not cut off.
void FitTable(QTableWidget& table) {
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    table.setWordWrap(false);
    table.resizeColumnsToContents();
}

}  // namespace

// games_ has to be declared before figures_ in the class: members are initialised in that order,
// and FiguresOf reads games_ after the argument has been moved into it. The parameter must not be
// used after that.
HistoryWindow::HistoryWindow(QWidget* parent, const std::string& playerName,
                             std::vector<GameRecord> games)
    : QDialog(parent), games_(std::move(games)), figures_(FiguresOf(games_)) {
    setObjectName("frmHistory");
    //: %1 is the player's name.
    setWindowTitle(tr("History of %1").arg(QString::fromStdString(Windows1252ToUtf8(playerName))));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    tblFigures = BuildFigures();
    chtBankroll = BuildChart();
    top->addWidget(tblFigures, 0, Qt::AlignTop);
    top->addWidget(chtBankroll, 1);
    layout->addLayout(top);

    auto* gamesLabel = new QLabel(tr("&Games, the latest first:"), this);
    tblGames = BuildGames();
    // The buddy makes the label's access key move the focus into the table.
    gamesLabel->setBuddy(tblGames);
    layout->addWidget(gamesLabel);
    layout->addWidget(tblGames, 1);

    auto* buttons = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects the dialog, so the button works through its own
    // clicked connection. It starts disabled and then follows the table's current row.
    btnPlayDeal = buttons->addButton(tr("&Play This Deal Again"), QDialogButtonBox::ActionRole);
    btnPlayDeal->setObjectName("btnPlayDeal");
    btnPlayDeal->setEnabled(false);
    buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole)->setObjectName("btnClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnPlayDeal, &QPushButton::clicked, this,
            [this] { PlayDealOfRow(tblGames->currentRow()); });
    layout->addWidget(buttons);

    resize(760, 640);
    if (parent != nullptr) {
        FitToScreen(*this, *parent);
    }
    tblGames->setFocus();
}

QTableWidget* HistoryWindow::BuildFigures() {
    const HistoryFigures& f = figures_;
    // Each pair becomes one row and the array's size sets the row count, so another figure needs
    // adding here alone.
    const std::pair<QString, QString> rows[] = {
        {tr("Games played"), QLocale().toString(f.gamesPlayed)},
        {tr("Games won"), QLocale().toString(f.gamesWon)},
        //: %1 is a whole number of percent.
        {tr("Win rate"), f.winRatePercent ? tr("%1%").arg(*f.winRatePercent) : tr("none")},
        {tr("Current winning streak"), QLocale().toString(f.currentStreak)},
        {tr("Longest winning streak"), QLocale().toString(f.longestStreak)},
        {tr("Best final score"), MoneyOrNone(f.bestFinalScore)},
        {tr("Average final score"), MoneyOrNone(f.averageFinalScore)},
        {tr("Total won"), MoneyText(f.totalWon)},
        {tr("Total paid in entry fees"), MoneyText(f.totalPaid)},
    };
    auto* table = new QTableWidget(static_cast<int>(std::size(rows)), 2, this);
    table->setObjectName("tblFigures");
    table->setAccessibleName(tr("Figures of your games"));
    table->setHorizontalHeaderLabels({tr("Figure"), tr("Value")});
    int row = 0;
    for (const auto& [name, value] : rows) {
        table->setItem(row, 0, ReadOnlyItem(name));
        table->setItem(row, 1, ReadOnlyItem(value, Qt::AlignRight));
        ++row;
    }
    FitTable(*table);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table gets exactly the size of its header, rows and frame, with no room counted for
    // scroll bars. The sums come after FitTable, which settles the column widths they add up.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedWidth(table->horizontalHeader()->length() + 2 * table->frameWidth());
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length() + 2 * table->frameWidth());
    return table;
}

QChartView* HistoryWindow::BuildChart() {
    auto* series = new QLineSeries;
    series->setName(tr("Bankroll after each game"));
    series->setPointsVisible(figures_.bankrollCourse.size() <= 60);
    QPen pen(BgrColor(kLineGreen));
    pen.setWidthF(2);
    series->setPen(pen);
    for (std::size_t i = 0; i < figures_.bankrollCourse.size(); ++i) {
        // Games are numbered from 1 along the axis, so the value at index 0 stands at x = 1.
        series->append(static_cast<qreal>(i + 1), figures_.bankrollCourse[i]);
    }

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    chart->setTitle(figures_.bankrollCourse.empty() ? tr("No game finished yet")
                                                    : tr("Bankroll after each game"));
    // Whole games only, the first and the last half a game in from the edges so that
    // their points show whole.
    const int count = static_cast<int>(figures_.bankrollCourse.size());
    auto* games = new QValueAxis;
    games->setTitleText(tr("Game"));
    games->setLabelFormat(QStringLiteral("%.0f"));
    // Twelve games give a range of 0.5 to 12.5; none give 0.5 to 1.5, so the axis still has a
    // width.
    games->setRange(0.5, std::max(count, 1) + 0.5);
    games->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks are counted from the anchor and not from the start of the range. From 0 in
    // steps of 2, twelve games are marked 2, 4 and so on to 12; counted from 0.5, the ticks would
    // fall between games.
    games->setTickAnchor(0);
    games->setTickInterval(GameStep(count));
    auto* money = new QValueAxis;
    money->setTitleText(tr("Bankroll in dollars"));
    money->setLabelFormat(QStringLiteral("%.0f"));
    if (count > 0) {
        const auto [low, high] =
            std::minmax_element(figures_.bankrollCourse.begin(), figures_.bankrollCourse.end());
        // A tenth of the spread is left free above and below, but at least 500, so a bankroll that
        // never changed still gets an axis with some height. From 2000 to 12000 the margin is 1000
        // and the range 1000 to 13000, before applyNiceNumbers rounds it.
        const qreal margin = std::max<qreal>(500, (*high - *low) / 10.0);
        money->setRange(*low - margin, *high + margin);
        money->applyNiceNumbers();
    }
    chart->addAxis(games, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    // A series can be attached only to axes of its own chart, so both addSeries and addAxis have
    // to come first.
    series->attachAxis(games);
    series->attachAxis(money);

    // The view takes ownership of the chart, which in turn owns the series and the axes.
    auto* view = new QChartView(chart, this);
    view->setObjectName("chtBankroll");
    view->setRenderHint(QPainter::Antialiasing);
    // Small enough for the window to fit a small screen of high density.
    view->setMinimumSize(380, 200);
    view->setAccessibleName(tr("Chart of your bankroll after each game"));
    view->setAccessibleDescription(DescribeBankrollCourse(figures_.bankrollCourse));
    // The chart takes the focus by Tab, so that keyboard users can reach it and have its
    // description read.
    view->setFocusPolicy(Qt::TabFocus);
    return view;
}

QString HistoryWindow::DescribeBankrollCourse(const std::vector<std::int32_t>& course) {
    if (course.empty()) {
        return tr("No game has been finished yet, so there is no bankroll to draw.");
    }
    if (course.size() == 1) {
        //: %1 is the bankroll.
        return tr("One game has been finished so far; the bankroll after it was %1.")
            .arg(MoneyText(course.front()));
    }
    // The first game that brought the highest and the lowest.
    const auto high = std::max_element(course.begin(), course.end());
    const auto low = std::min_element(course.begin(), course.end());
    // The count fills %n. Each arg call fills the lowest numbers still open, so the first takes %1
    // to %3 and the others %4, %5 and %6 in turn; their order must stay. An index plus one is the
    // game's number: for 500, 900, 900, 300 the highest follows game 2 and the lowest game 4.
    const int count = static_cast<int>(course.size());
    //: %n is the number of games, always two or more; %1 the bankroll after the first game, %2
    //: after the last; %3 the highest bankroll and %4 the game it followed; %5 the lowest and %6
    //: its game.
    return tr("Over %n games the bankroll went from %1 after the first to %2 after the last. "
              "It was highest at %3, after game %4, and lowest at %5, after game %6.",
              nullptr, count)
        .arg(MoneyText(course.front()), MoneyText(course.back()), MoneyText(*high))
        .arg(static_cast<int>(high - course.begin()) + 1)
        .arg(MoneyText(*low))
        .arg(static_cast<int>(low - course.begin()) + 1);
}

QTableWidget* HistoryWindow::BuildGames() {
    auto* table = new QTableWidget(static_cast<int>(games_.size()), kGameColumns, this);
    table->setObjectName("tblGames");
    table->setAccessibleName(tr("Your games, the latest first"));
    table->setAccessibleDescription(
        tr("Press Enter on a game, or click its deal number, to play that deal again."));
    table->setHorizontalHeaderLabels({tr("Date"), tr("Deal"), tr("Result"), tr("Final score"),
                                      tr("Bankroll after"), tr("Time"), tr("Hints")});
    QFont linkFont = table->font();
    linkFont.setUnderline(true);
    const QBrush linkColor = table->palette().brush(QPalette::Link);
    const QLocale locale;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Row 0 is the last element: with three games, rows 0, 1 and 2 show indexes 2, 1 and 0.
        // PlayDealOfRow uses the same sum, so the two must change together, and sorting the table
        // would break the match.
        const GameRecord& game = games_[games_.size() - 1 - static_cast<std::size_t>(row)];
        table->setItem(
            row, kDate,
            ReadOnlyItem(locale.toString(QDateTime::fromSecsSinceEpoch(game.playedAt).toLocalTime(),
                                         QLocale::ShortFormat)));
        QTableWidgetItem* deal = ReadOnlyItem(QString::number(game.dealNumber), Qt::AlignRight);
        deal->setFont(linkFont);
        deal->setForeground(linkColor);
        //: A deal's number in the list of games; %1 is the number.
        deal->setToolTip(tr("Play deal %1 again").arg(game.dealNumber));
        table->setItem(row, kDeal, deal);
        table->setItem(row, kResult, ReadOnlyItem(game.won ? tr("Won") : tr("Lost")));
        table->setItem(row, kFinalScore,
                       ReadOnlyItem(MoneyOrNone(game.finalScore), Qt::AlignRight));
        table->setItem(row, kBankroll, ReadOnlyItem(MoneyText(game.bankrollAfter), Qt::AlignRight));
        table->setItem(row, kTime, ReadOnlyItem(ClockText(game.elapsedSeconds), Qt::AlignRight));
        table->setItem(row, kHints,
                       ReadOnlyItem(QLocale().toString(game.hintsUsed), Qt::AlignRight));
    }
    FitTable(*table);
    // The room left over goes to the dates, whose length the language decides.
    table->horizontalHeader()->setSectionResizeMode(kDate, QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    table->setTabKeyNavigation(false);
    // A click outside the deal column merely selects the row, whereas activating an item plays its
    // deal from whichever column it is in.
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kDeal) {
            PlayDealOfRow(row);
        }
    });
    connect(table, &QTableWidget::itemActivated, this,
            [this](QTableWidgetItem* item) { PlayDealOfRow(item->row()); });
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The constructor creates the button after this table, so the pointer is still null if the
        // current cell changes before then.
        if (btnPlayDeal != nullptr) {
            btnPlayDeal->setEnabled(row >= 0);
        }
    });
    return table;
}

// The row is -1 when the table has no current cell, and the check also covers an empty list. The
// deal is stored before accept() so that it is there once the dialog's loop ends.
void HistoryWindow::PlayDealOfRow(int row) {
    if (row < 0 || row >= static_cast<int>(games_.size())) {
        return;
    }
    chosenDeal_ = games_[games_.size() - 1 - static_cast<std::size_t>(row)].dealNumber;
    accept();
}

}  // namespace zandrel
