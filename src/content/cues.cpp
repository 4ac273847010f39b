/*
 * Lets a scene hang small callbacks on its objects. Each public function adds a CuePlayer of its
 * own and fills only the cue that it is for, so several cues on one object don't replace each
 * other.
 */
#include "content/cues.h"

namespace zorva::content {
namespace {

constexpr float kFirstRepeatDelay = 0.2f;

class CuePlayer : public Component {
 public:
  Cue atStart, eachFrame, repeated, atEnd;
  float interval = 0;

 private:
  void OnStart() override {
    if (atStart) atStart();
    // Read once, at the start. With an interval of 2 seconds the cue runs at 0.2, 2.2, 4.2 and so
    // on.
    if (repeated) ScheduleRepeating(&CuePlayer::Repeat, kFirstRepeatDelay, interval);
  }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }
  void OnDestroyed() override {
    if (atEnd) atEnd();
  }

  void Repeat() { repeated(); }
};

}  // namespace

void AtStart(SceneObject& object, Cue cue) { object.Add<CuePlayer>().atStart = std::move(cue); }
void EachFrame(SceneObject& object, Cue cue) { object.Add<CuePlayer>().eachFrame = std::move(cue); }
void AtEnd(SceneObject& object, Cue cue) { object.Add<CuePlayer>().atEnd = std::move(cue); }

void Every(SceneObject& object, float seconds, Cue cue) {
  auto& player = object.Add<CuePlayer>();
  player.interval = seconds;
  player.repeated = std::move(cue);
}

}  // namespace zorva::content
