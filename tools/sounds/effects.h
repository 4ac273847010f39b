#pragma once

#include <map>
#include <string>

#include "dsp.h"

namespace zorva::synth {

/// Every sound effect, by its file's name below the sounds folder.
std::map<std::string, Signal> MakeEffects();

}  // namespace zorva::synth
