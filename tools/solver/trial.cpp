/*
 * Plays one level in the running game, a frame at a time, and notes the taps. Frames count from
 * readyFrame_, and a piece's number is its place in pieces_, listed once at the start, so that a
 * recording can be replayed on a fresh Trial. Players alternate Pause and Tap, while Replay makes
 * given taps under the same least gap. WatchAtRest changes the scene, so it comes last.
 */
#include "solver/trial.h"

#include "platform/clock.h"
#include "tower/builder/level_creator.h"
#include "tower/play/tags.h"

namespace zorva::solver {
namespace {

/// From a recording's last tap to the win.
constexpr float kLongestFinish = 6;
constexpr float kLongestSettling = 8;
constexpr float kLargestDrift = kCellSize / 8;
// Play never puts the whole weight on a tall tower at once. That may sway it, but nothing may come loose.
constexpr float kFullWeightSeconds = 2;
constexpr float kLargestSway = kCellSize / 3;

}  // namespace

Trial::Trial(Game& game, Driver& driver, const Level& level) : driver_(driver), player_(game, driver) {
  player_.Start(level);
  readyFrame_ = Time::FrameCount();
  pieces_ = LevelPlayer::Pieces();
}

int Trial::Frame() const { return int(Time::FrameCount() - readyFrame_); }

// The first tap waits too, for 15 frames from the start. After a tap at frame 40 the next may come
// at 55.
int Trial::NextTapFrame() const {
  return kTapGapFrames + (recorded_.taps.empty() ? 0 : recorded_.taps.back().frame);
}

void Trial::RunUntil(int frame) {
  while (IsOpen() && Frame() < frame) driver_.Frames(1);
}

bool Trial::CanTap(int piece) const {
  if (piece < 0 || piece >= std::ssize(pieces_)) return false;
  const SceneObject& object = pieces_[size_t(piece)]->Object();
  // pieces_ keeps its pieces for the whole level so that the numbers never shift, hence the look
  // at IsActive.
  return object.IsActive() && Driver::TapPoint(object);
}

void Trial::Tap(int piece) {
  // Noted before the tap is made, so that Replay taps at the same frame.
  recorded_.taps.push_back({Frame(), piece});
  player_.Tap(*pieces_[size_t(piece)]);
}

bool Trial::Pause(float patience) {
  RunUntil(NextTapFrame());
  return player_.Settle(patience);
}

Fault Trial::Replay(const Recording& recording) {
  for (const auto [frame, piece] : recording.taps) {
    if (frame < NextTapFrame()) return fmt::format("the tap at frame {} is too quick for a person", frame);
    RunUntil(frame);
    // Once the level is over, the taps that remain are skipped and the result decides.
    if (!IsOpen()) break;
    if (!CanTap(piece)) return fmt::format("no tap reaches piece {} at frame {}", piece, frame);
    Tap(piece);
  }
  if (!driver_.WaitUntil([] { return !IsOpen(); }, kLongestFinish))
    return "the player piece is left stranded";
  if (!IsWon()) return fmt::format("the level is lost at frame {}", Frame());
  return std::nullopt;
}

Fault Trial::WatchAtRest() {
  const auto bodies = LevelCreator::instance->itemHolder->GetComponentsInChildren<Rigidbody2D>();
  std::vector<Vec3> places;
  for (const auto& body : bodies) places.push_back(body->Object().Position());

  const auto isAsleep = [&] { return std::ranges::all_of(bodies, &Rigidbody2D::IsSleeping); };
  // Measures from the places at the start, in both phases, and names the first body that went too
  // far.
  const auto findDrift = [&](float largest) -> Fault {
    for (size_t i = 0; i < bodies.size(); ++i) {
      const SceneObject& object = bodies[i]->Object();
      const float drift = glm::distance(object.Position(), places[i]);
      if (drift <= largest) continue;
      return fmt::format("{}, about {:.0f} rows down, moves {:.2f} by itself", object.name,
                         -places[i].y / kCellSize, drift);
    }
    return std::nullopt;
  };

  const bool fallsAsleep = driver_.WaitUntil(isAsleep, kLongestSettling);
  // Comes before the sleep check, so that a tower that moves is reported by the piece that moved.
  if (Fault fault = findDrift(kLargestDrift)) return fault;
  if (!fallsAsleep) return "the tower never comes to rest";

  // The foot of a tall tower lies in the zone that clears fallen pieces away.
  FindObjectWithTag(kDestroyTriggerTag)->SetActive(false);
  for (const auto& piece : pieces_) piece->isKinematic = false;
  driver_.Wait(kFullWeightSeconds);
  return findDrift(kLargestSway);
}

}  // namespace zorva::solver
