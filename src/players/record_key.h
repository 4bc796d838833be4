#pragma once

#include <string_view>

#include "record_key_setting.h"

namespace zandrel {

// The roster file's key, chosen when the program is built (ZANDREL_RECORD_KEY).
inline constexpr char kRecordKeyCodes[] = {ZANDREL_RECORD_KEY_CODES};
inline constexpr std::string_view kRecordKey{kRecordKeyCodes, sizeof kRecordKeyCodes};

}  // namespace zandrel
