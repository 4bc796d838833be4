// The roster file players.dat as anyone could have edited it. Reading, listing,
// loading, saving, adding and deleting never crash; a rewrite leaves every other
// line (each line set aside among them) byte for byte as it was; a player read,
// saved and read again is the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/durable_file.h"
#include "common/text_lines.h"
#include "fuzz_check.h"
#include "players/plain_record.h"
#include "players/player_entry.h"
#include "players/players_file.h"
#include "scratch_folder.h"

namespace {

using namespace zandrel;

// A field left out of this comparison could be lost by a save without CheckSaveAndReload noticing.
bool SameRecord(const PlayerRecord& a, const PlayerRecord& b) {
    return a.gblPlayerName == b.gblPlayerName && a.gblBankroll == b.gblBankroll &&
           a.gblGamesPlayed == b.gblGamesPlayed && a.gblSoundOn == b.gblSoundOn &&
           a.gblShowInstructions == b.gblShowInstructions && a.gblHandPopups == b.gblHandPopups;
}

// A file that cannot be read gives the marker text instead, so a roster that vanishes between two
// snapshots shows up as a difference.
std::string Roster(const std::filesystem::path& file) {
    std::string content;
    return ReadFileBytes(file, content) ? content : "<missing>";
}

// The lines of a roster after its byte-order mark. With `textOnly`, the empty
// lines are left out: when the line between a line ended by a lone carriage
// return and an empty line ended by a line feed is deleted, the two endings meet
// and read as one, so that empty line (which holds nothing) merges into its
// neighbour's ending.
std::vector<TextLine> RosterLines(std::string_view content, std::string_view mark, bool textOnly) {
    // substr throws when the mark is longer than the content, so CheckRewrite first checks that
    // the rewritten roster still begins with the mark.
    std::vector<TextLine> lines = SplitLines(content.substr(mark.size()));
    if (textOnly) {
        std::erase_if(lines, [](const TextLine& line) { return line.text.empty(); });
    }
    return lines;
}

// Every line whose name is not `name` is still there, in order, with its own
// bytes and ending; the lines of `name` deciphered pass `check`.
template <typename Check>
void CheckRewrite(const PlayersFile& file, std::string_view before, std::string_view after,
                  std::string_view name, bool linesOfNameRemain, Check check) {
    const std::string_view mark = ByteOrderMarkOf(before);
    FUZZ_CHECK(after.substr(0, mark.size()) == mark, "a rewrite keeps the byte-order mark");
    const bool deleting = !linesOfNameRemain;
    const std::vector<TextLine> old = RosterLines(before, mark, deleting);
    const std::vector<TextLine> now = RosterLines(after, mark, deleting);
    std::size_t k = 0;
    for (const TextLine& line : old) {
        const std::optional<std::string> sound = file.SoundRecord(line.text);
        const bool named = sound && RecordName(*sound) == name;
        if (named && deleting) {
            continue;
        }
        FUZZ_CHECK(k < now.size(), "a rewrite loses no line");
        if (named) {
            check(file.Decipher(now[k].text));
        } else {
            const bool merged = deleting && line.ending == "\r" && now[k].ending == "\r\n";
            FUZZ_CHECK(now[k].text == line.text && (now[k].ending == line.ending || merged),
                       "a rewrite keeps every other line's bytes");
        }
        ++k;
    }
    FUZZ_CHECK(k == now.size(), "a rewrite adds no line");
}

void CheckSaveAndReload(PlayersFile& file, const std::string& name) {
    PlayerRecord player;
    FUZZ_CHECK(file.LoadPlayer(name, player), "a listed name loads");
    FUZZ_CHECK(player.gblPlayerName == name, "the loaded player has the name asked for");

    // Both changes make the record differ from the one loaded, so a save that reports success but
    // writes nothing is caught. The count goes from 2147483647 to 0 because signed overflow is
    // undefined.
    player.gblGamesPlayed = player.gblGamesPlayed == INT32_MAX ? 0 : player.gblGamesPlayed + 1;
    player.gblSoundOn = !player.gblSoundOn;
    const std::string before = Roster(file.path());
    // A save may refuse, but then not one byte of the roster may have changed.
    if (!file.SavePlayerRecord(player)) {
        FUZZ_CHECK(Roster(file.path()) == before, "a save that fails leaves the roster as it was");
        return;
    }
    const std::string after = Roster(file.path());
    const std::string plain = FormatPlainRecord(player);
    // The check runs on each line of this name, so duplicates must all hold the new record.
    CheckRewrite(file, before, after, name, true, [&](const std::string& saved) {
        FUZZ_CHECK(saved == plain, "a saved line deciphers to the current record");
    });

    PlayerRecord again;
    FUZZ_CHECK(file.LoadPlayer(name, again), "a saved player loads again");
    FUZZ_CHECK(SameRecord(again, player), "a player read, saved and read again is the same");

    // The first save worked, so this one has no excuse to fail. Deciphered text is compared rather
    // than file bytes, so a line enciphered with another seed still passes.
    const std::string once = Roster(file.path());
    FUZZ_CHECK(file.SavePlayerRecord(again), "saving the same player again works");
    CheckRewrite(file, once, Roster(file.path()), name, true, [&](const std::string& saved) {
        FUZZ_CHECK(saved == plain, "saving the same values twice gives the same records");
    });
}

void CheckDelete(PlayersFile& file, const std::string& name) {
    PlayerRecord current;
    // Making the deleted player the current one lets the check below see that the delete clears
    // `current`.
    current.gblPlayerName = name;
    const std::string before = Roster(file.path());
    if (!file.DeletePlayerRecords(name, current)) {
        FUZZ_CHECK(Roster(file.path()) == before,
                   "a delete that fails leaves the roster as it was");
        return;
    }
    FUZZ_CHECK(current.gblPlayerName.empty(), "deleting the current player leaves none current");
    // With no lines of the name remaining, CheckRewrite skips them before it would call the check,
    // so an empty one will do.
    CheckRewrite(file, before, Roster(file.path()), name, false, [](const std::string&) {});
    FUZZ_CHECK(!file.HasPlayerNamed(name), "no line of a deleted player is left");
}

void CheckAppend(PlayersFile& file) {
    // The blank after \xEB also ends the hexadecimal escape, which would otherwise take in any
    // hexadecimal digit that followed.
    static const std::string kNewcomer = "Zo\xEB Newcomer";  // single-byte set, as stored
    const std::string before = Roster(file.path());
    PlayerRecord added;
    FUZZ_CHECK(file.AppendNewPlayer(kNewcomer, added), "a new player can always be added");
    const std::string after = Roster(file.path());
    // A view into `after`, cut down step by step until only the added line is left.
    std::string_view kept(after);
    FUZZ_CHECK(kept.substr(0, before.size()) == before, "adding keeps the old bytes in front");
    kept.remove_prefix(before.size());
    const std::string_view ending = LineEndingOf(before);
    // For a roster "A\r\nB" whose ending is "\r\n", the added bytes must start with "\r\n";
    // otherwise the new record would run on from B on the same line.
    if (!before.empty() && before.back() != '\n' && before.back() != '\r') {
        FUZZ_CHECK(kept.substr(0, ending.size()) == ending,
                   "an unended last line gets the file's own ending first");
        kept.remove_prefix(ending.size());
    }
    // Text left over from a second line, or a missing ending, fails here.
    const std::vector<TextLine> added_lines = SplitLines(kept);
    FUZZ_CHECK(added_lines.size() == 1 && added_lines[0].ending == ending,
               "adding writes one whole line with the file's own ending");
    FUZZ_CHECK(file.Decipher(added_lines[0].text) == FormatPlainRecord(added),
               "the new line deciphers to the new player");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path roster = fuzz::Scratch().path() / "players.dat";
    const std::string content(reinterpret_cast<const char*>(data), size);
    if (!ReplaceFileDurably(roster, roster.parent_path() / "data.tmp", content)) {
        std::abort();
    }

    SeededRandom random(size);
    PlayersFile file(roster, random);
    const std::vector<std::string> records = file.ReadPlainRecords();
    std::string firstName;
    for (const std::string& plain : records) {
        const std::string entry = FormatPlayerEntry(plain);
        const std::string name = RecordName(plain);
        FUZZ_CHECK(IsValidPlayerName(name), "only a name the name box could take is listed");
        FUZZ_CHECK(EntryName(entry) == name, "the list row begins with the player's name");
        (void)ExpandTabs(entry, 8);
        if (firstName.empty()) {
            firstName = name;
        }
    }

    if (!firstName.empty()) {
        CheckSaveAndReload(file, firstName);
        CheckDelete(file, firstName);
    }
    CheckAppend(file);
    return 0;
}
