#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "app/game_table.h"
#include "app/main_window_fixture.h"
#include "board/qt/board_surface.h"
#include "ui/accessible_notice.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

constexpr std::string_view kHeardOnceBoard =
    "2C 7H KD 4S 9C QH 5D 8S\n"
    "9H 9S 3D JC 6H AS 10D 2H";

// Every notice the window gives assistive technology, as (event, role, name).
class NoticesHeard {
  public:
    NoticesHeard() {
        SetAccessibleNoticeListener([this](QAccessibleEvent& event) {
            QAccessibleInterface* item = event.accessibleInterface();
            if (item != nullptr) {
                notices.push_back({event.type(), item->role(), item->text(QAccessible::Name)});
            }
        });
    }
    ~NoticesHeard() { SetAccessibleNoticeListener({}); }

    struct Notice {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };
    std::vector<Notice> notices;
};

using HeardOnceTest = MainWindowTest;

// The hint's message box is read as it opens; a notification with its text would
// have it heard twice.
TEST_F(HeardOnceTest, TheHintIsLeftToItsMessageBox) {
    LoadBoard(kHeardOnceBoard);
    NoticesHeard heard;
    Find<QAction>("MenuViewHint")->trigger();
    ASSERT_EQ(effects.Messages().size(), 1u);
    for (const NoticesHeard::Notice& notice : heard.notices) {
        EXPECT_NE(notice.role, QAccessible::Notification) << notice.name.toStdString();
    }
}

// A screen reader reads out every caption of three words or more that labels nothing
// when the keyboard comes back to the board: no hand panel may be one.
TEST_F(HeardOnceTest, NoHandPanelIsReadAsALooseCaption) {
    LoadBoard(kHeardOnceBoard);
    for (int kind = 0; kind < 9; ++kind) {
        const QString name = QString("lblHand(%1)").arg(kind);
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(Find<Panel3D>(name.toLatin1().constData()));
        ASSERT_NE(panel, nullptr) << name.toStdString();
        EXPECT_NE(panel->role(), QAccessible::StaticText) << name.toStdString();
        EXPECT_NE(panel->role(), QAccessible::Label) << name.toStdString();
        EXPECT_FALSE(panel->text(QAccessible::Name).isEmpty()) << name.toStdString();
    }
}

// Coming back to the board, the keyboard is told to be on the framed card, or on the
// board while no frame shows, after Qt has told the surface's own focus.
TEST_F(HeardOnceTest, TheBoardTakingTheKeyboardTellsWhereTheFrameIs) {
    LoadBoard(kHeardOnceBoard);
    BoardSurface& surface = window->surface();
    struct Case {
        bool framed;
        QAccessible::Role told;
    };
    for (const Case& c : {Case{false, QAccessible::Table}, Case{true, QAccessible::Cell}}) {
        if (c.framed) {
            QTest::keyClick(&surface, Qt::Key_Down);
            ASSERT_NE(surface.FocusedCardItem(), nullptr);
        }
        surface.clearFocus();
        NoticesHeard heard;
        surface.setFocus();
        QTest::qWait(10);
        std::vector<NoticesHeard::Notice> focus;
        for (const NoticesHeard::Notice& notice : heard.notices) {
            if (notice.type == QAccessible::Focus) {
                focus.push_back(notice);
            }
        }
        ASSERT_EQ(focus.size(), 1u) << "framed " << c.framed;
        EXPECT_EQ(focus[0].role, c.told) << "framed " << c.framed;
    }
}

// The caption loses the deal given up as soon as the shuffle starts, before any
// window comes back to the player, and names the new one once it is laid.
TEST_F(HeardOnceTest, ANewDealsShuffleTakesTheOldDealOutOfTheCaption) {
    LoadBoard(kHeardOnceBoard);
    const QString before = window->windowTitle();
    ASSERT_TRUE(before.startsWith("Zandrel - Deal "));
    QSignalSpy titles(window.get(), &QWidget::windowTitleChanged);
    window->table().StartNewDeal();
    ASSERT_GE(titles.count(), 2);
    EXPECT_EQ(titles.first().first().toString(), "Zandrel");
    const QString after = titles.last().first().toString();
    EXPECT_TRUE(after.startsWith("Zandrel - Deal ")) << after.toStdString();
}

}  // namespace
}  // namespace zandrel::testing
