/*
 * Runs work in forked copies of the process and brings the answers back through pipes. Begin
 * forks, the copy writes its answer and exits, and Finish reads it and collects the process.
 * InCopies keeps several copies going and finishes whichever is ready first, so answers come in no
 * fixed order, but take runs in the calling process, one at a time.
 */
#include "solver/processes.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <vector>

#include "platform/log.h"

namespace zorva::solver {
namespace {

/// A copy at work, and the pipe that its answer comes through.
struct Copy {
  pid_t process;
  int answer;
  size_t index = 0;
};

void Check(bool succeeded, const char* call) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

/// Leaves without running destructors, which belong to the original.
[[noreturn]] void AnswerAndExit(int pipe, const std::function<std::string()>& work) {
  try {
    const std::string answer = work();
    Check(write(pipe, answer.data(), answer.size()) == std::ssize(answer), "write");
    _exit(EXIT_SUCCESS);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    _exit(EXIT_FAILURE);
  }
}

Copy Begin(const std::function<std::string()>& work) {
  std::array<int, 2> ends;
  Check(pipe(ends.data()) == 0, "pipe");
  const auto [reading, writing] = ends;
  const pid_t process = fork();
  Check(process >= 0, "fork");
  if (process == 0) AnswerAndExit(writing, work);
  // While the original holds a writing end, read in Finish never meets the end of the answer.
  close(writing);
  return {process, reading};
}

std::string Finish(const Copy& copy) {
  std::string answer;
  std::array<char, 1024> buffer;
  // Reads before waitpid: a copy with more to say than the pipe holds stays blocked in write until
  // somebody reads.
  for (ssize_t size; (size = read(copy.answer, buffer.data(), buffer.size())) > 0;) {
    answer.append(buffer.data(), size_t(size));
  }
  close(copy.answer);
  int status = 0;
  Check(waitpid(copy.process, &status, 0) == copy.process, "waitpid");
  if (status != EXIT_SUCCESS) throw std::runtime_error("a copy of the game failed");
  return answer;
}

/// Waits until one of the copies answers or ends, and takes it off the list.
Copy TakeFirstDone(std::vector<Copy>& copies) {
  std::vector<pollfd> pipes;
  for (const Copy& copy : copies) pipes.push_back({.fd = copy.answer, .events = POLLIN});
  // A copy that dies without an answer closes its pipe, which poll reports as well, so the wait
  // still ends.
  Check(poll(pipes.data(), pipes.size(), -1) > 0, "poll");
  const auto ready = std::ranges::find_if(pipes, [](const pollfd& pipe) { return pipe.revents != 0; });
  const auto place = copies.begin() + (ready - pipes.begin());
  const Copy done = *place;
  copies.erase(place);
  return done;
}

}  // namespace

std::string InCopy(const std::function<std::string()>& work) { return Finish(Begin(work)); }

void InCopies(size_t count, size_t jobs, const std::function<std::string(size_t)>& work,
              const std::function<void(size_t, std::string)>& take) {
  std::vector<Copy> copies;
  for (size_t next = 0; next < count || !copies.empty();) {
    for (; next < count && copies.size() < jobs; ++next) {
      // The fork copies next too, so the later ++next doesn't change a running copy's index.
      copies.emplace_back(Begin([&] { return work(next); })).index = next;
    }
    const Copy done = TakeFirstDone(copies);
    take(done.index, Finish(done));
  }
}

}  // namespace zorva::solver
