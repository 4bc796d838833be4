/*
 * Runs generated rosters and texts through the reading, saving and deciphering code, with fixed
 * seeds for the generator. RosterGenerator mixes sound records with damaged, random and blank
 * lines, and notes the sound ones in a map that the first test takes as its expected result. That
 * test loads the noted players, saves one of them and checks that the other lines keep their
 * bytes. The second test borrows the generator's two text makers to check the length of deciphered
 * text.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "players/plain_record.h"
#include "players/player_entry.h"
#include "players/players_file.h"
#include "players/record_cipher.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Builds rosters that mix sound lines with damaged and made-up ones.
class RosterGenerator {
  public:
    RosterGenerator(unsigned seed, PlayersFile& file) : rng_(seed), file_(file) {}

    std::string Roster(std::map<std::string, std::int32_t>& soundPlayers) {
        std::string roster;
        const int lineCount = Pick(0, 40);
        for (int i = 0; i < lineCount; ++i) {
            roster += NextLine(i, soundPlayers);
            // Picks 0 to 4 give CR LF, 5 to 7 a line feed, and 8 or 9 a doubled CR before the LF,
            // which SplitLines reads as a line ended by CR and then an empty line. On the last
            // line, 8 or 9 means no ending at all.
            const int ending = Pick(0, 9);
            if (i + 1 < lineCount || ending < 8) {
                roster += ending < 5 ? "\r\n" : ending < 8 ? "\n" : "\r\r\n";
            }
        }
        return roster;
    }

    std::string RandomBytes(int maxLength) {
        std::string bytes(static_cast<std::size_t>(Pick(0, maxLength)), '\0');
        for (char& c : bytes) {
            c = static_cast<char>(Pick(0, 255));
        }
        return bytes;
    }

    std::string RandomHexish(int maxLength) {
        static constexpr char kAlphabet[] = "0123456789ABCDEFabcdef GZ-";
        std::string text(static_cast<std::size_t>(Pick(0, maxLength)), ' ');
        for (char& c : text) {
            // The array's size counts the closing zero, so the last usable index is sizeof - 2: 25
            // for these 26 characters.
            c = kAlphabet[Pick(0, sizeof kAlphabet - 2)];
        }
        return text;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    PlayerRecord RandomPlayer(const std::string& name) {
        PlayerRecord player;
        player.gblPlayerName = name;
        player.gblBankroll = Pick(-100000, 100000);
        player.gblGamesPlayed = Pick(0, 500);
        player.gblSoundOn = Pick(0, 1) == 1;
        return player;
    }

    std::string NextLine(int index, std::map<std::string, std::int32_t>& soundPlayers) {
        switch (Pick(0, 4)) {
            case 0: {
                // The index makes the name unique within a roster. Damaged records start with M
                // instead, so one that still reads well under its own name does not clash with a
                // sound player.
                const PlayerRecord player = RandomPlayer("V" + std::to_string(index));
                soundPlayers[player.gblPlayerName] = player.gblBankroll;
                return file_.EncipherRecord(player);
            }
            case 1: {
                std::string line = file_.EncipherRecord(RandomPlayer("M" + std::to_string(index)));
                for (int k = Pick(1, 4); k > 0; --k) {
                    const std::size_t at = static_cast<std::size_t>(Pick(0, int(line.size()) - 1));
                    switch (Pick(0, 2)) {
                        case 0:
                            line[at] = static_cast<char>(Pick(1, 255));
                            break;
                        case 1:
                            line.erase(at, 1);
                            break;
                        default:
                            line.resize(at);
                            break;
                    }
                    // A cut at position 0 leaves nothing to damage, and the next Pick would be
                    // asked for 0 to -1. This break leaves the for loop, not just the switch.
                    if (line.empty()) {
                        break;
                    }
                }
                return line;
            }
            case 2:
                return RandomBytes(120);
            case 3:
                return RandomHexish(300);
            default:
                return std::string(static_cast<std::size_t>(Pick(0, 3)), ' ');
        }
    }

    std::mt19937 rng_;
    PlayersFile& file_;
};

TEST(RosterFuzzTest, GeneratedDamagedRostersNeverLoseASoundPlayer) {
    TempFolder folder;
    SeededRandom random(11);
    PlayersFile file(folder / "players.dat", random);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RosterGenerator generator(seed, file);
        std::map<std::string, std::int32_t> soundPlayers;
        const std::string roster = generator.Roster(soundPlayers);
        WriteBytes(folder / "players.dat", roster);

        // The formatted text is not checked; the point is that formatting gets through whatever
        // records the reader lists.
        for (const std::string& plain : file.ReadPlainRecords()) {
            (void)FormatPlayerEntry(plain);
        }
        PlayerRecord player;
        for (const auto& [name, bankroll] : soundPlayers) {
            ASSERT_TRUE(file.LoadPlayer(name, player)) << "seed " << seed << " " << name;
            ASSERT_EQ(player.gblBankroll, bankroll) << "seed " << seed;
        }
        if (soundPlayers.empty()) {
            continue;
        }
        // The map's first name is the smallest as text, so V10 is taken before V2.
        ASSERT_TRUE(file.LoadPlayer(soundPlayers.begin()->first, player));
        player.gblGamesPlayed += 1;
        ASSERT_TRUE(file.SavePlayerRecord(player));
        const std::vector<TextLine> before = SplitLines(roster);
        const std::string rewritten = ReadBytes(folder / "players.dat");
        const std::vector<TextLine> after = SplitLines(rewritten);
        ASSERT_EQ(after.size(), before.size()) << "seed " << seed;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The generator's own line indexes do not fit here, since random bytes can hold line
            // breaks and a doubled CR adds a line. The old text is asked instead whether it is a
            // sound record with the saved name.
            const std::optional<std::string> sound = file.SoundRecord(before[i].text);
            if (sound && RecordName(*sound) == player.gblPlayerName) {
                ASSERT_EQ(file.Decipher(after[i].text), FormatPlainRecord(player));
            } else {
                ASSERT_EQ(after[i].text, before[i].text) << "seed " << seed << " line " << i;
                ASSERT_EQ(after[i].ending, before[i].ending) << "seed " << seed << " line " << i;
            }
        }
    }
}

TEST(RosterFuzzTest, DecipheringAnyTextGivesOneCharacterPerPair) {
    TempFolder folder;
    SeededRandom random(12);
    PlayersFile file(folder / "players.dat", random);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        RosterGenerator generator(seed, file);
        const std::string text = seed % 2 ? generator.RandomBytes(80) : generator.RandomHexish(80);
        // The explicit length of the last key keeps its zero byte inside; without it the view
        // would end after the first byte.
        for (std::string_view key :
             {std::string_view("k7W"), std::string_view(), std::string_view("\xFF\x00\x01", 3)}) {
            const std::string plain = RecordCipher("D", key, text, random);
            // The first pair yields no character and a lone last character counts as a pair: 7 or
            // 8 characters of text give 3, and 3 give 1. Empty text needs the separate case
            // because size() - 1 would wrap around.
            ASSERT_EQ(plain.size(), text.size() <= 2 ? 0 : (text.size() - 1) / 2) << seed;
        }
    }
}

}  // namespace
}  // namespace zandrel
