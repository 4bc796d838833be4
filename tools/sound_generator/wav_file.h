#pragma once

#include <string>
#include <vector>

namespace zandrel::sounds {

// Writes mono 16-bit PCM. Samples are clamped to [-1, 1] before conversion.
// Returns false when the file cannot be written completely.
bool WriteMonoWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace zandrel::sounds
