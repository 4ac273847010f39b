#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Each test here feeds one reader of outside data with mutants of sound inputs. The run is short and always
// the same unless the environment says otherwise:
//
//   ZORVA_FUZZ_TIMES=100   makes it that many times longer
//   ZORVA_FUZZ_SEED=7      makes it another run
//   ZORVA_FUZZ_INPUT=FILE  tries that one input instead

namespace zorva::fuzz {

struct Plan {
  /// Sound inputs, from which the mutants descend.
  std::vector<std::string> seeds;
  /// Words of the format, which chance alone would never spell.
  std::vector<std::string> words;
  int inputs = 2000;
};

/// Checks what the reader makes of one input, and says whether it accepted it. It must not depend on the
/// inputs that came before.
using Target = std::function<bool(std::string_view input)>;

/// Stops at the first input that fails the test. That input, or one that ends the process, is left in a file
/// whose name is printed beforehand. Accepted mutants are mutated further, which leads deep into a format
/// without any instrumentation.
void Fuzz(const Plan& plan, const Target& target);

}  // namespace zorva::fuzz
