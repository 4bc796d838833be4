// The game as it runs for a player, on a fixed shuffle: the screen-reader test
// starts it, and reads and plays it through the desktop's accessibility bus
// alone. It differs from the program only in what it is handed: a shuffle seeded
// with the number given, a data folder of its own holding one player ("Reader",
// sound off, no quick start) and the live status switched off unless asked for,
// and a desktop that starts and opens nothing.
//
//     zandrel_fixed_deal SEED DEAL_FILE [--live-status]
//
// Once the first deal lies on the board, DEAL_FILE lists it, one card a line
// ("column row name"): what the test expects to read, never what it reads.
//
// Its waits last a quarter of the program's own: what a screen reader is given to read
// does not hang on the pace, and the whole game then fits in a short test.
#include <QApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "board/board.h"
#include "board/card_library/card_name.h"
#include "common/random_source.h"
#include "players/live_status_setting.h"
#include "players/players_file.h"
#include "shell/desktop_launcher.h"
#include "shell/qt/qt_effects.h"

namespace {

class NoDesktop : public zandrel::DesktopLauncher {
  public:
    bool StartProgram(const std::string&, const std::vector<std::string>&,
                      const std::string&) override {
        return false;
    }
    bool OpenPage(const std::string&) override { return false; }
};

// The program's own effects, with every wait shortened.
class QuickEffects : public zandrel::Effects {
  public:
    explicit QuickEffects(zandrel::Effects& effects) : effects_(effects) {}
    void PlaySoundEffect(const std::string& fileName, zandrel::SoundMode mode) override {
        effects_.PlaySoundEffect(fileName, mode);
    }
    void PlayTransitionSound(const std::string& fileName) override {
        effects_.PlayTransitionSound(fileName);
    }
    void WaitSeconds(float seconds) override { effects_.WaitSeconds(seconds * kPace); }
    zandrel::MessageAnswer ShowMessage(const zandrel::MessageRequest& request) override {
        return effects_.ShowMessage(request);
    }

  private:
    static constexpr float kPace = 0.25f;
    zandrel::Effects& effects_;
};

void WriteDeal(const zandrel::Board& board, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    for (int column = 1; column <= board.gblNumCols; ++column) {
        for (int row = 1; row <= board.gblNumRows; ++row) {
            const std::string name = zandrel::CardName(board.BoardGrid[column][row]);
            file.write(QString("%1 %2 %3\n").arg(column).arg(row).arg(name.c_str()).toUtf8());
        }
    }
    file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zandrel");
    const QStringList arguments = app.arguments();
    const bool liveStatus = arguments.size() == 4 && arguments[3] == "--live-status";
    if (arguments.size() != 3 && !liveStatus) {
        std::fprintf(stderr, "usage: %s SEED DEAL_FILE [--live-status]\n", argv[0]);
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
    // Whether the deal can still be won is told when a search in the background ends, at
    // no moment a test can wait for: a test that hears only the game's own results
    // leaves it off.
    zandrel::SaveLiveStatusSetting(dataFolder.toStdString(), liveStatus);

    const QString appFolder = QCoreApplication::applicationDirPath() + "/";
    zandrel::QtEffects programEffects(appFolder);
    QuickEffects effects(programEffects);
    zandrel::SeededRandom random(seed);
    NoDesktop desktop;
    zandrel::MainWindow window({effects, random, appFolder, dataFolder,
                                [] { QCoreApplication::exit(0); }, desktop,
                                QCoreApplication::applicationFilePath()});
    if (!window.Load()) {
        return 1;
    }
    WriteDeal(window.board(), app.arguments()[2]);
    return QApplication::exec();
}
