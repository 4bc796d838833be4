#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for the translation tools; the code that shows it passes it through
// Translate with the same context.
#define TRANSLATABLE(context, text) text

namespace zandrel {

// The windows install the program's translator when they start; until then, and in the core's
// own tests and tools, every text stays the English it is written in.
using TextTranslator = std::string (*)(const char* context, const char* source,
                                       const char* disambiguation, int count);
void InstallTextTranslator(TextTranslator translator);

// The player's language's form of an English text of the core. A count fills "%n" and chooses
// among the language's plural forms.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int count = -1);

// A text with "%1".."%9" filled in, so a translation may put the pieces in its own order.
std::string WithArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);

}  // namespace zandrel
