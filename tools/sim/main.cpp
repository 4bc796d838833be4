// zandrel-sim: plays whole games with the core rules alone and checks the board
// after every play.
//   zandrel-sim --seed S --games N [--trace FILE]
//   zandrel-sim --deal D [--games N] [--seed S] [--trace FILE]
// With --deal the games are the numbered deals D, D + 1, ..., the same cards the
// window lays for those numbers; the seed then only steers the player.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim_game.h"
#include "whole_number.h"

using zandrel::tools::ReadWholeNumber;

namespace {

// The deal is optional because its presence selects the mode: numbered deals when set, deals drawn
// from the seed when not.
struct Arguments {
    std::uint64_t seed = 0;
    int games = 0;
    std::optional<zandrel::DealNumber> deal;
    std::string tracePath;
};

// Reads the arguments as name and value pairs and returns nothing on an unknown name, a missing
// value or a value that does not parse. A name given twice keeps its last value.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    bool haveSeed = false;
    bool haveGames = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (name == "--seed") {
            haveSeed = ReadWholeNumber(value, arguments.seed);
            if (!haveSeed) {
                return std::nullopt;
            }
        } else if (name == "--games") {
            // At least one game is required, which also keeps the mean at the end of main from
            // dividing by zero.
            haveGames = ReadWholeNumber(value, arguments.games) && arguments.games > 0;
            if (!haveGames) {
                return std::nullopt;
            }
        } else if (name == "--deal") {
            arguments.deal = zandrel::ParseDealNumber(value);
            if (!arguments.deal) {
                return std::nullopt;
            }
        } else if (name == "--trace") {
            arguments.tracePath = std::string(value);
        } else {
            return std::nullopt;
        }
    }
    if (arguments.deal) {
        if (!haveGames) {
            arguments.games = 1;
        }
        // The last deal of the run must exist too: deal 5 with 3 games ends at 5 + 3 - 1 = 7. The
        // sum is taken in 64 bits so that a large deal number cannot wrap round and pass.
        if (*arguments.deal + static_cast<std::uint64_t>(arguments.games) - 1 >
            zandrel::kLastDealNumber) {
            return std::nullopt;
        }
    } else if (!haveSeed || !haveGames) {
        return std::nullopt;
    }
    return arguments;
}

}  // namespace

// Exits with 0 after a full run, 1 at the first broken invariant, and 2 for bad arguments or a
// trace that cannot be opened or written.
int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: zandrel-sim --seed S --games N [--trace FILE]\n"
                     "       zandrel-sim --deal D [--games N] [--seed S] [--trace FILE]\n";
        return 2;
    }
    // Declared before the writer that writes into it, so the writer is destroyed first. Without a
    // trace path the writer stays null, and PlayOneGame then skips its trace calls.
    std::ofstream traceFile;
    std::unique_ptr<zandrel::sim::TraceWriter> trace;
    if (!arguments->tracePath.empty()) {
        traceFile.open(arguments->tracePath, std::ios::out | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "zandrel-sim: cannot write the trace to " << arguments->tracePath << "\n";
            return 2;
        }
        trace = std::make_unique<zandrel::sim::TraceWriter>(traceFile);
    }

    long long plays = 0;
    long long refused = 0;
    long long won = 0;
    long long handScores = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < arguments->games; ++game) {
        std::optional<zandrel::DealNumber> deal;
        if (arguments->deal) {
            deal = *arguments->deal + static_cast<zandrel::DealNumber>(game);
        }
        // Each game gets its own seed: with --seed 7, the game at index 2 plays with 9. A failing
        // game can therefore be repeated alone by passing the seed from its message with --games
        // 1, plus its deal number in a numbered run.
        const zandrel::sim::GameOutcome outcome =
            zandrel::sim::PlayOneGame(game, arguments->seed + game, trace.get(), deal);
        if (!outcome.violation.empty()) {
            std::cerr << "zandrel-sim: invariant violated in " << outcome.violation << "\n";
            return 1;
        }
        if (arguments->deal) {
            std::printf("deal %u: %s, hand score %d, %d cards left\n", outcome.deal,
                        outcome.won ? "won" : "lost", outcome.handScore, outcome.cardsLeft);
        }
        plays += outcome.plays;
        refused += outcome.refused;
        won += outcome.won ? 1 : 0;
        handScores += outcome.handScore;
    }
    // The time covers dealing, choosing, checking and tracing as well as the rules, so the rate
    // printed below is that of the whole simulation.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (traceFile.is_open()) {
        // Output may still sit in the buffer, so a full disk would go unnoticed without flushing
        // before the state is tested.
        traceFile.flush();
        if (!traceFile) {
            std::cerr << "zandrel-sim: the trace could not be written completely\n";
            return 2;
        }
    }

    std::printf("games: %d\n", arguments->games);
    std::printf("plays: %lld\n", plays);
    // Refused plays are also part of the plays printed above.
    std::printf("refused plays: %lld\n", refused);
    std::printf("games won: %lld\n", won);
    std::printf("mean hand score: %.1f\n", static_cast<double>(handScores) / arguments->games);
    std::printf("plays per second: %.0f\n", seconds > 0 ? plays / seconds : 0.0);
    return 0;
}
