#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include "app/toolbar_icons.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/board_surface.h"
#include "board/qt/mark_picture.h"
#include "players/players_file.h"
#include "scoring/money.h"
#include "shell/effects.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/twips.h"

namespace zandrel {

namespace {

QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

QFont WindowFont() {
    QFont font("Liberation Sans");
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// A thin gold strip that sets the board off from the toolbar and the status bar.
QPixmap FilledStatusStrip() {
    QPixmap strip(1, 4);
    QPainter painter(&strip);
    QLinearGradient gold(0, 0, 0, 4);
    gold.setColorAt(0, QColor(120, 90, 20));
    gold.setColorAt(0.5, QColor(250, 215, 110));
    gold.setColorAt(1, QColor(120, 90, 20));
    painter.fillRect(QRect(0, 0, 1, 4), gold);
    return strip;
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      motion_(services_.effects),
      faces_(std::make_unique<CardFaces>()),
      roster_(std::make_unique<PlayersFile>((services_.dataFolder + "players.dat").toStdString(),
                                            services_.random)) {
    setObjectName("frmMain");
    setWindowTitle("Zandrel");
    setFont(WindowFont());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    BuildMenus();
    BuildControls();
    ConnectPlay();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    surface_ = new BoardSurface(*faces_, this);
    setCentralWidget(surface_);
    QPalette navy = surface_->palette();
    navy.setColor(QPalette::Window, BgrColor(palette::kNavy));
    surface_->setPalette(navy);

    c_Title = new Panel3D(surface_, "c_Title");
    c_Title->setBackColor(BgrColor(palette::kLightGrey));
    c_Title->setGeometry(0, 0, TwipsToPixels(12060), TwipsToPixels(495));
    c_Title->setBevelWidth(2);

    const char* toolTips[] = {"High Scores", "Player List", "Undo Last Move", "Game Stats",
                              "Hint",        "Help",        "New Game",       "Pause Game"};
    for (int i = 0; i < 8; ++i) {
        Command3D2[i] = new Button3D(c_Title, Indexed("Command3D2", i));
        Command3D2[i]->resize(TwipsToPixels(255), TwipsToPixels(255));
        Command3D2[i]->setPicture(ToolbarIcon(i, devicePixelRatioF()));
        Command3D2[i]->setBackColor(BgrColor(palette::kLightGrey));
        Command3D2[i]->setAccessibleName(toolTips[i]);
        Command3D2[i]->setFocusPolicy(Qt::NoFocus);
        Command3D2[i]->hide();
        connect(Command3D2[i], &Button3D::hovered, this, [this, i] { ShowToolbarCaption(i); });
        connect(Command3D2[i], &Button3D::clicked, this, [this] { HideToolbarCaption(); });
    }
    connect(Command3D2[2], &Button3D::clicked, MenuFileUndo, &QAction::trigger);
    connect(Command3D2[3], &Button3D::clicked, MenuViewGameStats, &QAction::trigger);
    connect(Command3D2[4], &Button3D::clicked, MenuViewHint, &QAction::trigger);
    connect(Command3D2[5], &Button3D::clicked, MenuHelpContents, &QAction::trigger);
    connect(Command3D2[0], &Button3D::clicked, MenuViewTopTenScores, &QAction::trigger);
    connect(Command3D2[1], &Button3D::clicked, MenuViewPlayerList, &QAction::trigger);
    connect(Command3D2[7], &Button3D::clicked, MenuFilePauseGame, &QAction::trigger);
    connect(Command3D2[6], &Button3D::clicked, this, [this] {
        (board_.gblGameInProgress ? MenuFileRestart : MenuFileNewGame)->trigger();
    });
    connect(c_Title, &Panel3D::mouseMoved, this, [this] { HideToolbarCaption(); });

    pnlToolbarCaption = new Panel3D(c_Title, "pnlToolbarCaption");
    pnlToolbarCaption->setBackColor(QColor(255, 255, 225));
    pnlToolbarCaption->resize(TwipsToPixels(1500), TwipsToPixels(285));
    pnlToolbarCaption->hide();

    chkSound = new QCheckBox("Use &Sound Effects", c_Title);
    chkSound->setObjectName("chkSound");
    chkSound->move(8, (c_Title->height() - chkSound->sizeHint().height()) / 2);
    chkSound->hide();

    lblTimer = new Panel3D(surface_, "lblTimer");
    lblTimer->resize(TwipsToPixels(2415), TwipsToPixels(360));
    lblTimer->setBackColor(QColor(16, 32, 96));
    lblTimer->setForeColor(QColor(255, 230, 120));
    lblTimer->setBevelOuter(Panel3D::Bevel::Inset);
    lblTimer->hide();

    // Slightly smaller than the window's own font so "Straight Flush" fits on one line.
    QFont handFont = WindowFont();
    handFont.setPointSizeF(7.5);
    for (int k = 0; k < 9; ++k) {
        lblHand[k] = new Panel3D(surface_, Indexed("lblHand", k));
        lblHand[k]->resize(TwipsToPixels(1215), TwipsToPixels(525));
        lblHand[k]->setBackColor(BgrColor(palette::kHandResting));
        lblHand[k]->setBevelWidth(2);
        lblHand[k]->setFont(handFont);
        lblHand[k]->hide();
    }

    Panel3D1 = new Panel3D(surface_, "Panel3D1");
    Panel3D1->setBackColor(BgrColor(palette::kLightGrey));
    Panel3D1->setBevelWidth(2);
    c_PlayerStatus = new Panel3D(Panel3D1, "c_PlayerStatus");
    c_PlayerStatus->resize(TwipsToPixels(7680), TwipsToPixels(360));
    c_PlayerStatus->setBackColor(BgrColor(palette::kLightGrey));
    c_PlayerStatus->setBevelOuter(Panel3D::Bevel::Inset);
    c_PlayerStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c_PlayerStatus->hide();
    c_score = new Panel3D(Panel3D1, "c_score");
    c_score->resize(TwipsToPixels(1875), TwipsToPixels(345));
    c_score->setBackColor(QColor(250, 250, 240));
    c_score->setBevelOuter(Panel3D::Bevel::Inset);
    c_score->hide();

    for (int i = 0; i < 2; ++i) {
        lblFilledStatus[i] = new QLabel(surface_);
        lblFilledStatus[i]->setObjectName(Indexed("lblFilledStatus", i));
        lblFilledStatus[i]->setPixmap(FilledStatusStrip());
        lblFilledStatus[i]->setScaledContents(true);
    }

    pic_covercards = new QWidget(surface_);
    pic_covercards->setObjectName("pic_covercards");
    pic_covercards->setAutoFillBackground(true);
    pic_covercards->setPalette(navy);
    pic_covercards->hide();

    pic_ClearCards = new QWidget(surface_);
    pic_ClearCards->setObjectName("pic_ClearCards");
    QPalette darkNavy = pic_ClearCards->palette();
    darkNavy.setColor(QPalette::Window, BgrColor(palette::kDarkNavy));
    pic_ClearCards->setPalette(darkNavy);
    pic_ClearCards->setAutoFillBackground(true);
    pic_ClearCards->resize(TwipsToPixels(1095), 1);
    pic_ClearCards->hide();

    pnlHandDefinition = new Panel3D(surface_, "pnlHandDefinition");
    pnlHandDefinition->setGeometry(TwipsToPixels(1080), TwipsToPixels(4920), TwipsToPixels(7095),
                                   TwipsToPixels(1935));
    pnlHandDefinition->hide();

    markPicture_ = MakeMarkPicture(devicePixelRatioF());

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);

    connect(surface_, &BoardSurface::mouseMoved, this, [this] {
        HideToolbarCaption();
        pnlHandDefinition->hide();
    });
}

void MainWindow::BuildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& text,
                      const QKeySequence& key = {}) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(key);
        return action;
    };
    MenuGame = menuBar()->addMenu("&Game");
    MenuGame->setObjectName("MenuGame");
    MenuFileNewGame = add(MenuGame, "MenuFileNewGame", "&New Game");
    MenuGame->addSeparator();
    MenuFileRestart = add(MenuGame, "MenuFileRestart", "&Restart Game");
    MenuFilePauseGame = add(MenuGame, "MenuFilePauseGame", "&Pause Game", QKeySequence("Ctrl+P"));
    MenuFileUndo = add(MenuGame, "MenuFileUndo", "&Undo Last Move", QKeySequence("Ctrl+Z"));
    MenuFileRefreshScreen = add(MenuGame, "MenuFileRefreshScreen", "R&efresh Screen", QKeySequence("F12"));
    MenuGame->addSeparator();
    MenuFileUseHandPopups = add(MenuGame, "MenuFileUseHandPopups", "Use Hand Definition Pop-ups");
    MenuFileUseHandPopups->setCheckable(true);
    MenuFileUseHandPopups->setChecked(true);
    MenuGame->addSeparator();
    MenuFileExit = add(MenuGame, "MenuFileExit", "E&xit");

    MenuView = menuBar()->addMenu("&View");
    MenuView->setObjectName("MenuView");
    MenuViewGameStats = add(MenuView, "MenuViewGameStats", "Current Game &Stats", QKeySequence("Ctrl+S"));
    MenuView->addSeparator();
    MenuViewHint = add(MenuView, "MenuViewHint", "&Hint", QKeySequence("Ctrl+H"));
    MenuView->addSeparator();
    MenuViewPlayerList = add(MenuView, "MenuViewPlayerList", "&Player List");
    MenuViewTopTenScores = add(MenuView, "MenuViewTopTenScores", "&Top Ten Scores");

    MenuHelp = menuBar()->addMenu("&Help");
    MenuHelp->setObjectName("MenuHelp");
    MenuHelpContents = add(MenuHelp, "MenuHelpContents", "&Contents", QKeySequence("F1"));
    MenuHelpOverview = add(MenuHelp, "MenuHelpOverview", "Overview/&Quick Start");
    MenuHelp->addSeparator();
    MenuCheckForUpdates = add(MenuHelp, "MenuCheckForUpdates", "Check For &Updates");
    MenuHelpAbout = add(MenuHelp, "MenuHelpAbout", "&About");

    connect(MenuFileRefreshScreen, &QAction::triggered, this, &MainWindow::RepaintWholeWindow);
    connect(MenuFileExit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::EnableToolButton(int index) { Command3D2[index]->setEnabled(true); }

void MainWindow::DisableToolButton(int index) { Command3D2[index]->setEnabled(false); }

void MainWindow::ShowToolbarCaption(int index) {
    static const char* const kCaptions[] = {" High Scores ", " Player List ", " Undo Last Move ",
                                            " Game Stats ",  " Hint ",        " Help ",
                                            nullptr,         " Pause Game "};
    const QString caption = index == 6
                                ? QString(board_.gblGameInProgress ? " Restart Game" : " Start New Game")
                                : QString(kCaptions[index]);
    pnlToolbarCaption->setCaption(caption);
    pnlToolbarCaption->show();
}

void MainWindow::HideToolbarCaption() { pnlToolbarCaption->hide(); }

void MainWindow::PumpEvents() { QCoreApplication::processEvents(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    if (board_.gblGameInProgress) {
        MessageRequest question;
        question.text = "Do you want to forfeit the current game and the " +
                        FormatMoney(ScoringConstants::gblEntryFee) + " entry fee?";
        question.title = "Exit Current Game?";
        question.icon = MessageIcon::Question;
        question.buttons = MessageButtons::YesNo;
        question.defaultButton = MessageAnswer::Yes;
        if (services_.effects.ShowMessage(question) != MessageAnswer::Yes) {
            event->ignore();
            return;
        }
    }
    event->accept();
    services_.endProgram();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    HoldWindowSize();
}

}  // namespace zandrel
