// The game as it runs for a player, on a fixed shuffle: the screen-reader test
// starts it, and reads and plays it through the desktop's accessibility bus
// alone. It differs from the program only in what it is handed: a shuffle seeded
// with the number given, a data folder of its own holding one player ("Reader",
// sound off, no quick start), and a desktop that starts and opens nothing.
//
//     zandrel_fixed_deal SEED
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "players/players_file.h"
#include "shell/desktop_launcher.h"
#include "shell/qt/qt_effects.h"
#include "shell/random_source.h"

namespace {

class NoDesktop : public zandrel::DesktopLauncher {
  public:
    bool StartProgram(const std::string&, const std::vector<std::string>&,
                      const std::string&) override {
        return false;
    }
    bool OpenPage(const std::string&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zandrel");
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: %s SEED\n", argv[0]);
        return 2;
    }
    const int seed = app.arguments()[1].toInt();

    QTemporaryDir data;
    const QString dataFolder = data.path() + "/";
    zandrel::SeededRandom cipherRandom(3);
    zandrel::PlayersFile roster((dataFolder + "players.dat").toStdString(), cipherRandom);
    zandrel::PlayerRecord reader;
    roster.AppendNewPlayer("Reader", reader);
    reader.gblSoundOn = false;
    reader.gblShowInstructions = false;
    roster.SavePlayerRecord(reader);

    const QString appFolder = QCoreApplication::applicationDirPath() + "/";
    zandrel::QtEffects effects(appFolder);
    zandrel::SeededRandom random(seed);
    NoDesktop desktop;
    zandrel::MainWindow window({effects, random, appFolder, dataFolder,
                                [] { QCoreApplication::exit(0); }, desktop,
                                QCoreApplication::applicationFilePath()});
    if (!window.Load()) {
        return 1;
    }
    return QApplication::exec();
}
