#pragma once

#include <QObject>
#include <functional>

#include "board/kept_inputs.h"
#include "board/keyboard_focus.h"

namespace zandrel {

class BoardSurface;

// What the keyboard does to the game goes through the same doors as the mouse.
struct KeyboardPlayHooks {
    // True while a sequence runs: then a key is handed to `keep` instead, as a
    // click is kept, to be applied with Apply when the sequence is over.
    std::function<bool()> busy;
    std::function<void(const KeptInput& input)> keep;
    // Exactly what a left click on the card does (mark, unmark, or refuse a sixth).
    std::function<void(CardId card)> leftClickOn;
    // Exactly what a right click does: play the marked cards.
    std::function<void()> rightClick;
    // A key that reads the game aloud and changes nothing (the score, the marked
    // cards, the framed column): true when the key was one of them.
    std::function<bool(int key)> readAloud;
};

// The keyboard on the board: the arrow keys move the focus frame from card to
// card, Space clicks the framed card as the left button would, Enter plays as
// the right button does; the reading keys are handed to readAloud. The frame stays hidden until the
// first arrow key and goes away at a mouse press on the board.
class KeyboardPlay : public QObject {
    Q_OBJECT
  public:
    KeyboardPlay(BoardSurface& surface, const Board& board, KeyboardPlayHooks hooks);

    // After the board changed (a card removed, a column closed, an undo): the
    // frame keeps to its card, or goes to the nearest one when its card left.
    void Follow();
    // A new deal: the frame hidden and no card remembered.
    void Reset();

    // A key kept from a sequence (a step, Space or Enter): does what the key
    // does when nothing runs.
    void Apply(const KeptInput& input);

    const KeyboardFocus& focus() const { return focus_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool HandleKey(int key, bool autoRepeat);
    void ShowFrame();

    BoardSurface& surface_;
    const Board& board_;
    KeyboardPlayHooks hooks_;
    KeyboardFocus focus_;
};

}  // namespace zandrel
