/*
 * Turns key presses on the board surface into game input through an event filter, and keeps the
 * focus frame in step with the board. A press becomes a step, a click on the framed card or a
 * play, and is applied at once or, while a sequence runs, handed out to come back later through
 * Apply. Apply ends by following the board again, so the frame is redrawn from its current state.
 * The board is held const here; marks and plays go out through the hooks.
 */
#include "board/qt/keyboard_play.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "board/card_library/card_name.h"
#include "board/qt/board_surface.h"

namespace zandrel {

namespace {

std::optional<FocusStep> StepOfKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return FocusStep::Left;
        case Qt::Key_Right:
            return FocusStep::Right;
        case Qt::Key_Up:
            return FocusStep::Up;
        case Qt::Key_Down:
            return FocusStep::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The surface is the QObject parent and so deletes this object; the board is held by reference and
// must outlive it.
KeyboardPlay::KeyboardPlay(BoardSurface& surface, const Board& board, KeyboardPlayHooks hooks)
    : QObject(&surface), surface_(surface), board_(board), hooks_(std::move(hooks)) {
    surface_.installEventFilter(this);
    surface_.SetBoardForReading(&board_);
}

void KeyboardPlay::Follow() {
    focus_.Follow(board_);
    ShowFrame();
}

void KeyboardPlay::Reset() {
    focus_.Reset();
    ShowFrame();
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &surface_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys held with Ctrl or Alt belong to the menus.
        if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != 0) {
            // Any other modifier, Meta included, lets the key go on to the surface. Shift+Left
            // still steps, and Enter on the keypad still plays.
            return false;
        }
        return HandleKey(key->key(), key->isAutoRepeat());
    }
    if (event->type() == QEvent::MouseButtonPress && !hooks_.busy()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        focus_.Hide(board_, board_.cards.InitDrag(at.x(), at.y()));
        ShowFrame();
    }
    // The press is not consumed, so the surface still handles it as a click.
    return false;
}

bool KeyboardPlay::HandleKey(int key, bool autoRepeat) {
    const std::optional<FocusStep> step = StepOfKey(key);
    const bool click = key == Qt::Key_Space;
    const bool play = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!step && !click && !play) {
        // Reading changes nothing, so it need not wait for a sequence to end.
        return !autoRepeat && hooks_.readAloud && hooks_.readAloud(key);
    }
    // A held key moves the frame on, but marks or plays only once.
    if (autoRepeat && !step) {
        // Returning true swallows the repeat, so the surface never sees it.
        return true;
    }
    KeptInput input;
    if (step) {
        input.kind = KeptInput::Kind::Step;
        input.step = *step;
    } else if (click) {
        input.kind = KeptInput::Kind::ClickFramed;
        input.card = focus_.shown() ? focus_.card() : kNoCard;
    } else {
        input.kind = KeptInput::Kind::Play;
    }
    if (hooks_.busy()) {
        hooks_.keep(input);
    } else {
        Apply(input);
    }
    return true;
}

void KeyboardPlay::Apply(const KeptInput& input) {
    switch (input.kind) {
        case KeptInput::Kind::Step:
            if (board_.gblGameInProgress) {
                focus_.Step(board_, input.step);
            }
            break;
        case KeptInput::Kind::Click:
            // A mouse click, not the keyboard's.
            break;
        case KeptInput::Kind::ClickFramed:
            if (focus_.shown()) {
                hooks_.leftClickOn(focus_.card());
            }
            break;
        case KeptInput::Kind::Play:
            hooks_.rightClick();
            break;
    }
    // Needed after hooks too: a click may change the mark the frame reports, and a play may remove
    // the framed card.
    Follow();
}

void KeyboardPlay::ShowFrame() {
    if (!focus_.shown() || !board_.gblGameInProgress) {
        surface_.HideFocusFrame();
        return;
    }
    const CardId k = focus_.card();
    const CardArea area = VisibleCardArea(board_, k);
    // A user2 value of -1 means marked; an unchanged frame makes this call return early.
    surface_.ShowFocusFrame({k, QRect(area.x, area.y, area.width, area.height),
                             QString::fromStdString(CardName(k)), board_.cards.GetUser3(k),
                             board_.cards.GetUser4(k), board_.cards.GetUser2(k) == -1});
}

}  // namespace zandrel
