/*
 * Tries the seeds first, each of which has to be accepted, and then mutants until the planned
 * number is reached or the test has failed. Each mutant is on disk before the target sees it, so
 * that it outlives a crash. Accepted mutants join a bounded list of further parents, which takes
 * turns with the seeds.
 */
#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "fuzz/mutator.h"
#include "platform/files.h"
#include "platform/scene/callbacks.h"
#include "platform/text_util.h"

namespace zorva::fuzz {
namespace {

// When the list is full, the oldest makes room for the newest.
constexpr size_t kMostDescendants = 200;
/// Longer ones would soon crowd out the rest and slow the run down.
constexpr size_t kLongestParent = 4096;
constexpr size_t kLongestQuote = 2000;

// An unset variable counts as 1, which serves both as the usual seed and as a factor that changes
// nothing.
int FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  return text ? ParseInt(text).value() : 1;
}

bool Try(const Target& target, const std::string& input) {
  SCOPED_TRACE("the input begins " + testing::PrintToString(input.substr(0, kLongestQuote)));
  // Without a final zero or spare room, so that a sanitizer sees any read past the end.
  const std::vector<char> bytes(input.begin(), input.end());
  // Stays false if the target throws, so a throw counts as a refusal besides failing the test.
  bool accepted = false;
  EXPECT_NO_THROW(accepted = target({bytes.data(), bytes.size()}));
  EXPECT_EQ(CaughtErrorCount(), 0);
  return accepted;
}

}  // namespace

void Fuzz(const Plan& plan, const Target& target) {
  if (const char* file = std::getenv("ZORVA_FUZZ_INPUT")) return void(Try(target, ReadFile(file).value()));
  for (const std::string& seed : plan.seeds) ASSERT_TRUE(Try(target, seed)) << "refused: " << seed;

  const auto latest = std::filesystem::temp_directory_path() /
                      fmt::format("zorva-fuzz-{}-{}",
                                  testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
  // The flush of std::endl gets the name out even if the process dies on the first mutant.
  std::cout << "To repeat a failure: ZORVA_FUZZ_INPUT=" << latest.string() << std::endl;

  Mutator mutator(uint64_t(FromEnvironment("ZORVA_FUZZ_SEED")), plan.words);
  std::vector<std::string> descendants;
  const int inputs = plan.inputs * FromEnvironment("ZORVA_FUZZ_TIMES");
  size_t accepted = 0;
  for (int i = 0; i < inputs && !testing::Test::HasFailure(); ++i) {
    // Even rounds mutate a seed and odd ones a descendant, once there is one.
    const std::string input = mutator.Mutant(i % 2 == 0 || descendants.empty() ? plan.seeds : descendants);
    // The temporary stream closes the file at the end of this statement, before the input is
    // tried.
    std::ofstream(latest, std::ios::binary) << input;
    if (!Try(target, input)) continue;
    ++accepted;
    if (input.size() > kLongestParent) continue;
    if (descendants.size() == kMostDescendants) descendants.erase(descendants.begin());
    descendants.push_back(input);
  }

  // The file stays behind after a failure, since it holds the input to repeat.
  if (testing::Test::HasFailure()) return;
  std::filesystem::remove(latest);
  std::cout << inputs << " inputs, " << accepted << " accepted" << std::endl;
  EXPECT_GT(accepted, 0u) << "no mutant got past the reader's first checks";
}

}  // namespace zorva::fuzz
