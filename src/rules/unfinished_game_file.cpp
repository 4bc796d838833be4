/*
 * Keeps one player's game in progress on disk between runs and decides how it fits the roster
 * afterwards. A path built from the player's name is handed to the keep, find and forget
 * functions, which share no state beyond the file itself. Finding reads the bytes, decodes them
 * and checks the owner, and whatever fails is renamed out of the way. Reconcile touches no file:
 * it compares two records and names the step the caller has to take.
 */
#include "rules/unfinished_game_file.h"

#include <cerrno>

#include "common/durable_file.h"
#include "scoring/game_tally.h"

namespace zandrel {

namespace {

std::filesystem::path Beside(const std::filesystem::path& file, const char* ending) {
    std::filesystem::path other = file;
    other += ending;
    return other;
}

// The first free name of the form <file>.damaged, <file>.damaged-2, ...
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    std::filesystem::path name = Beside(file, ".damaged");
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name)); ++n) {
        name = Beside(file, (".damaged-" + std::to_string(n)).c_str());
    }
    return name;
}

}  // namespace

std::filesystem::path UnfinishedGameFile(const std::filesystem::path& dataFolder,
                                         const std::string& playerName) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = "game-";
    for (const char c : playerName) {
        // Without the cast a byte above 127 could be negative and index outside kDigits. The name
        // "Al" gives game-416c.sav.
        const auto byte = static_cast<unsigned char>(c);
        name += kDigits[byte >> 4];
        name += kDigits[byte & 15];
    }
    return dataFolder / (name + ".sav");
}

FileResult KeepUnfinishedGame(const std::filesystem::path& file, const UnfinishedGame& game) {
    return ReplaceFileDurably(file, Beside(file, ".tmp"), EncodeUnfinishedGame(game));
}

FileResult ForgetUnfinishedGame(const std::filesystem::path& file) {
    std::error_code error;
    // A file that was already absent gives false with no error, which returns success without
    // syncing the folder.
    if (!std::filesystem::remove(file, error) || error) {
        return error ? FileResult(file, error) : FileResult();
    }
    // The removal itself has to reach the disk, or a crash could bring the finished game back.
    // EINVAL is let through as success.
    if (const int synced = SyncFolder(file.parent_path()); synced != 0 && synced != EINVAL) {
        return {file.parent_path(), std::error_code(synced, std::generic_category())};
    }
    return {};
}

FoundGame FindUnfinishedGame(const std::filesystem::path& file, const std::string& playerName) {
    FoundGame found;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return found;
    }
    std::string bytes;
    if (const FileResult read = ReadFileBytes(file, bytes); !read) {
        found.why = read.error().message();
    } else if (std::optional<UnfinishedGame> game = DecodeUnfinishedGame(bytes, &found.why)) {
        // The name inside the file must match too, since a copied or renamed file can decode
        // perfectly well.
        if (game->playerName == playerName) {
            found.game = std::move(game);
            return found;
        }
        found.why = "another player's game";
    }
    const std::filesystem::path aside = SetAsideName(file);
    std::filesystem::rename(file, aside, error);
    // If the rename fails the file is still in its old place, so that path is reported.
    found.setAsideAs = error ? file : aside;
    return found;
}

Reconciled Reconcile(const UnfinishedGame& game, const PlayerRecord& player,
                     std::int32_t finalScore) {
    const bool asLeft =
        player.gblGamesPlayed == game.gamesPlayed && player.gblBankroll == game.bankroll;
    if (game.stage == GameStage::WonUncredited) {
        if (asLeft) {
            return Reconciled::CreditWin;
        }
        // Summed in 64 bits so that a large bankroll cannot overflow. With 4000 kept and a final
        // score of 3000, a roster at 7000 has had its credit.
        const bool credited = player.gblGamesPlayed == game.gamesPlayed &&
                              static_cast<std::int64_t>(player.gblBankroll) ==
                                  static_cast<std::int64_t>(game.bankroll) + finalScore;
        return credited ? Reconciled::AlreadyCredited : Reconciled::Foreign;
    }
    if (asLeft) {
        return Reconciled::Resume;
    }
    // The kept figures already include the fee: game 7 with 4000 matches a roster at game 6 with
    // 5000.
    const bool feeDue =
        player.gblGamesPlayed == game.gamesPlayed - 1 &&
        static_cast<std::int64_t>(player.gblBankroll) ==
            static_cast<std::int64_t>(game.bankroll) + ScoringConstants::gblEntryFee;
    return feeDue ? Reconciled::ChargeFeeThenResume : Reconciled::Foreign;
}

}  // namespace zandrel
