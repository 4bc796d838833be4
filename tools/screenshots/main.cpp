// Takes pictures of the real windows as the screen shows them: the title once its tiles are
// laid, the player list, its name box turning away a letter the roster cannot keep, the board in
// play with two cards marked and the keyboard's frame on a third, the statistics window over the
// board, the top ten holding the widest score its file can, two pages of the help, the quick start
// and its example, About, the pause, the hint, the messages over the board, the update check
// without a browser, choosing a deal, the game played to its end with the scoreboard of the win,
// counted and with its buttons up (or the window of a loss), the analysis of its deal with its
// line shown and stopped, the empty board of a finished game with its line on how to deal
// again, and the player's history. Last it prints how much memory it holds, every window having
// been open once. Each picture is cut from a grab of the whole screen, so it shows exactly the
// pixels the player would see; run it under a scale factor (QT_SCALE_FACTOR=2) to look at a
// high-density screen, and under a language (LANG=de_DE.UTF-8) to look at a translation.
//
//     zandrel_screenshots OUTPUT_FOLDER
//     zandrel_screenshots --memory
//
// With --memory it takes no pictures, whose copies of the screen would swell the
// figure, and only prints the memory it holds at the end (scripts/bench-memory.sh).
//
// The game runs at its own pace on a fixed shuffle (without a sound card it is
// silent), with a roster of its own in a temporary folder; no player's files
// are touched.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/freed_memory.h"
#include "app/game_table.h"
#include "app/main_window.h"
#include "board/card_library/card_identity.h"
#include "board/qt/board_surface.h"
#include "common/random_source.h"
#include "players/plain_record.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "players/storage_problem_reporter.h"
#include "scoring/game_tally.h"
#include "scoring/qt/game_history_database.h"
#include "scoring/top_ten.h"
#include "self_player.h"
#include "shell/desktop_launcher.h"
#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/program_language.h"
#include "shell/qt/qt_effects.h"
#include "staged_roster.h"
#include "ui/panel_3d.h"
#include "window_waits.h"

namespace {

using zandrel::driving::AddPlayer;
using zandrel::driving::WhenMessageShows;
using zandrel::driving::WhenModalShows;
using zandrel::driving::WhenSettled;

QString outputFolder;
bool takePictures = true;
bool allSaved = true;

// The seven games the first player of the roster has played before: her bankroll went from
// the new player's $1,000 to the $4,250 the roster holds after this game's fee.
void StageHistoryOfAnais(const QString& dataFolder, zandrel::Effects& effects) {
    zandrel::StorageProblemReporter storage(effects);
    zandrel::GameHistoryDatabase history((dataFolder + "history.sqlite").toStdString(), storage,
                                         effects);
    const std::optional<std::int32_t> finalScores[] = {
        std::nullopt, 4300, std::nullopt, 3150, 3800, std::nullopt, std::nullopt};
    std::int32_t bankroll = zandrel::NewPlayerBankroll;
    std::int32_t number = 0;
    for (const std::optional<std::int32_t>& finalScore : finalScores) {
        zandrel::GameRecord game;
        game.player = "Ana\xEFs";
        game.gameNumber = ++number;
        game.playedAt = 1'767'225'600 + number * 86'400;
        game.dealNumber = 1000 + static_cast<zandrel::DealNumber>(number) * 7919;
        game.won = finalScore.has_value();
        game.finalScore = finalScore;
        game.handPoints = finalScore ? 1200 : 650;
        bankroll += finalScore.value_or(0) - zandrel::ScoringConstants::gblEntryFee;
        game.bankrollAfter = bankroll;
        game.elapsedSeconds = 200 + number * 13;
        game.hintsUsed = number % 3;
        history.Record(game);
    }
}

// `window` as the screen shows it, frame and all.
void SaveScreenPicture(const QWidget& window, const QString& name) {
    if (!takePictures) {
        return;
    }
    // The whole screen, cut down here: a grab of part of a scaled screen does not
    // always start where the window is.
    QScreen* screen = window.screen();
    const QPixmap whole = screen->grabWindow(0);
    const qreal ratio = whole.devicePixelRatio();
    const QRect area = window.frameGeometry().translated(-screen->geometry().topLeft());
    const QPixmap shot = whole.copy(
        QRect((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()));
    const QString file = outputFolder + "/" + name;
    const bool saved = shot.save(file, "PNG");
    allSaved = allSaved && saved;
    std::printf("%s %s (%dx%d pixels, ratio %.2f)\n", saved ? "wrote" : "could not write",
                qPrintable(file), shot.width(), shot.height(), screen->devicePixelRatio());
}

// The windows that come and go by themselves, the title and the message over the board, each
// once it has stood still for half a second, the message once for every first line it shows.
void WatchPassingWindows(QObject& owner) {
    struct Watch {
        QString key;
        int stillFor = 0;
        std::set<QString> taken;
    };
    auto* poll = new QTimer(&owner);
    poll->setInterval(100);
    auto watches = std::make_shared<std::map<QString, Watch>>();
    QObject::connect(poll, &QTimer::timeout, [watches] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            const QString name = shown->objectName();
            if (!shown->isVisible() || (name != "frmTitle" && name != "frmMsg")) {
                continue;
            }
            Watch& watch = (*watches)[name];
            // The title once its tiles are laid and its panel unrolled.
            const auto* panel = shown->findChild<QWidget*>("Panel3D2");
            if (panel != nullptr && !panel->isVisible()) {
                continue;
            }
            const auto* line = shown->findChild<QLabel*>("Label1(0)");
            const QString shownLine = line != nullptr ? line->text() : QString();
            const QString key = QString("%1 %2,%3").arg(shownLine).arg(shown->x()).arg(shown->y());
            watch.stillFor = key == watch.key ? watch.stillFor + 1 : 0;
            watch.key = key;
            if (watch.stillFor == 5 && watch.taken.insert(shownLine).second) {
                SaveScreenPicture(
                    *shown,
                    QString("%1-%2.png").arg(name.mid(3).toLower()).arg(watch.taken.size()));
            }
        }
    });
    poll->start();
}

// What the process holds in memory now, from the kernel's own count.
long ResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // As the game itself starts.
    zandrel::ReturnLargeFreedBlocks();
    QApplication app(argc, argv);
    zandrel::ReturnFreedRoomAfterWindowsClose();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication::setApplicationName("Zandrel");
    zandrel::LoadProgramLanguage(QCoreApplication::applicationDirPath());
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER | --memory\n", argv[0]);
        return 2;
    }
    if (app.arguments()[1] == "--memory") {
        takePictures = false;
    } else {
        outputFolder = app.arguments()[1];
        QDir().mkpath(outputFolder);
    }

    QTemporaryDir data;
    const QString dataFolder = data.path() + "/";
    zandrel::SeededRandom cipherRandom(3);
    zandrel::PlayersFile roster((dataFolder + "players.dat").toStdString(), cipherRandom);
    // A name beyond ASCII, as the roster keeps it (single-byte set), shown on the board.
    AddPlayer(roster, "Ana\xEFs", 4250, 7);
    AddPlayer(roster, "Bob", 1000, 1);
    AddPlayer(roster, "Cleo", -750, 12);

    zandrel::TopTenList highScores;
    zandrel::WriteDefaultTopTen(dataFolder.toStdString());
    zandrel::LoadTopTen(dataFolder.toStdString(), highScores);
    highScores.gblTopTen[9] = {"Wilhelmina Throckmorton", 2147483647};
    zandrel::SaveTopTen(dataFolder.toStdString(), highScores);

    const QString appFolder = QCoreApplication::applicationDirPath() + "/";
    zandrel::QtEffects effects(appFolder);
    zandrel::SeededRandom random(7);
    zandrel::driving::NoDesktop desktop;
    zandrel::MainWindow window({effects, random, appFolder, dataFolder, [] {}, desktop,
                                QCoreApplication::applicationFilePath()});
    StageHistoryOfAnais(dataFolder, effects);

    WatchPassingWindows(app);

    // The list, then its name box turning away letters the roster cannot keep,
    // then back to the list to choose the first player.
    WhenModalShows("frmPlayerList", [](QWidget& list) {
        WhenSettled(list, [&list] {
            SaveScreenPicture(list, "players.png");
            WhenModalShows("frmAddPlayer", [&list](QWidget& box) {
                WhenSettled(box, [&list, &box] {
                    auto* name = box.findChild<QLineEdit*>("txtPlayerName");
                    name->insert(QString::fromUtf8("Jos\u00E9"));
                    name->insert(QString::fromUtf8("\u0416"));
                    QTest::qWait(500);
                    SaveScreenPicture(box, "add-player.png");
                    box.findChild<QAbstractButton*>("btnOkCancel(1)")->click();
                    WhenSettled(list, [&list] {
                        list.findChild<QListWidget*>("lstNames")->setCurrentRow(0);
                        static_cast<zandrel::frmPlayerList&>(list).ChoosePlayer();
                    });
                });
            });
            QMetaObject::invokeMethod(list.findChild<QAction*>("MenuFileAddPlayer"),
                                      &QAction::trigger, Qt::QueuedConnection);
        });
    });
    if (!window.Load()) {
        std::fprintf(stderr, "the game did not start\n");
        return 1;
    }

    zandrel::GameTable& table = window.table();
    zandrel::BoardSurface& surface = window.surface();
    const zandrel::Board& board = window.board();
    for (const int column : {3, 4}) {
        const zandrel::CardId card = board.BoardGrid[column][board.gblNumRows];
        table.HandlePress(QPoint(board.cards.GetCardX(card) + 30, board.cards.GetCardY(card) + 30));
        table.HandleRelease(Qt::LeftButton);
    }
    surface.setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) {
        QTest::keyClick(&surface, key);
    }
    QTest::qWait(1000);
    SaveScreenPicture(window, "board.png");

    // A refused play: two touching cards of different ranks on the bottom row,
    // struck through while the flash is on, and as they are left once it is over.
    for (const int column : {3, 4}) {
        const zandrel::CardId card = board.BoardGrid[column][board.gblNumRows];
        table.HandlePress(QPoint(board.cards.GetCardX(card) + 30, board.cards.GetCardY(card) + 30));
        table.HandleRelease(Qt::LeftButton);
    }
    for (int column = 1; column < board.gblColsLeft; ++column) {
        const zandrel::CardId left = board.BoardGrid[column][board.gblNumRows];
        const zandrel::CardId right = board.BoardGrid[column + 1][board.gblNumRows];
        const zandrel::CardFace leftFace = zandrel::FaceOf(left);
        const zandrel::CardFace rightFace = zandrel::FaceOf(right);
        if (leftFace.kind == zandrel::CardFace::Kind::Plain &&
            rightFace.kind == zandrel::CardFace::Kind::Plain && leftFace.value != rightFace.value) {
            for (const zandrel::CardId card : {left, right}) {
                table.HandlePress(
                    QPoint(board.cards.GetCardX(card) + 30, board.cards.GetCardY(card) + 30));
                table.HandleRelease(Qt::LeftButton);
            }
            table.HandleRelease(Qt::RightButton);
            QTest::qWait(30);
            SaveScreenPicture(window, "refused-flash-on.png");
            QTest::qWait(1000);
            SaveScreenPicture(window, "refused-flash-over.png");
            for (const zandrel::CardId card : {left, right}) {
                table.HandlePress(
                    QPoint(board.cards.GetCardX(card) + 30, board.cards.GetCardY(card) + 30));
                table.HandleRelease(Qt::LeftButton);
            }
            break;
        }
    }

    // Over the board it belongs to.
    WhenModalShows("frmGameStats", [&window](QWidget& stats) {
        WhenSettled(stats, [&window, &stats] {
            SaveScreenPicture(window, "statistics.png");
            stats.findChild<QAbstractButton*>("btnOK")->click();
        });
    });
    table.RunGameStats(false);

    WhenModalShows("frmTopTen", [](QWidget& topTen) {
        WhenSettled(topTen, [&topTen] {
            SaveScreenPicture(topTen, "topten.png");
            topTen.findChild<QAbstractButton*>("btnOK")->click();
        });
    });
    window.findChild<QAction*>("MenuViewTopTenScores")->trigger();

    // The help, at pages where pictures of cards stand beside the text.
    window.findChild<QAction*>("MenuHelpContents")->trigger();
    auto* help = window.findChild<zandrel::HelpWindow*>();
    for (const auto& [page, name] : {std::pair{"hands.html#three", "help-hands.png"},
                                     std::pair{"touch.html", "help-touch.png"}}) {
        help->ShowPage(page);
        QEventLoop settled;
        WhenSettled(*help, [help, name, &settled] {
            SaveScreenPicture(*help, name);
            settled.quit();
        });
        settled.exec();
    }
    help->close();

    // The quick start, once its example has been looked at and closed.
    WhenModalShows("frmInstructions", [](QWidget& quickStart) {
        WhenModalShows("frmExample", [&quickStart](QWidget& example) {
            WhenSettled(example, [&quickStart, &example] {
                SaveScreenPicture(example, "example.png");
                example.findChild<QAbstractButton*>("btnClose")->click();
                WhenSettled(quickStart, [&quickStart] {
                    SaveScreenPicture(quickStart, "quick-start.png");
                    quickStart.findChild<QAbstractButton*>("btnClose")->click();
                });
            });
        });
    });
    window.findChild<QAction*>("MenuHelpOverview")->trigger();

    // The other windows of the menus: About, the pause, the hint's answer, and the
    // choice of a deal.
    WhenModalShows("frmAbout", [](QWidget& about) {
        WhenSettled(about, [&about] {
            // Its button answers once the window has come in.
            static_cast<zandrel::frmAbout&>(about).Activate();
            SaveScreenPicture(about, "about.png");
            about.findChild<QAbstractButton*>("btnOk")->click();
        });
    });
    window.findChild<QAction*>("MenuHelpAbout")->trigger();
    WhenModalShows("frmGameStats", [](QWidget& pause) {
        WhenSettled(pause, [&pause] {
            SaveScreenPicture(pause, "pause.png");
            pause.findChild<QAbstractButton*>("btnOK")->click();
        });
    });
    window.findChild<QAction*>("MenuFilePauseGame")->trigger();
    WhenMessageShows([](QMessageBox& hint) {
        SaveScreenPicture(hint, "hint.png");
        hint.buttons().front()->click();
    });
    window.findChild<QAction*>("MenuViewHint")->trigger();
    // The update check with no browser to show the release history.
    WhenMessageShows([](QMessageBox& failed) {
        SaveScreenPicture(failed, "update-check.png");
        failed.buttons().front()->click();
    });
    window.findChild<QAction*>("MenuCheckForUpdates")->trigger();
    WhenModalShows("frmChooseDeal", [](QWidget& choose) {
        WhenSettled(choose, [&choose] {
            SaveScreenPicture(choose, "choose-deal.png");
            choose.findChild<QAbstractButton*>("btnCancel")->click();
        });
    });
    window.findChild<QAction*>("MenuFileChooseDeal")->trigger();

    // The game played to its end as the simulator plays, marking with the mouse: the scoreboard
    // once it has counted the win up, or the window of a lost game.
    WhenModalShows("frmScoreboard", [](QWidget& scoreboard) {
        WhenSettled(scoreboard, [&scoreboard] {
            // Once the count has reached the final score; the count runs on while this waits.
            auto* finalScore = scoreboard.findChild<zandrel::Panel3D*>("pnlFinalScore");
            auto* counted = new QTimer(&scoreboard);
            counted->setInterval(100);
            QObject::connect(counted, &QTimer::timeout, [counted, finalScore, &scoreboard] {
                if (finalScore->caption().trimmed().isEmpty()) {
                    return;
                }
                counted->stop();
                QTimer::singleShot(500, &scoreboard, [&scoreboard] {
                    SaveScreenPicture(scoreboard, "scoreboard.png");
                    // It takes no answer while it comes in.
                    WhenModalShows("frmTopTen", [](QWidget& topTen) {
                        WhenSettled(topTen, [&topTen] {
                            topTen.findChild<QAbstractButton*>("btnOK")->click();
                        });
                    });
                    // Its buttons answer once the count is over.
                    auto* closing = new QTimer(&scoreboard);
                    closing->setInterval(100);
                    QObject::connect(closing, &QTimer::timeout, [&scoreboard] {
                        auto* close = scoreboard.findChild<QAbstractButton*>("btnClose");
                        if (close->isEnabled() && close->isVisible()) {
                            SaveScreenPicture(scoreboard, "scoreboard-buttons.png");
                            close->click();
                        }
                    });
                    closing->start();
                });
            });
            counted->start();
        });
    });
    WhenModalShows("frmGameStats", [](QWidget& lost) {
        WhenSettled(lost, [&lost] {
            SaveScreenPicture(lost, "lost.png");
            lost.findChild<QAbstractButton*>("btnOK")->click();
        });
    });
    zandrel::sim::SelfPlayer player(7);
    const auto click = [&](zandrel::CardId card) {
        table.HandlePress(QPoint(board.cards.GetCardX(card) + 30, board.cards.GetCardY(card) + 5));
        table.HandleRelease(Qt::LeftButton);
    };
    for (int plays = 0; board.gblGameInProgress && plays < 300; ++plays) {
        if (plays == 4) {
            // The live status, once its search has answered for the board as it now lies.
            const auto* live = window.findChild<QWidget*>("c_LiveStatus");
            QElapsedTimer waited;
            waited.start();
            while (live != nullptr && !live->isVisible() && waited.elapsed() < 10'000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            SaveScreenPicture(window, "live-status.png");
        }
        const zandrel::sim::Choice choice = player.Choose(board);
        for (const zandrel::CardId card : choice.cards) {
            click(card);
        }
        table.HandleRelease(Qt::RightButton);
        for (const zandrel::CardId card : choice.cards) {
            if (board.cards.GetUser2(card) == -1) {
                click(card);
            }
        }
    }

    // The analysis of the deal just played, which opens once a game is over; then its line
    // shown on the board beside it, and the board once Stop has ended the line.
    WhenModalShows("frmAnalyseDeal", [&window](QWidget& analyse) {
        WhenSettled(analyse, [&window, &analyse] {
            SaveScreenPicture(analyse, "analyse-deal.png");
            auto* showMe = analyse.findChild<QAbstractButton*>("btnShowMe");
            auto* solved = new QTimer(&analyse);
            solved->setInterval(100);
            QObject::connect(solved, &QTimer::timeout, [solved, showMe, &window, &analyse] {
                if (!showMe->isEnabled()) {
                    return;
                }
                solved->stop();
                QTimer::singleShot(3000, &analyse, [&window, &analyse] {
                    SaveScreenPicture(window, "analyse-showing.png");
                    SaveScreenPicture(analyse, "analyse-showing-window.png");
                    analyse.findChild<QAbstractButton*>("btnStop")->click();
                    QTimer::singleShot(1500, &analyse, [&window, &analyse] {
                        SaveScreenPicture(window, "analyse-stopped.png");
                        analyse.findChild<QAbstractButton*>("btnClose")->click();
                    });
                });
                showMe->click();
            });
            solved->start();
        });
    });
    window.findChild<QAction*>("MenuFileAnalyseDeal")->trigger();

    // The board of a game that is over, as Close Window on its last window leaves it.
    window.board().gblGameInProgress = false;
    table.RepaintWholeWindow();
    QTest::qWait(500);
    SaveScreenPicture(window, "finished.png");
    WhenModalShows("frmHistory", [](QWidget& history) {
        WhenSettled(history, [&history] {
            SaveScreenPicture(history, "history.png");
            history.findChild<QAbstractButton*>("btnClose")->click();
        });
    });
    window.findChild<QAction*>("MenuViewHistory")->trigger();
    // Every window has been open once.
    std::printf("resident after a whole game with every window opened: %ld kB\n",
                ResidentKilobytes());
    return allSaved ? 0 : 1;
}
