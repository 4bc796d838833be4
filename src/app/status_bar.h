#pragma once

#include <QColor>

class QWidget;

namespace zandrel {

class Panel3D;
struct PlayerRecord;

// Panel3D1: the status bar along the bottom edge, with the player's money on
// the left and the game score on the right.
class StatusBar {
  public:
    explicit StatusBar(QWidget& parent);

    void ShowPlayerStatus(const PlayerRecord& player);
    // Shows the score at once, even in the middle of a sequence that is not pumping events.
    void ShowScore(int score);
    // Green once the entry fee is reached, red before.
    void ShowScoreReached(bool reached);
    void Reveal();

    // Holds the bar against the bottom of an area of the given size.
    void LayOut(int areaWidth, int areaHeight);
    int Top() const;
    int Height() const;

    Panel3D* Panel3D1 = nullptr;
    Panel3D* c_PlayerStatus = nullptr;
    Panel3D* c_score = nullptr;
};

}  // namespace zandrel
