#pragma once

#include <cstdint>

namespace zandrel {

// Why the rules turned the marked cards down, in the few words a player hears
// instead of the error sound: null when `playResult` is no refusal.
const char* RefusalReason(std::int16_t playResult);

// Why a sixth card cannot be marked.
inline constexpr const char* kSixthCardReason = "Five cards already marked";

}  // namespace zandrel
