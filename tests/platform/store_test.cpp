#include "platform/store.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/files.h"
#include "platform/random.h"
#include "support/full_disk.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public SceneTest {
 protected:
  fs::path file = dataFolder.Path() / Store::kFileName;
};

TEST_F(StoreTest, KeepsValuesAndTheirTypesAcrossRuns) {
  const std::string awkward("'); --\0\xff", 8);
  Store::SetInt("forgotten", 1);
  Frames(1);
  Store::SetInt("forgotten too", 1);
  Store::DeleteAll();
  Store::SetInt("int", -7);
  Store::SetFloat("float", 3.0f);
  Store::SetFloat("no number", std::nanf(""));
  Store::SetString("digits", "12");
  Store::SetString(awkward, awkward);
  Restart();

  EXPECT_THAT(Store::Keys(), ElementsAre(awkward, "digits", "float", "int"));
  EXPECT_EQ(Store::GetInt("int"), -7);
  EXPECT_EQ(Store::GetFloat("float"), 3.0f);
  EXPECT_EQ(Store::GetString(awkward), awkward);
  EXPECT_EQ(Store::GetInt("digits", -1), -1);
  EXPECT_EQ(Store::GetInt("float", -1), -1);
}

TEST_F(StoreTest, MovesEachDamagedFileAsideUnchanged) {
  for (int i = 0; i < 500; ++i) Store::SetInt(fmt::format("key {}", i), i);
  app.reset();
  const std::string sound = ReadFile(file).value();
  const std::string torn = std::string(sound).replace(sound.size() - 4096, 4096, 4096, 'x');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {".damaged", "This is no database."}, {".damaged-2", sound.substr(0, 5000)}, {".damaged-3", torn}};

  for (const auto& [suffix, bytes] : cases) {
    ASSERT_TRUE(WriteFile(file, bytes));
    Restart();
    EXPECT_THAT(Store::Keys(), IsEmpty());
    Store::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Store::GetInt("fresh"), 1);
    app.reset();
  }
  for (const auto& [suffix, bytes] : cases) EXPECT_TRUE(ReadFile(file.string() + suffix) == bytes) << suffix;
  EXPECT_EQ(TimesLogged("was damaged"), 3);
}

TEST_F(StoreTest, LivesInMemoryWithOneWarningWhereItCannotWrite) {
  // Nothing can be made below a plain file, not even by the superuser.
  Store::Open(file / "below" / Store::kFileName);
  for (int frame = 1; frame <= 3; ++frame) {
    Store::SetInt("frame", frame);
    Frames(1);
  }
  EXPECT_EQ(Store::GetInt("frame"), 3);
  EXPECT_EQ(TimesLogged("can't be saved"), 1);
}

TEST_F(StoreTest, WarnsOnceOfAFullDiskAndCatchesUpWhenThereIsRoom) {
  {
    const FullDisk full;
    Store::SetInt("waiting", 1);
    Frames(5);
  }
  EXPECT_EQ(TimesLogged("can't be saved"), 1);
  Restart();
  EXPECT_EQ(Store::GetInt("waiting"), 1);
}

TEST_F(StoreTest, LeavesTheFileAsItWasWhenAResetCannotBeWritten) {
  Store::SetInt("record", 1);
  Frames(1);
  {
    const FullDisk full;
    Store::DeleteAll();
    Store::SetInt("kept", 2);
    app.reset();
  }
  Restart();
  EXPECT_THAT(Store::Keys(), ElementsAre("record"));
}

/// Runs other processes on one store file. The test's own has it open only while none of them starts.
class StoreProcesses : public testing::Test {
 protected:
  ~StoreProcesses() override { ResetPerRunState(); }

  pid_t Start(const std::function<int()>& work) {
    ResetPerRunState();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("can't start a process");
    if (child > 0) return child;
    Store::Open(file);
    _exit(work());
  }
  static int Await(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  }

  LogRecorder log;
  TempFolder folder;
  fs::path file = folder.Path() / Store::kFileName;
};

TEST_F(StoreProcesses, AKillAtAnyMomentLeavesWholeFramesUpToThePreviousOne) {
  constexpr int kKeys = 20;
  constexpr size_t kShared = sizeof(std::atomic<int>);
  void* shared = mmap(nullptr, kShared, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& lastFinished = *new (shared) std::atomic<int>(0);

  const auto playForEver = [&]() -> int {
    for (int frame = Store::GetInt("0") + 1;; ++frame) {
      if (frame % 7 == 0) Store::DeleteAll();
      for (int key = 0; key < kKeys; ++key) Store::SetInt(std::to_string(key), frame);
      Store::Commit();
      lastFinished = frame;
    }
  };

  RandomGenerator random(1);
  for (int moment = 0; moment < 200; ++moment) {
    const int before = lastFinished;
    const pid_t child = Start(playForEver);
    // Every fourth kill comes early, while the file is being made or opened.
    while (moment % 4 != 0 && lastFinished == before) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
    kill(child, SIGKILL);
    Await(child);

    Store::Open(file);
    const int frame = Store::GetInt("0");
    ASSERT_THAT(frame - lastFinished, testing::AnyOf(0, 1));
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), frame);
    lastFinished = frame;
  }
  EXPECT_THAT(log.Take(), IsEmpty());
  munmap(shared, kShared);
}

TEST_F(StoreProcesses, TwoCopiesAtOnceKeepAndSeeEachOthersRecords) {
  constexpr int kRecords = 200;
  const auto copy = [](std::string name) {
    return [name] {
      for (int i = 0; i < kRecords; ++i) {
        Store::SetInt(name + std::to_string(i), i);
        Store::Commit();
      }
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
      while (Store::Keys().size() < 2 * kRecords && std::chrono::steady_clock::now() < giveUp)
        Store::Commit();
      Store::Save();
      Store::Commit();
      return Store::Keys().size() == 2 * kRecords ? 0 : 1;
    };
  };
  for (const pid_t child : {Start(copy("first")), Start(copy("second"))}) EXPECT_EQ(Await(child), 0);

  Store::Open(file);
  EXPECT_EQ(Store::Keys().size(), 2 * kRecords);
  EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace zorva
