#include "content/older/kit/scrolling_board.h"

#include "content/older/kit/focus.h"
#include "legacy/screen_helpers.h"

namespace zorva::content::older {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kPitch{3.15f, 2.9f};
constexpr float kBarZ = -1;
constexpr float kTopBarHeight = 2;
constexpr float kBottomBarHeight = 1.2f;
/// From the top bar's middle to the first row's.
constexpr float kFirstRowDrop = 3;
/// From the last row's middle to the bottom bar's.
constexpr float kLastRowRise = 2.3f;

/// Brings the focused tile to the middle of the screen, as far as the plane's ends allow.
class FocusScroller : public Component {
 public:
  explicit FocusScroller(ButtonController& focus) : focus_(focus) {}

 private:
  void OnLateFrame() override {
    const auto previous = std::exchange(focused_, focus_->activeButton);
    if (!previous || previous == focused_ || !focused_->Object().IsWithin(Object())) return;
    GetComponent<ScrollingPlane>()->GlideTo(-focused_->Object().LocalPosition().y);
  }

  Ref<ButtonController> focus_;
  Ref<GenericButton> focused_;
};

/// A bar whose sheet goes on beyond the screen's edge on that side, 1 for the top and -1 for the bottom.
SceneObject& Bar(SceneObject& parent, std::string name, float y, float height, float side) {
  auto& bar = Solid(parent.AddChild(std::move(name), {0, y, kBarZ}), {kEndless, height});
  const Rect sheet = Rect::Around({0, side * (kEndless - height) / 2}, Vec2(kEndless));
  Solid(Raised(bar, "Sheet", sheet, kPaper), sheet.size);
  return bar;
}

}  // namespace

void AddScrollingBoard(SectionController& owner, const ScrollingBoard& board) {
  SceneObject& root = owner.Object();
  const int rows = (board.tileCount + kColumns - 1) / kColumns;
  const float depth = float(rows - 1) * kPitch.y + kLastRowRise;
  // The plane's origin is the first row, and it takes half its collider's height for its depth.
  auto& object =
      Solid(Group(root, "WorldScrollingPlane", {0, board.topBarY - kFirstRowDrop}), {kEndless, 2 * depth});
  auto& plane = object.Add<ScrollingPlane>();
  for (int index = 0; index < board.tileCount; ++index) {
    board.addTile(object, index + 1, Vec2(index % kColumns - kColumns / 2, -(index / kColumns)) * kPitch);
  }

  auto& top = Bar(root, "WorldScrollingPlaneTopBar", board.topBarY, kTopBarHeight, 1);
  AddButton(top, board.exitButton, {-kSideX, 0}, Round(Icon::Home, kMist));
  Words(top, "Title", board.heading, {0, 0}, kLarge);

  auto& bottom =
      Bar(root, "WorldScrollingPlaneBottomBar", (kBottomBarHeight - kPage.y) / 2, kBottomBarHeight, -1);
  Words(bottom, "TV", "Drag, or use the arrows and Enter", {0, 0}, kSmall, kSlate);
  Words(bottom, "NonTV", "Drag to see more", {0, 0}, kSmall, kSlate);
  legacy::ShowVariant(bottom, true);
  plane.bottomBar = bottom;

  if (const Buttons tiles = ButtonsOn(object); !tiles.empty()) {
    object.Add<FocusScroller>(AddFocus(owner, *tiles.front()));
  }
}

GenericButton& AddBarButton(const SectionController& owner, std::string name, Icon icon,
                            std::function<void()> action) {
  SceneObject& top = *owner.Object().FindChild("WorldScrollingPlaneTopBar");
  GenericButton& exit = *top.GetComponentInChildren<GenericButton>();
  GenericButton& button =
      ActionButton(top, std::move(name), {kSideX, 0}, Round(icon, kMist), std::move(action));
  JoinFocus(owner, button);
  // Along the bar first, rather than down to the nearer corner of the tiles.
  exit.tabbingRight.insert(exit.tabbingRight.begin(), button);
  button.tabbingLeft.insert(button.tabbingLeft.begin(), exit);
  return button;
}

SceneObject& LockedFace(SceneObject& tile, Vec2 size, int number) {
  auto& lock = Raised(tile, "LockIcon", Rect::Around({0, 0}, size), kSlate);
  Words(lock, "Number", std::to_string(number), {0, size.y * 0.2f}, size.y * 0.34f, kMist);
  Symbol(lock, Icon::Lock, {0, -size.y * 0.22f}, size.y * 0.3f, kMist);
  return lock;
}

}  // namespace zorva::content::older
