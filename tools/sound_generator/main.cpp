/*
 * Creates the output folder, then renders and writes the recipes one by one, stopping at the first
 * failure. The exit status is 2 for wrong usage and 1 for a folder or file that could not be
 * written.
 */
#include <filesystem>
#include <iostream>

#include "sound_recipes.h"
#include "wav_file.h"

// Writes every sound the game plays into the folder named on the command line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists sets no error, so the tool can run again over its own output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    for (const auto& sound : zandrel::sounds::GameSounds()) {
        const auto path = folder / sound.fileName;
        if (!zandrel::sounds::WriteMonoWav(path.string(), sound.make(),
                                           zandrel::sounds::kSampleRate)) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
