/*
 * Loads a folder's sounds in three passes: collect the paths, sort them, then read and decode each
 * into a map keyed by lower-case name. Find() lowers its argument the same way, so both sides must
 * keep using LowerCase().
 */
#include "shell/sound_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zandrel {
namespace {

// Far beyond any sound effect; a larger file is not one of ours and is not read.
constexpr std::uintmax_t kLargestFile = 64ull * 1024 * 1024;

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        // Changes only A to Z, so the keys do not depend on the locale.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

std::optional<std::vector<unsigned char>> ReadSmallFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFile) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A read that comes up short of the measured size counts as a failure, so half a file is never
    // decoded.
    if (!file) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

SoundLibrary SoundLibrary::LoadFolder(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error-code overloads keep a bad folder from throwing; the loop just ends.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (LowerCase(path.extension().string()) == ".wav" && it->is_regular_file(error)) {
            files.push_back(path);
        }
    }
    // Two spellings of one name in the same folder: the first in name order wins, on
    // every machine alike.
    std::sort(files.begin(), files.end());
    SoundLibrary library;
    for (const auto& path : files) {
        const std::string name = LowerCase(path.filename().string());
        // A name is taken only once a file has decoded, so if the first spelling fails the next
        // one still gets its chance.
        if (library.sounds_.contains(name)) {
            continue;
        }
        if (auto bytes = ReadSmallFile(path)) {
            if (auto sound = ReadWav(*bytes)) {
                library.sounds_.emplace(name, std::make_shared<const PcmSound>(std::move(*sound)));
            }
        }
    }
    return library;
}

// The caller shares ownership, so a sound stays valid even after the library is gone.
std::shared_ptr<const PcmSound> SoundLibrary::Find(std::string_view fileName) const {
    const auto found = sounds_.find(LowerCase(fileName));
    return found == sounds_.end() ? nullptr : found->second;
}

SoundLibrary::Format SoundLibrary::CommonFormat() const {
    std::map<int, int> rates;
    Format format;
    for (const auto& [name, sound] : sounds_) {
        ++rates[sound->sampleRate];
        // The running count is the lower bound, so it can only rise, up to 2: mono then six
        // channels gives 2.
        format.channels = std::clamp(sound->channels, format.channels, 2);
    }
    const auto common =
        std::max_element(rates.begin(), rates.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (common != rates.end()) {
        format.sampleRate = common->first;
    }
    return format;
}

}  // namespace zandrel
