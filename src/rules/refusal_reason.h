#pragma once

#include "common/translation.h"
#include "rules/play_result.h"

namespace zandrel {

// Why the rules turned the marked cards down, in the few words a player hears
// instead of the error sound, in English for the windows to translate in the
// "zandrel::RefusalReason" context.
const char* RefusalReason(Refusal refusal);

// Why a sixth card cannot be marked.
inline constexpr const char* kSixthCardReason =
    TRANSLATABLE("zandrel::RefusalReason", "Five cards already marked");

}  // namespace zandrel
