// Counts how often each thread of the game wakes while the player does nothing: on a board
// just dealt, with the timer running after a first play, paused, and minimised. A game
// that sits in a window all afternoon should cost the machine nothing while nobody plays.
//
//     zandrel_wakeups [SECONDS]
//
// Each phase lasts SECONDS (default 60). Run it under a window manager, so that the main
// window can really be minimised, and without a sound server to measure the search for one
// (scripts/bench-wakeups.sh does both). The game runs on a fixed shuffle, with a roster of its
// own in a temporary folder; no player's files are touched.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/game_table.h"
#include "app/main_window.h"
#include "common/random_source.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "self_player.h"
#include "shell/qt/program_language.h"
#include "shell/qt/qt_effects.h"
#include "staged_roster.h"
#include "thread_wakeups.h"
#include "window_waits.h"

namespace {

// Lets the program run untouched for `seconds`: one timer, so that the count's own wake-up
// is a single one of the main thread.
void IdleFor(int seconds) {
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
}

// Lets whatever the last step started (a slide, a sound, a window coming in) end first.
void LetItSettle() {
    IdleFor(3);
}

void Measure(const char* phase, int seconds) {
    const zandrel::bench::ThreadWakeups before = zandrel::bench::ReadThreadWakeups();
    IdleFor(seconds);
    zandrel::bench::PrintWakeupRates(phase, before, zandrel::bench::ReadThreadWakeups(), seconds);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication::setApplicationName("Zandrel");
    zandrel::LoadProgramLanguage(QCoreApplication::applicationDirPath());
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    if (argc > 2 || seconds <= 0) {
        std::fprintf(stderr, "usage: %s [SECONDS]\n", argv[0]);
        return 2;
    }

    QTemporaryDir data;
    const QString dataFolder = data.path() + "/";
    zandrel::SeededRandom cipherRandom(3);
    zandrel::PlayersFile roster((dataFolder + "players.dat").toStdString(), cipherRandom);
    zandrel::driving::AddPlayer(roster, "Ann", 5000, 4);

    const QString appFolder = QCoreApplication::applicationDirPath() + "/";
    zandrel::QtEffects effects(appFolder);
    zandrel::SeededRandom random(7);
    zandrel::driving::NoDesktop desktop;
    zandrel::MainWindow window({effects, random, appFolder, dataFolder, [] {}, desktop,
                                QCoreApplication::applicationFilePath()});
    zandrel::driving::WhenModalShows("frmPlayerList", [](QWidget& list) {
        zandrel::driving::WhenSettled(list, [&list] {
            list.findChild<QListWidget*>("lstNames")->setCurrentRow(0);
            static_cast<zandrel::frmPlayerList&>(list).ChoosePlayer();
        });
    });
    if (!window.Load()) {
        std::fprintf(stderr, "the game did not start\n");
        return 1;
    }
    LetItSettle();
    Measure("board dealt, timer not started", seconds);

    // The timer starts with the first play.
    const zandrel::Board& board = window.board();
    zandrel::GameTable& table = window.table();
    const zandrel::sim::Options options = zandrel::sim::FindOptions(board);
    if (options.accepted.empty()) {
        std::fprintf(stderr, "the deal has no play\n");
        return 1;
    }
    for (const zandrel::CardId card : options.accepted.front().cards) {
        table.HandlePress(QPoint(board.cards.GetCardX(card) + 30, board.cards.GetCardY(card) + 5));
        table.HandleRelease(Qt::LeftButton);
    }
    table.HandleRelease(Qt::RightButton);
    LetItSettle();
    Measure("timer running", seconds);

    zandrel::driving::WhenModalShows("frmGameStats", [seconds](QWidget& pause) {
        zandrel::driving::WhenSettled(pause, [&pause, seconds] {
            LetItSettle();
            Measure("paused", seconds);
            pause.findChild<QAbstractButton*>("btnOK")->click();
        });
    });
    window.findChild<QAction*>("MenuFilePauseGame")->trigger();
    LetItSettle();

    window.showMinimized();
    LetItSettle();
    if (!window.isMinimized()) {
        std::fprintf(stderr, "the window could not be minimised: is a window manager running?\n");
        return 1;
    }
    Measure("minimised", seconds);
    return 0;
}
