#pragma once

#include <QObject>
#include <QRect>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QFont;
class QWidget;

namespace zandrel {

class Effects;
class Panel3D;
struct GameTally;

// The nine hand panels along the foot of the board, one per kind of hand with
// its name and points. Every sequence that lights, flashes, shows or hides them
// goes through here, so their colours and pauses are kept in one place.
class HandPanelRow : public QObject {
    Q_OBJECT
  public:
    static constexpr int kPanels = 9;

    HandPanelRow(QWidget& surface, const QFont& windowFont, Effects& effects);

    int Width() const;
    int Height() const;
    // The same in the layout's pixels, however the table is scaled on the screen.
    int LaidHeight() const;
    // Spread evenly across the board's width above the status bar; a narrow
    // window starts the row just off its left edge.
    void LayOut(int windowWidthTwips, int surfaceWidth, int surfaceHeight, int statusHeight);

    void ShowAll();
    void HideAll();
    // Every panel in its resting colour, as at the start of a game.
    void RestAll();
    // Every panel shown, lit where its hand has been made: a game laid out again
    // as it stood.
    void ShowLit(const GameTally& tally);
    // The row appears panel by panel, then a wave of yellow runs along it and back.
    void Ripple();
    // Every panel lit and shown at once, then the row blinks through `colors`
    // panel by panel, waiting `seconds` after each.
    void LightAll();
    void Sweep(std::initializer_list<std::uint32_t> colors, float seconds);
    // The panels go one by one, each followed by a wait.
    void HideOneByOne(float seconds);

    // A kind's panel back in its resting colour; kinds outside the row are ignored.
    void Reset(int kind);
    // Two flashes that leave the panel lit: the hand just made stays yellow until
    // the next deal or an undo.
    void Flash(int kind);
    // Each panel says whether its hand was made and how often.
    void Describe(const GameTally& tally);

    // Where the panels show on the screen, in global coordinates.
    std::vector<QRect> AreasOnScreen() const;

  signals:
    // The right button released over a panel plays the marked cards, as on the board.
    void playRequested();
    void pointerOver(int kind);
    void pointerLeft();

  private:
    Effects& effects_;
    std::array<Panel3D*, kPanels> lblHand{};
};

}  // namespace zandrel
