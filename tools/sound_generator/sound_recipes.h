#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace zandrel::sounds {

struct SoundRecipe {
    std::string fileName;
    Samples (*make)();
};

// Every sound the game plays, one file each: the game matches file names without
// regard to case, so one spelling serves all of them.
const std::vector<SoundRecipe>& GameSounds();

}  // namespace zandrel::sounds
