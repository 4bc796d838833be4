// returning_player quick|full DATA_FOLDER: starts the game as a returning player
// does (a roster of one, the first start's offers made, the quick start turned
// off) and prints, in milliseconds from the start of main, when a still, dealt
// board is on the window: the moment the start-up has laid the first deal and
// its hand panels. "quick" presses a key as soon as the title shows; "full"
// leaves the title alone. Both press Enter at the player list once it is still.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/main_window.h"
#include "common/random_source.h"
#include "players/folders.h"
#include "players/players_file.h"
#include "shell/first_start.h"
#include "shell/qt/qt_desktop_launcher.h"
#include "shell/qt/qt_effects.h"

namespace {

QWidget* Shown(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

void Press(QWidget& widget, Qt::Key key) {
    QApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s quick|full DATA_FOLDER\n", argv[0]);
        return 2;
    }
    const bool quick = std::strcmp(argv[1], "quick") == 0;
    QApplication app(argc, argv);
    const std::string dataFolder = zandrel::WithTrailingSlash(argv[2]);
    zandrel::ClaimFirstStart(dataFolder);
    zandrel::ClockRandom random;
    {
        zandrel::PlayersFile roster(dataFolder + "players.dat", random);
        zandrel::PlayerRecord player;
        if (!roster.LoadPlayer("Returning", player)) {
            roster.AppendNewPlayer("Returning", player);
            player.gblShowInstructions = false;
            roster.SavePlayerRecord(player);
        }
    }
    const QString appFolder = QString::fromStdString(
        zandrel::ChooseAppFolder(QCoreApplication::applicationDirPath().toStdString()));
    zandrel::QtEffects effects(appFolder, zandrel::PauseWhilePainting,
                               zandrel::SoundEngine::Device::None);
    zandrel::QtDesktopLauncher desktop;
    zandrel::MainWindow window({effects, random, appFolder, QString::fromStdString(dataFolder),
                                [] { std::exit(1); }, desktop,
                                QCoreApplication::applicationFilePath()});

    // The player: a key the moment the title shows, when quick; Enter at the list.
    bool titleSeen = false;
    QRect listWas;
    QElapsedTimer sinceEnter;
    QTimer player;
    player.setInterval(20);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (QWidget* title = Shown("frmTitle"); title != nullptr && !titleSeen) {
            titleSeen = true;
            if (quick) {
                Press(*title, Qt::Key_Space);
            }
        }
        // Enter once the list has come to rest; again only if it was not taken.
        QWidget* list = Shown("frmPlayerList");
        const QRect listIs = list != nullptr ? list->geometry() : QRect();
        const bool still = list != nullptr && listIs == listWas;
        listWas = listIs;
        if (still && (!sinceEnter.isValid() || sinceEnter.elapsed() > 1000)) {
            auto* names = list->findChild<QListWidget*>("lstNames");
            if (names->currentRow() < 0) {
                names->setCurrentRow(0);
            }
            sinceEnter.start();
            Press(*names, Qt::Key_Return);
        }
    });
    player.start();
    if (!window.Load()) {
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(sinceStart.elapsed()));
    return 0;
}
