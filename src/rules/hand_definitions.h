#pragma once

#include <string>

namespace zandrel {

// The plain-words definition of hand panel k (a HandKind) with its example, lines
// joined by carriage returns alone; an empty line is a carriage return on its own.
// Empty for a k outside 0..8.
std::string HandDefinitionText(int k);

// What the pop-up panel shows: the definition followed by one more carriage return.
std::string HandDefinitionCaption(int k);

}  // namespace zandrel
