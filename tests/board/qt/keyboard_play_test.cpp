#include "board/qt/keyboard_play.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "board/card_library/qt/card_faces.h"
#include "board/qt/board_surface.h"
#include "board/removal.h"
#include "board/selection.h"
#include "support/board_text.h"
#include "support/qt/accessible_event_log.h"

namespace zandrel {
namespace {

using testing::AccessibleEventLog;
using testing::BoardFromText;
using testing::CardFromText;

class KeyboardPlayTest : public ::testing::Test {
  protected:
    KeyboardPlayTest() {
        surface_.resize(900, 600);
        surface_.show();
        QCoreApplication::processEvents();
        surface_.PaintBackground();
        keys_.Follow();
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               bool autoRepeat = false) {
        if (!autoRepeat) {
            QTest::keyClick(&surface_, static_cast<Qt::Key>(key), modifiers);
            return;
        }
        QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
        QCoreApplication::sendEvent(&surface_, &held);
    }

    QAccessibleInterface* BoardItem() { return QAccessible::queryAccessibleInterface(&surface_); }

    QRect AreaOf(const char* card) const {
        const CardArea area = VisibleCardArea(board_, CardFromText(card));
        return {area.x, area.y, area.width, area.height};
    }

    // The window's own click: marks or unmarks as the mouse's left button does.
    void LeftClick(CardId card) {
        clicks_.push_back(card);
        if (board_.cards.GetUser2(card) == -1) {
            UnmarkCard(board_, card);
        } else {
            MarkCard(board_, card);
        }
    }

    CardFaces faces_;
    BoardSurface surface_{faces_};
    Board board_ = BoardFromText(
        "KC .  QD\n"
        "7H .  4D\n"
        "8H TH 5D\n");
    bool busy_ = false;
    std::vector<CardId> clicks_;
    int rightClicks_ = 0;
    std::vector<KeptInput> kept_;
    KeyboardPlay keys_{surface_, board_,
                       KeyboardPlayHooks{[this] { return busy_; },
                                         [this](const KeptInput& input) { kept_.push_back(input); },
                                         [this](CardId card) { LeftClick(card); },
                                         [this] { ++rightClicks_; }}};
};

TEST_F(KeyboardPlayTest, TheFrameIsHiddenUntilTheFirstArrowKey) {
    EXPECT_FALSE(surface_.focusedCard());
    EXPECT_EQ(BoardItem()->childCount(), 0);
    Press(Qt::Key_Right);
    ASSERT_TRUE(surface_.focusedCard());
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("8H")) << "the first card, not yet moved";
    Press(Qt::Key_Right);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH"));
    Press(Qt::Key_Up);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH")) << "a lone card in its column";
    Press(Qt::Key_Right);
    Press(Qt::Key_Up);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("4D")) << "a covered card: its strip";
    EXPECT_EQ(surface_.focusedCard()->area.height(), board_.gblRowOffset);
}

TEST_F(KeyboardPlayTest, AssistiveTechnologyHearsOfEveryMoveAndReadsTheCard) {
    AccessibleEventLog log;
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    QAccessibleInterface* board = BoardItem();
    EXPECT_EQ(board->role(), QAccessible::List);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    ASSERT_EQ(board->childCount(), 1);
    QAccessibleInterface* card = board->child(0);
    EXPECT_EQ(card->role(), QAccessible::ListItem);
    EXPECT_EQ(card->text(QAccessible::Name), "Ten of Hearts");
    EXPECT_EQ(card->text(QAccessible::Description), "Column 2, row 7, not marked");
    EXPECT_TRUE(card->state().focused);
    EXPECT_FALSE(card->state().selected);
    EXPECT_EQ(card->parent(), board);
    EXPECT_EQ(board->focusChild(), card);
    EXPECT_EQ(log.Count(card, QAccessible::Focus), 2);
}

TEST_F(KeyboardPlayTest, SpaceClicksTheFramedCardAsTheLeftButtonDoes) {
    Press(Qt::Key_Space);
    EXPECT_TRUE(clicks_.empty()) << "no frame, no card to click";

    Press(Qt::Key_Down);
    AccessibleEventLog log;
    Press(Qt::Key_Space);
    ASSERT_EQ(clicks_, std::vector<CardId>{CardFromText("8H")});
    EXPECT_TRUE(surface_.focusedCard()->marked);
    QAccessibleInterface* card = BoardItem()->child(0);
    EXPECT_TRUE(card->state().selected);
    EXPECT_EQ(card->text(QAccessible::Description), "Column 1, row 7, marked");
    ASSERT_EQ(log.Count(card, QAccessible::StateChanged), 1);
    EXPECT_TRUE(log.notices().back().changedState.selected);

    Press(Qt::Key_Space);
    EXPECT_EQ(clicks_.size(), 2u);
    EXPECT_FALSE(surface_.focusedCard()->marked) << "a second Space unmarks, as a second click";
}

TEST_F(KeyboardPlayTest, EnterPlaysAsTheRightButtonDoesFrameOrNot) {
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(rightClicks_, 2);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(KeyboardPlayTest, AHeldKeyMovesOnButMarksAndPlaysOnlyOnce) {
    Press(Qt::Key_Down);
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&surface_, &held);
    }
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(rightClicks_, 0);
    QKeyEvent heldArrow(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&surface_, &heldArrow);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH"));
}

// The keys are kept, in order, for when the sequence is over; applied then, each
// does what it does at any other time.
TEST_F(KeyboardPlayTest, WhileASequenceRunsKeysAreKeptAndAppliedLater) {
    Press(Qt::Key_Down);
    const FocusedCard before = *surface_.focusedCard();
    busy_ = true;
    for (const int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return}) {
        Press(key);
    }
    Press(Qt::Key_Space, Qt::NoModifier, true);
    QTest::mouseClick(&surface_, Qt::LeftButton, {}, AreaOf("TH").center());
    EXPECT_EQ(*surface_.focusedCard(), before);
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(rightClicks_, 0);
    ASSERT_EQ(kept_.size(), 4u) << "a held Space marks once";
    EXPECT_EQ(kept_[0].kind, KeptInput::Kind::Step);
    EXPECT_EQ(kept_[0].step, FocusStep::Right);
    EXPECT_EQ(kept_[1].step, FocusStep::Up);
    EXPECT_EQ(kept_[2].kind, KeptInput::Kind::ClickFramed);
    EXPECT_EQ(kept_[2].card, CardFromText("8H")) << "the card framed when Space came";
    EXPECT_EQ(kept_[3].kind, KeptInput::Kind::Play);

    busy_ = false;
    for (const KeptInput& input : kept_) {
        keys_.Apply(input);
    }
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH"));
    EXPECT_EQ(clicks_, std::vector<CardId>{CardFromText("TH")});
    EXPECT_EQ(rightClicks_, 1);
}

TEST_F(KeyboardPlayTest, KeysHeldWithControlAreLeftToTheMenus) {
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(surface_.focusedCard());
}

TEST_F(KeyboardPlayTest, AMouseClickHidesTheFrameWhichComesBackOnTheClickedCard) {
    Press(Qt::Key_Down);
    QTest::mousePress(&surface_, Qt::LeftButton, {}, AreaOf("QD").center());
    EXPECT_FALSE(surface_.focusedCard());
    Press(Qt::Key_Left);
    ASSERT_TRUE(surface_.focusedCard());
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("QD"));
}

TEST_F(KeyboardPlayTest, TheFrameFollowsARemovalToTheCardThatDropsIntoItsCell) {
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    ASSERT_EQ(surface_.focusedCard()->area, AreaOf("QD"));
    MarkCard(board_, CardFromText("5D"));
    board_.gblCardsOnBoard -= 1;
    RemoveMarkedCards(board_);
    keys_.Follow();
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("QD"))
        << "the card dropped a row, the frame too";
    EXPECT_EQ(BoardItem()->child(0)->text(QAccessible::Description), "Column 3, row 6, not marked");
}

TEST_F(KeyboardPlayTest, TheFrameIsLaidOverTheBoardNotDrawnIntoIt) {
    Press(Qt::Key_Down);
    const QRect area = AreaOf("8H");
    const QImage shown = surface_.grab().toImage();
    const QImage drawn = surface_.canvas().toImage();
    const qreal ratio = surface_.canvas().devicePixelRatio();
    const QPoint onTheLine =
        QPointF(QPointF(area.center().x(), area.top() + 1.5) * ratio).toPoint();
    const QColor line = shown.pixelColor(onTheLine);
    EXPECT_GT(line.blue(), 180);
    EXPECT_GT(line.green(), 150);
    EXPECT_LT(line.red(), 80);
    EXPECT_NE(drawn.pixelColor(onTheLine), line);
}

TEST_F(KeyboardPlayTest, ANewDealHidesTheFrame) {
    Press(Qt::Key_Down);
    keys_.Reset();
    EXPECT_FALSE(surface_.focusedCard());
    EXPECT_EQ(BoardItem()->childCount(), 0);
}

}  // namespace
}  // namespace zandrel
