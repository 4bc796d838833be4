/*
 * Folds the findings of many searches for one shard into that shard's table, keeping the higher
 * points where a key repeats and touching no other shard.
 */
#include "rules/searched_positions.h"

#include <algorithm>

namespace zandrel {

void SearchedPositions::MergeShard(std::size_t shard, const std::vector<const Findings*>& from) {
    auto& table = shards_[shard];
    for (const Findings* findings : from) {
        for (const auto& [key, points] : (*findings)[shard]) {
            const auto [found, fresh] = table.try_emplace(key, points);
            if (!fresh) {
                found->second = std::max(found->second, points);
            }
        }
    }
}

}  // namespace zandrel
