#include "players/players_file.h"

#include <system_error>

#include "common/durable_file.h"
#include "common/text_lines.h"
#include "players/plain_record.h"
#include "players/record_cipher.h"

namespace zandrel {

namespace {

constexpr int kSeedCount = 255;

PlayerRecord NewPlayer(std::string_view name) {
    PlayerRecord player;
    player.gblPlayerName = std::string(name);
    player.gblBankroll = NewPlayerBankroll;
    player.gblGamesPlayed = 0;
    player.gblSoundOn = true;
    player.gblShowInstructions = true;
    player.gblHandPopups = true;
    return player;
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

}  // namespace

PlayersFile::PlayersFile(std::filesystem::path playersFile, RandomSource& random,
                         std::string_view key, DiskCalls& disk)
    : gblPlayersFile_(std::move(playersFile)), random_(random), key_(key), disk_(disk) {}

std::filesystem::path PlayersFile::TemporaryFile() const {
    return gblPlayersFile_.parent_path() / "data.tmp";
}

std::string PlayersFile::Decipher(std::string_view line) const {
    return RecordCipher("D", key_, TrimTrailingBlanks(line), random_);
}

std::string PlayersFile::EncipherRecord(const PlayerRecord& record) {
    const std::string plain = FormatPlainRecord(record);
    const std::string drawn = RecordCipher("E", key_, plain, random_);
    if (Decipher(drawn) == plain) {
        return drawn;
    }
    // A record with a code the cipher folds may come back with only a few seeds,
    // or none; the seeds after the drawn one are tried in turn, so every record
    // that can be stored is, and one that cannot never replaces its line.
    const int first = CipherSeed(drawn);
    for (int step = 1; step < kSeedCount; ++step) {
        std::string line = EncipherWithSeed(key_, plain, (first - 1 + step) % kSeedCount + 1);
        if (Decipher(line) == plain) {
            return line;
        }
    }
    return {};
}

std::optional<std::string> PlayersFile::SoundRecord(std::string_view line) const {
    const std::string_view text = TrimTrailingBlanks(line);
    std::string plain = Decipher(text);
    // Damage after the bankroll cannot reach the name or the money: those later
    // fields read as they always did.
    const std::size_t needed = PlayerFieldsLength(plain);
    if (needed == 0 || WrittenLength(key_, text) < needed || !HoldsSoundPlayer(plain)) {
        return std::nullopt;
    }
    return plain;
}

RosterReading PlayersFile::ReadRoster() const {
    RosterReading reading;
    std::string content;
    if (!ReadFileBytes(gblPlayersFile_, content, disk_)) {
        return reading;
    }
    LineCursor lines(std::string_view(content).substr(ByteOrderMarkOf(content).size()));
    std::size_t number = 0;
    for (TextLine line; lines.Next(line);) {
        ++number;
        if (TrimTrailingBlanks(line.text).empty()) {
            continue;
        }
        if (std::optional<std::string> plain = SoundRecord(line.text)) {
            reading.records.push_back(std::move(*plain));
        } else {
            reading.setAside.push_back({number, std::string(line.text)});
        }
    }
    return reading;
}

std::vector<std::string> PlayersFile::ReadPlainRecords() const {
    return ReadRoster().records;
}

FileResult PlayersFile::ReadProblem() const {
    if (!FileExists(gblPlayersFile_)) {
        return {};
    }
    std::string content;
    return ReadFileBytes(gblPlayersFile_, content, disk_);
}

bool PlayersFile::HasPlayerNamed(std::string_view name) const {
    if (name.empty()) {
        return false;
    }
    for (const std::string& plain : ReadPlainRecords()) {
        if (RecordName(plain) == name) {
            return true;
        }
    }
    return false;
}

bool PlayersFile::LoadPlayer(std::string_view name, PlayerRecord& player) const {
    if (!name.empty()) {
        for (const std::string& plain : ReadPlainRecords()) {
            PlayerRecord candidate;
            ReadPlainRecord(plain, candidate);
            if (candidate.gblPlayerName == name) {
                player = candidate;
                return true;
            }
        }
    }
    player = PlayerRecord();
    return false;
}

FileResult PlayersFile::AppendNewPlayer(std::string_view name, PlayerRecord& player) {
    if (!IsValidPlayerName(name)) {
        return {gblPlayersFile_, std::make_error_code(std::errc::invalid_argument)};
    }
    std::string content;
    if (FileExists(gblPlayersFile_)) {
        if (FileResult read = ReadFileBytes(gblPlayersFile_, content, disk_); !read) {
            return read;
        }
    }
    // The new line ends as the file's own lines do, so a file kept with one kind
    // of ending never gets a line that another system would read as part of its
    // neighbour.
    const std::string ending(LineEndingOf(content));
    // A last line left without its ending (an edit, or another program's write
    // cut short) keeps its own line instead of swallowing the new one.
    if (!content.empty() && content.back() != '\n' && content.back() != '\r') {
        content += ending;
    }
    const PlayerRecord added = NewPlayer(name);
    const std::string line = EncipherRecord(added);
    if (line.empty()) {
        return {gblPlayersFile_, DataFileError::UnstorableRecord};
    }
    content += line;
    content += ending;
    if (FileResult written = ReplaceFileDurably(gblPlayersFile_, TemporaryFile(), content, disk_);
        !written) {
        return written;
    }
    player = added;
    return {};
}

FileResult PlayersFile::DeletePlayerRecords(std::string_view name, PlayerRecord& player) {
    if (FileResult rewritten = RewritePlayersFile(name, Change::Delete, player); !rewritten) {
        return rewritten;
    }
    if (name == player.gblPlayerName) {
        player.gblPlayerName.clear();
    }
    return {};
}

FileResult PlayersFile::SavePlayerRecord(const PlayerRecord& player) {
    return RewritePlayersFile(player.gblPlayerName, Change::Save, player);
}

FileResult PlayersFile::RewritePlayersFile(std::string_view name, Change change,
                                           const PlayerRecord& current) {
    std::string content;
    if (FileResult read = ReadFileBytes(gblPlayersFile_, content, disk_); !read) {
        return read;
    }
    const std::string_view byteOrderMark = ByteOrderMarkOf(content);
    std::string rewritten(byteOrderMark);
    rewritten.reserve(content.size() + 64);
    bool matched = false;
    LineCursor lines(std::string_view(content).substr(byteOrderMark.size()));
    for (TextLine line; lines.Next(line);) {
        const std::optional<std::string> sound =
            name.empty() ? std::nullopt : SoundRecord(line.text);
        const bool isTheNamedPlayer = sound && RecordName(*sound) == name;
        if (!isTheNamedPlayer) {
            rewritten += line.text;
            rewritten += line.ending;
            continue;
        }
        matched = true;
        if (change == Change::Save) {
            const std::string saved = EncipherRecord(current);
            if (saved.empty()) {
                return {gblPlayersFile_, DataFileError::UnstorableRecord};
            }
            rewritten += saved;
            rewritten += line.ending;
        }
    }
    // Nothing to change: the roster stays exactly as it is, without a write.
    if (!matched) {
        return {};
    }
    return ReplaceFileDurably(gblPlayersFile_, TemporaryFile(), rewritten, disk_);
}

}  // namespace zandrel
