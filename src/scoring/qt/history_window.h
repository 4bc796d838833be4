#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "board/deal_number.h"
#include "scoring/game_record.h"
#include "scoring/history_figures.h"

class QChartView;
class QPushButton;
class QTableWidget;

namespace zandrel {

// The History window (frmHistory): a player's finished games. The figures stand in a table, the
// bankroll's course after each game in a chart described in words beside it, and
// every game in a list whose deal numbers play that deal again through Choose Deal.
class HistoryWindow : public QDialog {
    Q_OBJECT
  public:
    // `games` oldest first; `playerName` as the roster keeps it (Windows-1252).
    HistoryWindow(QWidget* parent, const std::string& playerName, std::vector<GameRecord> games);

    // The deal the player asked to play again, once the window has closed.
    std::optional<DealNumber> chosenDeal() const { return chosenDeal_; }

    const HistoryFigures& figures() const { return figures_; }

    // The chart in words, for those who cannot see it.
    static QString DescribeBankrollCourse(const std::vector<std::int32_t>& course);

  private:
    QTableWidget* BuildFigures();
    QChartView* BuildChart();
    QTableWidget* BuildGames();
    void PlayDealOfRow(int row);

    std::vector<GameRecord> games_;
    HistoryFigures figures_;
    std::optional<DealNumber> chosenDeal_;

    QTableWidget* tblFigures = nullptr;
    QChartView* chtBankroll = nullptr;
    QTableWidget* tblGames = nullptr;
    QPushButton* btnPlayDeal = nullptr;
};

}  // namespace zandrel
