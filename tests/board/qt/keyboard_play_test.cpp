/*
 * Drives the keyboard play of a real, shown BoardSurface and checks both what the frame shows and
 * what a screen reader is told. Key events sent to the surface reach KeyboardPlay, which moves the
 * frame, calls one of the fixture's hooks, or hands the key over to be kept while busy_ is set.
 * The hooks record what they get, and LeftClick also marks the card on board_. When a test changes
 * the board itself, it calls Follow so that the frame catches up. The later tests read the board
 * through Qt's accessibility interfaces as a table of cells with headers.
 */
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
    // The surface is resized and shown, and the events this causes are handled, before the
    // background is laid; Follow then brings the frame in line with the board for the first time.
    KeyboardPlayTest() {
        surface_.resize(900, 600);
        surface_.show();
        QCoreApplication::processEvents();
        surface_.ClearToBackground();
        keys_.Follow();
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
        // QTest::keyClick sends a press and a release without the auto-repeat flag, so a held key
        // is built by hand. sendEvent delivers it at once and does not take ownership, which is
        // why the event can live on the stack.
        if (!autoRepeat) {
            QTest::keyClick(&surface_, static_cast<Qt::Key>(key), modifiers);
            return;
        }
        QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
        QCoreApplication::sendEvent(&surface_, &held);
    }

    QAccessibleInterface* SurfaceItem() { return QAccessible::queryAccessibleInterface(&surface_); }
    QAccessibleInterface* Table() { return surface_.TableItem(); }
    // Null while no card is framed, so tests that expect a frame must check or know that it is
    // shown before using the result.
    QAccessibleInterface* FramedCell() { return Table()->focusChild(); }

    QRect AreaOf(const char* card) const {
        const CardArea area = VisibleCardArea(board_, CardFromText(card));
        return {area.x, area.y, area.width, area.height};
    }

    // The window's own click: marks or unmarks as the mouse's left button does.
    void LeftClick(CardId card) {
        // The click is recorded whether it marks or unmarks. The hook changes only the board and
        // does not call Follow: bringing the frame's marked state up to date after Space is left
        // to KeyboardPlay.
        clicks_.push_back(card);
        if (board_.cards.GetUser2(card) == -1) {
            UnmarkCard(board_, card);
        } else {
            MarkCard(board_, card);
        }
    }

    // The order of these fields matters: surface_ is built from faces_, and keys_ from surface_
    // and board_, so each has to be declared before the one that uses it.
    CardFaces faces_;
    BoardSurface surface_{faces_};
    // The three lines are rows 5 to 7 of columns 1 to 3. TH is alone in column 2, and 8H, as the
    // lowest card of column 1, is where the frame first appears.
    Board board_ = BoardFromText(
        "KC .  QD\n"
        "7H .  4D\n"
        "8H TH 5D\n");
    bool busy_ = false;
    std::vector<CardId> clicks_;
    int rightClicks_ = 0;
    std::vector<KeptInput> kept_;
    // The hooks capture the fixture and look at its fields when they are called, so a test can
    // flip busy_ halfway through. The last hook's result tells whether the key was taken.
    KeyboardPlay keys_{
        surface_, board_,
        KeyboardPlayHooks{[this] { return busy_; },
                          [this](const KeptInput& input) { kept_.push_back(input); },
                          [this](CardId card) { LeftClick(card); }, [this] { ++rightClicks_; },
                          [this](int key) {
                              read_.push_back(key);
                              return key == Qt::Key_S;
                          }}};
    // Every key offered for reading aloud; only S is taken as one here.
    std::vector<int> read_;
};

TEST_F(KeyboardPlayTest, TheFrameIsHiddenUntilTheFirstArrowKey) {
    EXPECT_FALSE(surface_.focusedCard());
    EXPECT_EQ(FramedCell(), nullptr);
    Press(Qt::Key_Right);
    ASSERT_TRUE(surface_.focusedCard());
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("8H")) << "the first card, not yet moved";
    Press(Qt::Key_Right);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH"));
    Press(Qt::Key_Up);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH")) << "a lone card in its column";
    // From TH the frame goes right to 5D in the same row, then up to 4D, which 5D covers.
    Press(Qt::Key_Right);
    Press(Qt::Key_Up);
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("4D")) << "a covered card: its strip";
    EXPECT_EQ(surface_.focusedCard()->area.height(), board_.gblRowOffset);
}

TEST_F(KeyboardPlayTest, AssistiveTechnologyHearsOfEveryMoveAndReadsTheCard) {
    AccessibleEventLog log;
    Press(Qt::Key_Down);
    // The first arrow shows the frame on 8H. Its cell is remembered so that the test can see it
    // lose the focused state when the frame moves on.
    QAccessibleInterface* first = FramedCell();
    Press(Qt::Key_Right);
    QAccessibleInterface* board = Table();
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_EQ(board->parent(), SurfaceItem());
    QAccessibleInterface* card = FramedCell();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), QAccessible::Cell);
    EXPECT_EQ(card->text(QAccessible::Name), "Ten of Hearts");
    EXPECT_EQ(card->text(QAccessible::Description), "Column 2, row 7, not marked");
    EXPECT_TRUE(card->state().focused);
    EXPECT_FALSE(card->state().selected);
    EXPECT_FALSE(first->state().focused);
    EXPECT_EQ(card->parent(), board);
    // Table indexes count from 0 while the spoken text counts from 1: row 6, column 1 here is read
    // as column 2, row 7.
    EXPECT_EQ(board->tableInterface()->cellAt(6, 1), card);
    EXPECT_EQ(log.Count(first, QAccessible::Focus), 1);
    EXPECT_EQ(log.Count(card, QAccessible::Focus), 1);
}

TEST_F(KeyboardPlayTest, SpaceClicksTheFramedCardAsTheLeftButtonDoes) {
    Press(Qt::Key_Space);
    EXPECT_TRUE(clicks_.empty()) << "no frame, no card to click";

    Press(Qt::Key_Down);
    // The log is created after the arrow key, so that it holds the notices of the marking and not
    // those of the frame's appearance.
    AccessibleEventLog log;
    Press(Qt::Key_Space);
    ASSERT_EQ(clicks_, std::vector<CardId>{CardFromText("8H")});
    EXPECT_TRUE(surface_.focusedCard()->marked);
    QAccessibleInterface* card = FramedCell();
    EXPECT_TRUE(card->state().selected);
    EXPECT_EQ(card->text(QAccessible::Description), "Column 1, row 7, marked");
    ASSERT_EQ(log.Count(card, QAccessible::StateChanged), 1);
    // A notice names the states that changed, not their new values; the new value was checked on
    // the cell above.
    for (const AccessibleEventLog::Notice& notice : log.notices()) {
        if (notice.type == QAccessible::StateChanged) {
            EXPECT_TRUE(notice.changedState.selected);
        }
    }
    EXPECT_EQ(log.Count(Table(), QAccessible::DescriptionChanged), 1) << "the summary changed";
    EXPECT_EQ(Table()->text(QAccessible::Description), "1 card marked: Eight of Hearts");

    Press(Qt::Key_Space);
    EXPECT_EQ(clicks_.size(), 2u);
    EXPECT_FALSE(surface_.focusedCard()->marked) << "a second Space unmarks, as a second click";
}

TEST_F(KeyboardPlayTest, EnterPlaysAsTheRightButtonDoesFrameOrNot) {
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    // The Enter key of the number pad comes with KeypadModifier, which must not count as a
    // modifier that leaves the key to others, as Control does.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(rightClicks_, 2);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(KeyboardPlayTest, AHeldKeyMovesOnButMarksAndPlaysOnlyOnce) {
    Press(Qt::Key_Down);
    // Marking is a toggle and a play is final for its marks, so a repeated press must do neither;
    // an arrow may repeat, since it only moves the frame.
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

// Reading changes nothing, so it is not kept for after a sequence; a held key reads once.
TEST_F(KeyboardPlayTest, OtherKeysAreOfferedForReadingAloudEvenWhileASequenceRuns) {
    busy_ = true;
    Press(Qt::Key_S);
    Press(Qt::Key_X);
    Press(Qt::Key_S, Qt::NoModifier, true);
    Press(Qt::Key_S, Qt::ControlModifier);
    // Four presses give two entries: S and X are offered, whether taken or not, while the held S
    // and the one with Control are not offered at all.
    EXPECT_EQ(read_, (std::vector<int>{Qt::Key_S, Qt::Key_X}));
    EXPECT_TRUE(kept_.empty());
    EXPECT_TRUE(clicks_.empty());
}

// The keys are kept, in order, for when the sequence is over; applied then, each
// does what it does at any other time.
TEST_F(KeyboardPlayTest, WhileASequenceRunsKeysAreKeptAndAppliedLater) {
    Press(Qt::Key_Down);
    // A copy, so that it can be compared after the keys have been sent.
    const FocusedCard before = *surface_.focusedCard();
    busy_ = true;
    for (const int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return}) {
        Press(key);
    }
    Press(Qt::Key_Space, Qt::NoModifier, true);
    // The mouse is held off as well: outside a sequence this press would hide the frame.
    QTest::mouseClick(&surface_, Qt::LeftButton, {}, AreaOf("TH").center());
    EXPECT_EQ(*surface_.focusedCard(), before);
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(rightClicks_, 0);
    ASSERT_EQ(kept_.size(), 4u) << "a held Space marks once";
    EXPECT_EQ(kept_[0].kind, KeptInput::Kind::Step);
    EXPECT_EQ(kept_[0].step, FocusStep::Right);
    EXPECT_EQ(kept_[1].step, FocusStep::Up);
    EXPECT_EQ(kept_[2].kind, KeptInput::Kind::ClickFramed);
    // The arrows before Space are only kept, so the frame still stands on 8H when Space is
    // pressed.
    EXPECT_EQ(kept_[2].card, CardFromText("8H")) << "the card framed when Space came";
    EXPECT_EQ(kept_[3].kind, KeptInput::Kind::Play);

    busy_ = false;
    // Applied in order, Right moves the frame from 8H to TH and Up stays there, as TH is alone in
    // its column. Apply clicks the card framed by then, so TH is clicked although the kept input
    // names 8H.
    for (const KeptInput& input : kept_) {
        keys_.Apply(input);
    }
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("TH"));
    EXPECT_EQ(clicks_, std::vector<CardId>{CardFromText("TH")});
    EXPECT_EQ(rightClicks_, 1);
}

TEST_F(KeyboardPlayTest, KeysHeldWithControlAreLeftToTheMenus) {
    // Without the modifier this arrow would be the first one and would show the frame.
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(surface_.focusedCard());
}

TEST_F(KeyboardPlayTest, AMouseClickHidesTheFrameWhichComesBackOnTheClickedCard) {
    Press(Qt::Key_Down);
    QTest::mousePress(&surface_, Qt::LeftButton, {}, AreaOf("QD").center());
    EXPECT_FALSE(surface_.focusedCard());
    // The first arrow after the click only shows the frame, so it appears on QD and does not move
    // left.
    Press(Qt::Key_Left);
    ASSERT_TRUE(surface_.focusedCard());
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("QD"));
}

TEST_F(KeyboardPlayTest, TheFrameFollowsARemovalToTheCardThatDropsIntoItsCell) {
    // The first Right shows the frame on 8H, the next two lead over TH to 5D, and the two Ups
    // climb over 4D to QD.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    ASSERT_EQ(surface_.focusedCard()->area, AreaOf("QD"));
    MarkCard(board_, CardFromText("5D"));
    board_.gblCardsOnBoard -= 1;
    RemoveOneCard(board_, CardFromText("5D"));
    // The surface keeps the area it was last given. QD has dropped from row 5 to row 6 on the
    // board, and Follow is what carries that to the frame.
    keys_.Follow();
    EXPECT_EQ(surface_.focusedCard()->area, AreaOf("QD"))
        << "the card dropped a row, the frame too";
    EXPECT_EQ(FramedCell()->text(QAccessible::Description), "Column 3, row 6, not marked");
}

TEST_F(KeyboardPlayTest, TheFrameIsLaidOverTheBoardNotDrawnIntoIt) {
    Press(Qt::Key_Down);
    const QRect area = AreaOf("8H");
    // grab renders the widget as it is seen, with the frame, while canvas holds the board picture
    // underneath; the same pixel is read from both.
    const QImage shown = surface_.grab().toImage();
    const QImage drawn = surface_.canvas();
    const qreal ratio = surface_.canvas().devicePixelRatio();
    // A point on the frame's top line: midway across the card and 1.5 units below its top edge,
    // scaled to device pixels because both images are indexed by them.
    const QPoint onTheLine =
        QPointF(QPointF(area.center().x(), area.top() + 1.5) * ratio).toPoint();
    const QColor line = shown.pixelColor(onTheLine);
    // The line's colour is tested by ranges, strong in blue and green and weak in red, so that
    // blending with the card below does not upset the test.
    EXPECT_GT(line.blue(), 180);
    EXPECT_GT(line.green(), 150);
    EXPECT_LT(line.red(), 80);
    EXPECT_NE(drawn.pixelColor(onTheLine), line);
}

TEST_F(KeyboardPlayTest, ANewDealHidesTheFrame) {
    Press(Qt::Key_Down);
    keys_.Reset();
    EXPECT_FALSE(surface_.focusedCard());
    EXPECT_EQ(FramedCell(), nullptr);
}

// Column by column from the left, row 1 at the top; the cells the deal left
// empty or the play emptied are read as empty.
TEST_F(KeyboardPlayTest, TheBoardIsReadAsATableOfEightColumnsBySevenRows) {
    QAccessibleInterface* board = Table();
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(table->rowCount(), 7);
    // 8 columns times 7 rows: empty cells are children too, so a cell's index does not depend on
    // the cards.
    EXPECT_EQ(board->childCount(), 56);
    const struct {
        int row, column;
        const char* name;
        const char* description;
    } cases[] = {
        {4, 0, "King of Clubs", "Column 1, row 5, not marked"},
        {6, 0, "Eight of Hearts", "Column 1, row 7, not marked"},
        {6, 1, "Ten of Hearts", "Column 2, row 7, not marked"},
        {5, 1, "Empty", "Column 2, row 6, empty"},
        {4, 2, "Queen of Diamonds", "Column 3, row 5, not marked"},
        {0, 0, "Empty", "Column 1, row 1, empty"},
        {6, 7, "Empty", "Column 8, row 7, empty"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.name) << c.row << "," << c.column;
        EXPECT_EQ(cell->text(QAccessible::Description), c.description);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
        // Children are numbered along the rows, so row 6, column 1 is child 6 * 8 + 1 = 49. Lookup
        // by index and by cell must agree with cellAt.
        EXPECT_EQ(board->child(c.row * 8 + c.column), cell) << "row by row, left to right";
        EXPECT_EQ(board->indexOfChild(cell), c.row * 8 + c.column);
    }
    EXPECT_EQ(board->text(QAccessible::Description), "No cards marked");
}

// A screen reader says a row's or a column's header once as the frame enters it,
// so every cell of a line must lead to the same header, named for that line.
TEST_F(KeyboardPlayTest, EveryCellHasTheHeaderOfItsRowAndOfItsColumn) {
    QAccessibleInterface* board = Table();
    QAccessibleTableInterface* table = board->tableInterface();
    const struct {
        int row, column;
        const char* rowName;
        const char* columnName;
    } cases[] = {
        {0, 0, "Row 1", "Column 1"}, {4, 0, "Row 5", "Column 1"}, {6, 1, "Row 7", "Column 2"},
        {5, 1, "Row 6", "Column 2"}, {2, 7, "Row 3", "Column 8"}, {6, 7, "Row 7", "Column 8"},
    };
    for (const auto& c : cases) {
        QAccessibleTableCellInterface* cell = table->cellAt(c.row, c.column)->tableCellInterface();
        const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
        const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
        ASSERT_EQ(rowHeaders.size(), 1) << c.row << "," << c.column;
        ASSERT_EQ(columnHeaders.size(), 1) << c.row << "," << c.column;
        EXPECT_EQ(rowHeaders[0]->role(), QAccessible::RowHeader);
        EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), c.rowName);
        EXPECT_EQ(columnHeaders[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), c.columnName);
        EXPECT_EQ(rowHeaders[0]->parent(), board);
        EXPECT_EQ(columnHeaders[0]->parent(), board);
        // The lists hold interface pointers, so being equal means being the very same header
        // object, not just one with the same name.
        for (int other = 0; other < table->columnCount(); ++other) {
            EXPECT_EQ(table->cellAt(c.row, other)->tableCellInterface()->rowHeaderCells(),
                      rowHeaders)
                << "one header for the whole row " << c.row;
        }
        for (int other = 0; other < table->rowCount(); ++other) {
            EXPECT_EQ(table->cellAt(other, c.column)->tableCellInterface()->columnHeaderCells(),
                      columnHeaders)
                << "one header for the whole column " << c.column;
        }
        // The header's rectangle spans its whole line, so it must enclose the cell it was reached
        // from.
        EXPECT_TRUE(rowHeaders[0]->rect().contains(table->cellAt(c.row, c.column)->rect()));
        EXPECT_TRUE(columnHeaders[0]->rect().contains(table->cellAt(c.row, c.column)->rect()));
    }
    // Neighbouring lines must lead to different headers; otherwise one header shared by the whole
    // table would pass the loops above.
    EXPECT_NE(table->cellAt(0, 0)->tableCellInterface()->rowHeaderCells(),
              table->cellAt(1, 0)->tableCellInterface()->rowHeaderCells());
    EXPECT_NE(table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells(),
              table->cellAt(0, 1)->tableCellInterface()->columnHeaderCells());
    EXPECT_EQ(board->childCount(), 56) << "the headers are not read as cards";
}

TEST_F(KeyboardPlayTest, TheTableSumsUpTheMarkedCardsInTheOrderTheyWereMarked) {
    // QD is marked first although it stands to the right of 8H, so an order taken from the board's
    // layout would show up in the summary. The marks are made directly on the board, with no call
    // to Follow.
    MarkCard(board_, CardFromText("QD"));
    MarkCard(board_, CardFromText("8H"));
    QAccessibleTableInterface* table = Table()->tableInterface();
    EXPECT_EQ(Table()->text(QAccessible::Description),
              "2 cards marked: Queen of Diamonds, Eight of Hearts");
    ASSERT_EQ(table->selectedCellCount(), 2);
    // The selected cells follow the order of marking too: 8H, marked second, is at index 1.
    EXPECT_EQ(table->selectedCells()[1], table->cellAt(6, 0));
    EXPECT_TRUE(table->cellAt(6, 0)->state().selected);
    EXPECT_TRUE(table->cellAt(6, 0)->tableCellInterface()->isSelected());
    EXPECT_FALSE(table->cellAt(6, 1)->state().selected);
    EXPECT_EQ(table->cellAt(6, 0)->text(QAccessible::Description), "Column 1, row 7, marked");
}

// The client area is read top to bottom: what lies above the cards, the board,
// then what lies below them.
TEST_F(KeyboardPlayTest, TheSurfaceReadsItsControlsAndTheBoardInReadingOrder) {
    // Created before the upper widget on purpose of the check: the order of the surface's child
    // widgets is then the reverse of the reading order, so position has to decide. Both are
    // destroyed at the end of the test, before their parent, and so leave its list of children by
    // themselves.
    QWidget below(&surface_);
    below.setAccessibleName("below");
    below.setGeometry(10, 560, 50, 20);
    QWidget above(&surface_);
    above.setAccessibleName("above");
    above.setGeometry(10, 0, 50, 20);
    QAccessibleInterface* item = SurfaceItem();
    EXPECT_EQ(item->role(), QAccessible::Pane);
    // Two widgets and the board. The board is no widget of its own, yet it has to take its place
    // between them.
    ASSERT_EQ(item->childCount(), 3);
    EXPECT_EQ(item->child(0)->text(QAccessible::Name), "above");
    EXPECT_EQ(item->child(1), Table());
    EXPECT_EQ(item->child(2)->text(QAccessible::Name), "below");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(item->indexOfChild(item->child(i)), i);
    }
}

}  // namespace
}  // namespace zandrel
