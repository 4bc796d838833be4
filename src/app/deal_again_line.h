#pragma once

#include <QLabel>

namespace zandrel {

// lblDealAgain: one quiet line across the middle of an empty board once a game
// is over, saying how to deal again, so the blue field never leaves a player
// wondering what comes next. It keeps to the middle as the window changes size.
class DealAgainLine : public QLabel {
    Q_OBJECT
  public:
    explicit DealAgainLine(QWidget& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Centre();
};

}  // namespace zandrel
