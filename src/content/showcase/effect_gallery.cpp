/*
 * Lays out the effect gallery and pages through it. EffectGallery makes the screen, the pager and
 * its buttons; the pager's Open destroys the old page, then BuildPage sets out a grid of cards and
 * AddCard hands each exhibit a Stand to fill. A page owns both its world objects and its canvas of
 * cards, so destroying that one object clears both.
 */
#include "content/showcase/exhibit.h"
#include "content/showcase/showcase_scenes.h"
#include "screens/fitting/custom_aspect_ratio_switcher.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr int kColumns = 2;
constexpr Vec2 kCardSize{492, 404};
constexpr Vec2 kCardStep = kCardSize + Vec2(kSpaceS * 1.5f);
/// The middle of the first card, from the middle of the window.
constexpr Vec2 kFirstCard{-kCardStep.x / 2, 378};
constexpr Color kWindowColor = Color::Hex(0x363c75);
constexpr float kNoteSize = 30;
constexpr Vec2 kLineSize{kCardSize.x - kSpaceL, 50};

void AddCard(SceneObject& page, SceneObject& board, const Exhibit& exhibit, Vec2 position) {
  auto& card = Nudge(Box(board, std::string(exhibit.name), kCardSize), position);
  Fill(card, kPaper);
  Pin(Line(card, std::string(exhibit.name), kLineSize, kTextSmall), kBottom, Vec2(kLineSize.y + kSpaceS));
  Pin(Line(card, std::string(exhibit.note), kLineSize, kNoteSize, kSlate), kBottom, Vec2(kSpaceS));

  // Lifts the window to leave kSpaceS above it: (404 - 262) / 2 = 71 alone would put it flush with
  // the card's top.
  const Vec2 offset{0, (kCardSize.y - Stand::kSize.y) / 2 - kSpaceS};
  auto& window = Nudge(Box(card, "Window", Stand::kSize), offset);
  Fill(window, kWindowColor, kRadius - kSpaceS);
  // The stand's two objects share one middle, but the window is placed in canvas units and the
  // world object in world units, so 378 becomes 3.78.
  exhibit.build(
      {page.AddChild(std::string(exhibit.name), {(position + offset) / kCanvasPerUnit, 0}), window});
}

void BuildPage(SceneObject& page, const GalleryPage& content) {
  auto& board = Backboard("Cards");
  board.SetParent(page);
  for (int i = 0; i < std::ssize(content.exhibits); ++i) {
    // Fills rows from the left and downwards: exhibit 5 lands in column 1 of row 2, both counted
    // from 0.
    const Vec2 place = kFirstCard + kCardStep * Vec2(i % kColumns, -(i / kColumns));
    AddCard(page, board, content.exhibits[size_t(i)], place);
  }
}

/// Holds one page at a time and builds it afresh, so that its effects begin as it comes into view.
class GalleryPager : public Component {
 public:
  std::vector<GalleryPage> pages;
  Ref<Text> title, number;

  void Next() { Open(index_ + 1); }
  // The index is unsigned, so going back adds all but one: from page 0 of 9, 0 + 8 leads to the
  // last.
  void Previous() { Open(index_ + pages.size() - 1); }

 private:
  void OnStart() override { Open(0); }

  // Needs at least one page, for the modulo, and title and number already set.
  void Open(size_t index) {
    index_ = index % pages.size();
    DestroyNow(shown_);
    const GalleryPage& page = pages[index_];
    const Template source{"GalleryPage", [&](SceneObject& object) { BuildPage(object, page); }};
    shown_ = Instantiate(source);
    title->text = page.title;
    number->text = fmt::format("{} / {}", index_ + 1, pages.size());
  }

  size_t index_ = 0;
  Ref<SceneObject> shown_;
};

}  // namespace

void EffectGallery() {
  auto& screen = ShowcaseScreen(art::Sky::Dusk);
  // The cards keep their size against the screen's height, as the world does.
  auto& switcher = screen.Add<CustomAspectRatioSwitcher>();
  switcher.wideScaling = switcher.veryWideScaling = switcher.tallScaling = switcher.veryTallScaling = 1;
  switcher.listeners.emplace_back(screen.Add<CustomAspectRatioSwitcherListener>().Object());

  auto& pager = SceneObject::Create("Gallery").Add<GalleryPager>();
  pager.pages = {MotionPage(), TimingPage(),      ColorPage(),  TrailPage(),  UIAnimationPage(),
                 PopupPage(),  BarAndSoundPage(), ButtonPage(), FittingPage()};
  pager.title = Pin(Badge(screen, ""), kTop, Vec2(kSpaceS * 1.5f));

  auto& footer = Pin(Row(screen, "Pager", kSpaceL), kBottom, Vec2(kSpaceL));
  IconButton(footer, "PreviousPageButton", Icon::ChevronLeft, pager, &GalleryPager::Previous);
  pager.number = Badge(footer, "");
  IconButton(footer, "NextPageButton", Icon::ChevronRight, pager, &GalleryPager::Next).focusPriority = 1;
}

}  // namespace zorva::content
