#include "rules/searched_positions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zandrel {
namespace {

// Findings from several searches for the same positions: the table keeps for each
// the most points any search saw it with, whatever order the searches come in, so
// a position is covered up to those points and no further.
struct MergeCase {
    const char* name;
    std::vector<std::vector<std::int32_t>> pointsBySearch;  // for the one position
    std::int32_t mostPoints;
};

class SearchedPositionsMerge : public ::testing::TestWithParam<MergeCase> {};

void MergeAll(SearchedPositions& table, const std::vector<SearchedPositions::Findings>& searches) {
    std::vector<const SearchedPositions::Findings*> from;
    for (const SearchedPositions::Findings& findings : searches) {
        from.push_back(&findings);
    }
    for (std::size_t shard = 0; shard < SearchedPositions::kShards; ++shard) {
        table.MergeShard(shard, from);
    }
}

TEST_P(SearchedPositionsMerge, KeepsTheMostPointsInAnyOrder) {
    const PositionKey key{0x00F0'0000'0F0F'00FFULL, 0b101};
    std::vector<SearchedPositions::Findings> searches(GetParam().pointsBySearch.size());
    for (std::size_t s = 0; s < searches.size(); ++s) {
        for (std::int32_t points : GetParam().pointsBySearch[s]) {
            SearchedPositions::Note(searches[s], key, points);
        }
    }
    for (bool reversed : {false, true}) {
        std::vector<SearchedPositions::Findings> inOrder = searches;
        if (reversed) {
            inOrder.assign(searches.rbegin(), searches.rend());
        }
        SearchedPositions table;
        MergeAll(table, inOrder);
        EXPECT_TRUE(table.Covers(key, GetParam().mostPoints)) << reversed;
        EXPECT_TRUE(table.Covers(key, GetParam().mostPoints - 1)) << reversed;
        EXPECT_FALSE(table.Covers(key, GetParam().mostPoints + 1)) << reversed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Findings, SearchedPositionsMerge,
    ::testing::Values(MergeCase{"OneSearch", {{1200}}, 1200},
                      MergeCase{"LaterSearchHasMore", {{900}, {1200}}, 1200},
                      MergeCase{"EarlierSearchHasMore", {{1200}, {900}}, 1200},
                      MergeCase{"OneSearchTwice", {{700, 1500}, {}}, 1500},
                      MergeCase{"ThreeSearches", {{300}, {2250, 10}, {2000}}, 2250}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

// A position is told apart by its cards and by the kinds of hand made: a finding
// for one covers no other, wherever the shards put them.
TEST(SearchedPositionsKeys, AFindingCoversItsOwnPositionOnly) {
    const PositionKey found{0x0000'0003'0000'0101ULL, 0b11};
    const PositionKey otherKinds{found.cards, 0b111};
    const PositionKey otherCards{found.cards | 1ULL << 40, found.kinds};
    SearchedPositions::Findings findings;
    SearchedPositions::Note(findings, found, 1000);
    SearchedPositions table;
    MergeAll(table, {findings});
    EXPECT_TRUE(table.Covers(found, 1000));
    EXPECT_FALSE(table.Covers(otherKinds, 0));
    EXPECT_FALSE(table.Covers(otherCards, 0));
}

// The shards a search's findings fall into are the ones a lookup reads: positions
// spread over many shards are each found again.
TEST(SearchedPositionsKeys, EveryFindingIsFoundAgainWhateverItsShard) {
    SearchedPositions::Findings findings;
    std::vector<PositionKey> keys;
    for (std::uint64_t cards = 1; cards < 4000; cards += 7) {
        keys.push_back({cards << 3, static_cast<int>(cards % 5)});
        SearchedPositions::Note(findings, keys.back(), static_cast<std::int32_t>(cards));
    }
    std::size_t shardsUsed = 0;
    for (const auto& shard : findings) {
        shardsUsed += !shard.empty();
    }
    EXPECT_GT(shardsUsed, SearchedPositions::kShards / 2);
    SearchedPositions table;
    MergeAll(table, {findings});
    for (const PositionKey& key : keys) {
        EXPECT_TRUE(table.Covers(key, static_cast<std::int32_t>(key.cards >> 3))) << key.cards;
        EXPECT_FALSE(table.Covers(key, static_cast<std::int32_t>(key.cards >> 3) + 1)) << key.cards;
    }
}

}  // namespace
}  // namespace zandrel
