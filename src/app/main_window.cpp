/*
 * Puts the main window together and decides when it may close. The constructor makes the menus and
 * the history first, then BuildControls makes the surface, toolbar, status bar and game table, and
 * ConnectCommands ties the menu actions to that table. Window and table share player_, storage_
 * and the services by reference, and the table reaches back through callbacks to save, close or
 * open the quick start. Closing and activation both ask Busy, so that neither disturbs a running
 * sequence.
 */
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>

#include "app/board_focus_keeper.h"
#include "app/command_state.h"
#include "app/full_screen_command.h"
#include "app/game_menus.h"
#include "app/game_table.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "app/window_settings.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/board_surface.h"
#include "common/effects.h"
#include "common/money.h"
#include "players/player_saves.h"
#include "players/players_file.h"
#include "scoring/qt/game_history_database.h"
#include "shell/qt/help_window.h"
#include "shell/qt/update_commands.h"
#include "ui/colors.h"
#include "ui/fixed_size_guard.h"
#include "ui/frame_placement.h"
#include "ui/modal_dialog_frames.h"
#include "ui/modal_minimise_guard.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

// At 96 dots per inch 8.25 points come to 11 pixels; setPointSizeF is needed because setPointSize
// takes whole points only.
QFont WindowFont() {
    QFont font("Liberation Sans");
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// A thin gold strip that sets the board off from the toolbar and the status bar,
// drawn at the screen's density: its label stretches it along, never up.
QPixmap FilledStatusStrip(qreal devicePixelRatio) {
    QPixmap strip(QSize(1, 4) * devicePixelRatio);
    // Set before the painter is opened, so that it draws in layout units: at a ratio of 2 the
    // pixmap is 2 by 8 pixels, yet the 1 by 4 rectangle still fills it.
    strip.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&strip);
    QLinearGradient gold(0, 0, 0, 4);
    gold.setColorAt(0, QColor(120, 90, 20));
    gold.setColorAt(0.5, QColor(250, 215, 110));
    gold.setColorAt(1, QColor(120, 90, 20));
    painter.fillRect(QRect(0, 0, 1, 4), gold);
    return strip;
}

}  // namespace

// The initialisers read services_, not the parameter, which has been moved from by then. In the
// body the order matters too: the full screen command and CommandState need menus_, the table
// built in BuildControls needs commands_ and history_, and ConnectCommands dereferences table_.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      motion_(services_.effects),
      faces_(std::make_unique<CardFaces>()),
      updates_(std::make_unique<UpdateCommands>(
          UpdateCommandsContext{services_.effects,
                                services_.desktop,
                                {"Zandrel", ZANDREL_VERSION_TEXT},
                                services_.appFolder,
                                services_.dataFolder,
                                services_.programFile,
                                [this] { EndProgramForUpdate(); }})),
      roster_(std::make_unique<PlayersFile>((services_.dataFolder + "players.dat").toStdString(),
                                            services_.random)) {
    setObjectName("frmMain");
    setWindowTitle("Zandrel");
    setFont(WindowFont());
    menus_ = std::make_unique<GameMenus>(*menuBar());
    fullScreen_ = new FullScreenCommand(*this, *menus_->MenuView);
    new ModalMinimiseGuard(this);
    new ModalDialogFrames(this);
    new FixedSizeGuard(this);
    new FramedWindowsKeptOnScreen(this);
    commands_ = std::make_unique<CommandState>(*menus_);
    help_ = std::make_unique<HelpSystem>(services_.appFolder, services_.effects);
    history_ = std::make_unique<GameHistoryDatabase>(
        (services_.dataFolder + "history.sqlite").toStdString(), storage_, services_.effects);
    BuildControls();
    ConnectCommands();
}

// Defaulted here, where the classes held by unique_ptr are complete; the header only declares
// them.
MainWindow::~MainWindow() = default;

// Valid only once BuildControls has made the table, as are tally and Busy.
Board& MainWindow::board() {
    return table_->board();
}

GameTally& MainWindow::tally() {
    return table_->tally();
}

bool MainWindow::Busy() const {
    return table_->Busy();
}

void MainWindow::BuildControls() {
    surface_ = new BoardSurface(*faces_, this);
    setCentralWidget(surface_);
    QPalette navy = surface_->palette();
    navy.setColor(QPalette::Window, BgrColor(palette::kNavy));
    surface_->setPalette(navy);

    // The callback reads table_ when it is called, not now: the table is made further down and
    // itself needs this toolbar.
    toolbar_ =
        new Toolbar(*surface_, *menus_, [this] { return table_->board().gblGameInProgress; });
    status_ = std::make_unique<StatusBar>(*surface_);

    for (int i = 0; i < 2; ++i) {
        lblFilledStatus[i] = new QLabel(surface_);
        lblFilledStatus[i]->setObjectName(QString("lblFilledStatus(%1)").arg(i));
        lblFilledStatus[i]->setPixmap(FilledStatusStrip(devicePixelRatioF()));
        lblFilledStatus[i]->setScaledContents(true);
    }

    table_ =
        new GameTable({services_.effects, services_.random, motion_, *this, *surface_, *commands_,
                       *toolbar_, *status_, player_, *roster_, topTen_,
                       services_.dataFolder.toStdString(), storage_, [this] { SavePlayerRecord(); },
                       [this] { CloseFromGame(); }, [this] { RunQuickStart(true); }, *history_});
    BuildPreferences();
    new BoardFocusKeeper(*this, *menuBar(), *surface_);
    BuildLiveStatus();

    connect(surface_, &BoardSurface::mouseMoved, toolbar_, &Toolbar::HideCaption);
}

void MainWindow::SavePlayerRecord() {
    // An empty name means there is no player to save, so the roster is left alone.
    if (!player_.gblPlayerName.empty()) {
        SavePlayerThrough(&storage_, *roster_, player_);
    }
}

void MainWindow::CloseFromGame() {
    // close() runs closeEvent before it returns, so the flag covers just this one attempt. If the
    // player then declines to forfeit, it is cleared again and a later close in mid-sequence is
    // refused as usual.
    closingFromGame_ = true;
    close();
    closingFromGame_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Mid-sequence the window cannot go: the sequence would go on over a
    // half-closed program. The game's own Exit Game may close it.
    if (Busy() && !closingFromGame_) {
        event->ignore();
        return;
    }
    if (board().gblGameInProgress) {
        //: %1 is the entry fee, a dollar amount.
        const MessageRequest question =
            Question(tr("Do you want to forfeit the current game and the %1 entry fee?")
                         .arg(MoneyText(ScoringConstants::gblEntryFee))
                         .toStdString(),
                     tr("Exit Current Game?").toStdString());
        // Any answer but Yes keeps the window open and the game as it is.
        if (services_.effects.ShowMessage(question) != MessageAnswer::Yes) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Saved before endProgram, which in main is std::exit and does not come back here.
    WindowSettings(services_.dataFolder).Save(*this);
    services_.endProgram();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange comes on losing the focus as well as on gaining it; isActiveWindow keeps
    // only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Busy()) {
        table_->RepaintWholeWindow();
    }
    if (event->type() == QEvent::WindowStateChange) {
        if (fullScreen_ != nullptr) {
            fullScreen_->FollowWindowState();
        }
        // A minimised board cannot be seen, so its clock does not run.
        if (isMinimized()) {
            table_->StopClock();
        } else {
            // Reached on maximising or entering full screen too, not just on coming back from
            // minimised.
            table_->ApplyTimerStartRule();
        }
    }
}

}  // namespace zandrel
