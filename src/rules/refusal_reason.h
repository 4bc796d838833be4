#pragma once

#include <cstdint>

#include "common/translation.h"

namespace zandrel {

// Why the rules turned the marked cards down, in the few words a player hears
// instead of the error sound, in English for the windows to translate in the
// "zandrel::RefusalReason" context: null when `playResult` is no refusal.
const char* RefusalReason(std::int16_t playResult);

// Why a sixth card cannot be marked.
inline constexpr const char* kSixthCardReason =
    TRANSLATABLE("zandrel::RefusalReason", "Five cards already marked");

}  // namespace zandrel
