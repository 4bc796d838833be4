/*
 * Gets a text from the installed translator function, or falls back to the English source with its
 * count filled in. The function pointer is the only shared state; WithArguments does not touch it
 * and fills numbered places on its own.
 */
#include "common/translation.h"

#include <atomic>
#include <vector>

namespace zandrel {
namespace {

// Read from the sound and solver threads as well as the windows', so it is swapped atomically.
std::atomic<TextTranslator> installed{nullptr};

std::string WithCount(std::string text, int count) {
    if (count < 0) {
        return text;
    }
    const std::string number = std::to_string(count);
    // The search goes on behind the number just put in, so each "%n" is replaced once.
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
    return text;
}

}  // namespace

void InstallTextTranslator(TextTranslator translator) {
    installed.store(translator);
}

std::string Translate(const char* context, const char* source, const char* disambiguation,
                      int count) {
    // Loaded once into a local, so the pointer tested is the pointer called even if another thread
    // installs one in between.
    if (const TextTranslator translator = installed.load()) {
        return translator(context, source, disambiguation, count);
    }
    return WithCount(source, count);
}

std::string WithArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> pieces(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        const std::size_t index =
            marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : pieces.size();
        // With two pieces, "%2" has index 1 and is filled, while "%3" has index 2 and stays as
        // written. Pieces are not scanned again, so a "%1" inside one stays too.
        if (index < pieces.size()) {
            text += pieces[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace zandrel
