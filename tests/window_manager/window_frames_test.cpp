#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "players/qt/player_list_window.h"
#include "support/qt/run_modal.h"
#include "support/recording_effects.h"

// Run by run_under_openbox.sh on a virtual X display that openbox manages: what the
// window manager offers on each window, read from what it tells the window itself.
namespace zandrel::testing {
namespace {

xcb_connection_t* XConnection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t XAtom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            XConnection(),
            xcb_intern_atom(XConnection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> XWords(const QWidget& window, const char* property) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            XConnection(),
            xcb_get_property(XConnection(), 0, static_cast<xcb_window_t>(window.winId()),
                             XAtom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {words, words + xcb_get_property_value_length(reply.get()) / 4};
}

std::string XAtomName(xcb_atom_t atom) {
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
        xcb_get_atom_name_reply(XConnection(), xcb_get_atom_name(XConnection(), atom), nullptr),
        &std::free);
    return reply ? std::string(xcb_get_atom_name_name(reply.get()),
                               static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())))
                 : std::string();
}

// What the window manager offers on a window, and the sizes the window asks for.
struct OfferedFrame {
    std::set<std::string> actions;
    std::optional<QSize> smallest;
    std::optional<QSize> largest;
};

// Empty until the window manager has taken the window on.
std::optional<OfferedFrame> FrameOffered(const QWidget& window) {
    OfferedFrame frame;
    for (const std::uint32_t atom : XWords(window, "_NET_WM_ALLOWED_ACTIONS")) {
        frame.actions.insert(XAtomName(atom));
    }
    if (frame.actions.empty()) {
        return std::nullopt;
    }
    // WM_SIZE_HINTS: flags, four unused words, then the smallest and the largest size.
    constexpr std::uint32_t kSmallest = 16;
    constexpr std::uint32_t kLargest = 32;
    if (const std::vector<std::uint32_t> hints = XWords(window, "WM_NORMAL_HINTS");
        hints.size() >= 9) {
        if ((hints[0] & kSmallest) != 0) {
            frame.smallest = QSize(static_cast<int>(hints[5]), static_cast<int>(hints[6]));
        }
        if ((hints[0] & kLargest) != 0) {
            frame.largest = QSize(static_cast<int>(hints[7]), static_cast<int>(hints[8]));
        }
    }
    return frame;
}

// The window manager is asked to close the window, as its close box does.
void PressCloseBox(const QWidget& window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = XAtom("_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    // From a pager, as a user's own request.
    message.data.data32[1] = 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(XConnection())).data->root;
    xcb_send_event(XConnection(), 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(XConnection());
}

void ExpectNoMinimiseOrMaximise(const OfferedFrame& frame, const std::string& name) {
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN"}) {
        EXPECT_EQ(frame.actions.count(action), 0u) << name << " is offered " << action;
    }
}

// A window of fixed size says so: the smallest and the largest size it asks for are its own.
void ExpectFixedSize(const OfferedFrame& frame, const QWidget& window, const std::string& name) {
    if (window.minimumSize() != window.maximumSize()) {
        return;
    }
    const QSize size = window.size() * window.devicePixelRatio();
    EXPECT_EQ(frame.smallest, size) << name;
    EXPECT_EQ(frame.largest, size) << name;
}

class WindowFramesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        MainWindowTest::SetUp();
    }

    // The frame offered on the window called `name` once it is taken on and at rest
    // (windows slide in: a button pressed on the way is not heard).
    std::optional<OfferedFrame> FrameAtRest(const char* name) {
        QWidget* shown = ShownWindow(name);
        if (shown == nullptr) {
            stillFor_ = 0;
            return std::nullopt;
        }
        stillFor_ = shown->frameGeometry() == lastFrame_ ? stillFor_ + 1 : 0;
        lastFrame_ = shown->frameGeometry();
        if (stillFor_ < 5) {
            return std::nullopt;
        }
        return FrameOffered(*shown);
    }

    int stillFor_ = 0;
    QRect lastFrame_;
};

TEST_F(WindowFramesTest, TheMainWindowOffersMinimiseMaximiseFullScreenAndClose) {
    LoadWithSound(false);
    std::optional<OfferedFrame> frame;
    for (int i = 0; i < 500 && !frame; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        frame = FrameOffered(*window);
    }
    ASSERT_TRUE(frame.has_value()) << "the window manager never took the main window on";
    for (const char* action :
         {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
          "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_CLOSE"}) {
        EXPECT_EQ(frame->actions.count(action), 1u) << action;
    }
}

// A window opened from the board's menus, the button that leaves it, and whether the
// window manager's close box leaves it as that button does.
struct BlockingWindowCase {
    const char* label;
    const char* command;
    const char* window;
    const char* button;
    bool closeBoxLeaves;
};

class BlockingWindowFrameTest : public WindowFramesTest,
                                public ::testing::WithParamInterface<BlockingWindowCase> {};

TEST_P(BlockingWindowFrameTest, HasNoMinimiseOrMaximiseAndItsCloseBoxDoesWhatItsButtonDoes) {
    const BlockingWindowCase& given = GetParam();
    LoadWithSound(false);
    std::optional<OfferedFrame> frame;
    bool closeBoxPressed = false;
    bool leftByButton = false;
    // Ends when the window has gone, by its close box or by its button.
    RunModal([&] { Find<QAction>(given.command)->trigger(); },
             [&] {
                 QWidget* shown = ShownWindow(given.window);
                 if (closeBoxPressed) {
                     shown->findChild<QAbstractButton*>(given.button)->click();
                     leftByButton = true;
                     return true;
                 }
                 frame = FrameAtRest(given.window);
                 if (!frame) {
                     return false;
                 }
                 ExpectFixedSize(*frame, *shown, given.window);
                 PressCloseBox(*shown);
                 closeBoxPressed = true;
                 // Time for the request to go round the window manager.
                 QTest::qWait(300);
                 return false;
             });
    ASSERT_TRUE(frame.has_value()) << given.window << " was never taken on at rest";
    ExpectNoMinimiseOrMaximise(*frame, given.window);
    EXPECT_NE(leftByButton, given.closeBoxLeaves);
    // The board is still there to play on.
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenus, BlockingWindowFrameTest,
    ::testing::Values(
        BlockingWindowCase{"TopTen", "MenuViewTopTenScores", "frmTopTen", "btnOK", false},
        BlockingWindowCase{"GameStats", "MenuViewGameStats", "frmGameStats", "btnOK", true},
        BlockingWindowCase{"Pause", "MenuFilePauseGame", "frmGameStats", "btnOK", true},
        BlockingWindowCase{"About", "MenuHelpAbout", "frmAbout", "btnOk", false},
        BlockingWindowCase{"ChooseDeal", "MenuFileChooseDeal", "frmChooseDeal", "btnCancel", true},
        BlockingWindowCase{"History", "MenuViewHistory", "frmHistory", "btnClose", true},
        BlockingWindowCase{"PlayerList", "MenuViewPlayerList", "frmPlayerList", "btnClose", true}),
    [](const auto& info) { return std::string(info.param.label); });

// A new player's first start: the title, the empty player list, the add-player box,
// the list with the new name, the quick start and its example, each looked at once at rest.
TEST_F(WindowFramesTest, NoWindowOfAFirstStartOffersMinimiseOrMaximise) {
    std::map<std::string, OfferedFrame> seen;
    // Each window looked at once it has stood still a while (small boxes unroll,
    // others slide in) and the window manager has taken it on.
    std::map<std::string, std::pair<QRect, int>> still;
    const auto look = [&](const char* name) {
        QWidget* shown = ShownWindow(name);
        if (shown == nullptr || seen.count(name) != 0) {
            return;
        }
        auto& [last, polled] = still[name];
        polled = shown->frameGeometry() == last ? polled + 1 : 0;
        last = shown->frameGeometry();
        if (polled < 5) {
            return;
        }
        if (std::optional<OfferedFrame> frame = FrameOffered(*shown)) {
            ExpectFixedSize(*frame, *shown, name);
            seen.emplace(name, *frame);
        }
    };
    // The title goes by itself, its waits not waited here: it is held at its first
    // wait until it has been looked at.
    effects.onCall = [&](const RecordingEffects::Call&) {
        for (int i = 0; i < 300 && ShownWindow("frmTitle") && seen.count("frmTitle") == 0; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            look("frmTitle");
        }
    };
    bool loaded = false;
    int polls = 0;
    bool named = false;
    const bool done =
        RunModal([&] { loaded = window->Load(); },
                 [&] {
                     ++polls;
                     for (const char* name : {"frmTitle", "frmPlayerList", "frmAddPlayer",
                                              "frmInstructions", "frmExample"}) {
                         look(name);
                     }
                     for (const char* name : {"frmExample", "frmInstructions"}) {
                         if (QWidget* help = ShownWindow(name)) {
                             if (seen.count(name) != 0 && polls % 10 == 0) {
                                 help->findChild<QAbstractButton*>("btnClose")->click();
                                 return std::string(name) == "frmInstructions";
                             }
                             return false;
                         }
                     }
                     if (QWidget* box = ShownWindow("frmAddPlayer")) {
                         auto* name = box->findChild<QLineEdit*>("txtPlayerName");
                         if (name->text().isEmpty()) {
                             // Typed through the X server: the box has the keyboard.
                             QTest::keyClicks(name, "Ann");
                         }
                         if (seen.count("frmAddPlayer") != 0 && polls % 10 == 0) {
                             named = true;
                             QTest::keyClick(name, Qt::Key_Return);
                         }
                         return false;
                     }
                     auto* list = static_cast<frmPlayerList*>(ShownWindow("frmPlayerList"));
                     if (list == nullptr || seen.count("frmPlayerList") == 0 || polls % 20 != 0) {
                         return false;
                     }
                     auto* names = list->findChild<QListWidget*>("lstNames");
                     if (names->count() == 0 && !named) {
                         QMetaObject::invokeMethod(list->findChild<QAction*>("MenuFileAddPlayer"),
                                                   &QAction::trigger, Qt::QueuedConnection);
                     } else if (names->count() > 0) {
                         names->setCurrentRow(0);
                         list->ChoosePlayer();
                     }
                     return false;
                 });
    effects.onCall = nullptr;
    ASSERT_TRUE(done);
    ASSERT_TRUE(loaded);
    for (const char* name :
         {"frmTitle", "frmPlayerList", "frmAddPlayer", "frmInstructions", "frmExample"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(seen.count(name), 1u) << "never taken on by the window manager";
        ExpectNoMinimiseOrMaximise(seen.at(name), name);
    }
}

}  // namespace
}  // namespace zandrel::testing
