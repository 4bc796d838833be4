#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zandrel {

// A position as the searches tell positions apart: its cards (CardBit bits) and the
// kinds of hand made (bit k for HandKind k).
struct PositionKey {
    std::uint64_t cards;
    int kinds;
    bool operator==(const PositionKey&) const = default;
};
struct PositionKeyHash {
    std::size_t operator()(const PositionKey& key) const {
        return std::hash<std::uint64_t>()(key.cards * 0x9E3779B97F4A7C15ULL ^ key.kinds);
    }
};

// Positions searched to the end, split by a hash of the position into shards, so
// that the findings of many searches are merged shard by shard on many threads:
// from a position with at most the points kept, no line beats the best score found
// so far (which only ever rises). A merge keeps the most points, so the table
// holds the same whatever order its findings arrive in.
class SearchedPositions {
  public:
    static constexpr std::size_t kShards = 64;
    using Finding = std::pair<PositionKey, std::int32_t>;
    // One search's findings, sorted by shard as they are made.
    using Findings = std::array<std::vector<Finding>, kShards>;

    static std::size_t ShardOf(const PositionKey& key) {
        // The high bits: the shard's own table buckets by the low ones.
        return PositionKeyHash()(key) >> 58;
    }

    static void Note(Findings& findings, const PositionKey& key, std::int32_t points) {
        findings[ShardOf(key)].emplace_back(key, points);
    }

    // Nothing better comes of the position with these points.
    bool Covers(const PositionKey& key, std::int32_t points) const {
        const auto& shard = shards_[ShardOf(key)];
        const auto found = shard.find(key);
        return found != shard.end() && found->second >= points;
    }

    // Merges every search's findings for one shard; shards may be merged at once.
    void MergeShard(std::size_t shard, const std::vector<const Findings*>& from);

  private:
    std::array<std::unordered_map<PositionKey, std::int32_t, PositionKeyHash>, kShards> shards_;
};

}  // namespace zandrel
