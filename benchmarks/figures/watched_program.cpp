/*
 * Runs a program as a separate process and learns about it from the X screen, its processor clock
 * and /proc. The constructor waits for a black screen, starts the program and times how long the
 * screen takes to show something. The measuring methods need the process alive, which it is kept
 * until the destructor ends it. Since black stands for an empty display, two watched programs
 * can't be started side by side.
 */
#include "figures/watched_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "figures/measuring.h"

// Last, because its macros take common names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zorva::figures {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLongestStart = 10s;

::Display* Desktop() {
  static ::Display* const display = XOpenDisplay(nullptr);
  Require(display, "there is no X display");
  return display;
}

/// The pixels of a strip across the middle of the screen, where windows open.
std::string MiddleStrip(int height) {
  ::Screen* screen = DefaultScreenOfDisplay(Desktop());
  XImage* image = XGetImage(Desktop(), screen->root, 0, (screen->height - height) / 2,
                            unsigned(screen->width), unsigned(height), AllPlanes, ZPixmap);
  // Copied with its length, because pixels contain zero bytes and the image is freed before the
  // return.
  std::string pixels(image->data, size_t(image->bytes_per_line * height));
  XDestroyImage(image);
  return pixels;
}

// One row is enough for a window that covers the middle. A single byte other than zero makes the
// screen count as showing something.
bool ScreenIsBlack() { return MiddleStrip(1).find_first_not_of('\0') == std::string::npos; }

// Asks `done` once more after the loop, so a condition that comes true during the last sleep still
// counts. It must therefore bear being called again after it has held.
bool Await(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + kLongestStart;
  while (!done() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return done();
}

double Seconds(std::chrono::duration<double> time) { return time.count(); }

// Takes the command by value because posix_spawnp wants pointers to writable text, which here
// point into these strings. The list must end in a null pointer.
pid_t Spawn(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  pid_t process = 0;
  Require(posix_spawnp(&process, words[0], nullptr, nullptr, words.data(), environ) == 0,
          command[0] + " does not start");
  return process;
}

double CpuSeconds(pid_t process) {
  clockid_t clock;
  timespec time;
  Require(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &time) == 0,
          "the program has ended");
  return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

}  // namespace

WatchedProgram::WatchedProgram(std::string_view name, std::vector<std::string> arguments) {
  Require(Await(ScreenIsBlack), "the display shows something else; use an empty one, as benchmarks/run does");
  // Follows the link to this program's own file and swaps the file name, so the working folder
  // doesn't matter.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  arguments.insert(arguments.begin(), {program, "--data-dir", dataFolder_.Path()});

  const auto start = Clock::now();
  process_ = Spawn(std::move(arguments));
  const bool shows = Await(std::not_fn(ScreenIsBlack));
  secondsToFirstPicture_ = Seconds(Clock::now() - start);
  // A constructor that throws gets no destructor call, so the process has to be ended before
  // Require can throw.
  if (!shows) End();
  Require(shows, fmt::format("{} shows nothing", name));
}

WatchedProgram::~WatchedProgram() { End(); }

void WatchedProgram::End() {
  kill(process_, SIGTERM);
  // Waits until the process is gone and reaped, so that it doesn't linger as a zombie.
  waitpid(process_, nullptr, 0);
}

double WatchedProgram::PeakMegabytes() const { return Megabytes(process_, "VmHWM"); }

// Can exceed 1 when several threads are busy: 6 seconds of processor time in 4 seconds give 1.5.
double WatchedProgram::CpuShareOver(std::chrono::seconds time) const {
  const double before = CpuSeconds(process_);
  std::this_thread::sleep_for(time);
  return (CpuSeconds(process_) - before) / Seconds(time);
}

double WatchedProgram::PicturesPerSecondOver(std::chrono::seconds time) const {
  // High enough to hold some of the sky's drifting lights at any moment.
  constexpr int kStripHeight = 200;
  int changes = 0;
  std::string shown = MiddleStrip(kStripHeight);
  // At 30 pictures a second each stays for about 33 ms, so a look roughly every 8 ms sees it
  // several times and misses none. Equal neighbours add nothing; 118 changes in 4 seconds give
  // 29.5.
  for (const auto end = Clock::now() + time; Clock::now() < end; std::this_thread::sleep_for(8ms)) {
    const std::string before = std::exchange(shown, MiddleStrip(kStripHeight));
    changes += shown != before;
  }
  return changes / Seconds(time);
}

// Waits for xdotool to exit, so the key has been sent when this returns.
void WatchedProgram::PressEscape() const { waitpid(Spawn({"xdotool", "key", "Escape"}), nullptr, 0); }

}  // namespace zorva::figures
