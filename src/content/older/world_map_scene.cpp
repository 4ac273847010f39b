/*
 * Assembles the level map: pages of level buttons side by side on one swiping plane, a fixed bar
 * above and below it, and the dialogs the screen needs. WorldMapScene builds the parts in order
 * and hands references to them to a MapGuide, which does the work while the scene runs. In each
 * late frame the guide compares the plane's target page with the page it last focused, and moves
 * the focus when they differ. The reward video passes through it too: a yes to the question starts
 * a routine that shows the video and then reports the reward to the screen.
 */
#include "content/menus/sketches.h"
#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/older/kit/scrolling_board.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "foundation/level_manager.h"
#include "legacy/world_map/cant_play_level_dialog_controller.h"
#include "legacy/world_map/world_button.h"
#include "legacy/world_map/world_select_screen_controller.h"
#include "legacy/world_map/world_select_swiping_plane.h"
#include "platform/animator.h"
#include "screens/dialogs/message_dialog_controller.h"

namespace zorva::content::older {
namespace {

using Screen = WorldSelectScreenController;

constexpr int kPerPage = Screen::kLevelsPerPage;
// Rounds up, so that a last page that is only partly filled still counts. With 10 levels a page,
// 95 levels give (95 + 9) / 10 = 10 pages.
constexpr int kPages = (LevelManager::numberOfLevels + kPerPage - 1) / kPerPage;
constexpr int kVideoReward = 25;
constexpr std::string_view kGuideTag = "MapGuide";

constexpr float kBarZ = -1;
/// The screen centres the top bar on its top edge, and hangs the plane a whole bar's height below that.
constexpr float kTopBarHeight = 7.4f;
constexpr float kBottomBarHeight = 2.2f;
constexpr float kPlaneY = kPage.y / 2 - kTopBarHeight;

constexpr Rect kPageCard{{-5.1f, -9.45f}, {10.2f, 13.05f}};
constexpr Vec2 kTileSize{1.9f, 1.9f};
// Measured from the plane's origin, like the card. A tenth stop lies at 2.3 - 9 * 1.16 = -8.14 and
// its tile reaches 0.95 lower, to -9.09, which is still inside the card's lower edge at -9.45. A
// larger drop or tile has to keep within that.
constexpr float kFirstStopY = 2.3f;
constexpr float kStopDrop = 1.16f;
/// The trail zigzags down the page.
constexpr std::array<float, kPerPage> kStopX{-3.75f, -1.25f, 1.25f,  3.75f, 1.25f,
                                             -1.25f, -3.75f, -1.25f, 1.25f, 3.75f};

constexpr Message<float> kDialogClosed{"DialogClosed"};

/// Keeps the focus on the page in view and the purse up to date, and plays the video that fills it.
class MapGuide : public Component {
 public:
  // WorldMapScene and its helpers fill in these references while they build the scene. The methods
  // below use them without a null check.
  Ref<Screen> screen;
  Ref<SwipingPlane> plane;
  Ref<GenericButton> backButton, videoButton;
  Ref<YesNoDialogController> question;
  Ref<SceneObject> video;

  MapGuide() { Listen(kDialogClosed, &MapGuide::OnAnswered); }

 private:
  void OnStart() override {
    // The clamp keeps the number on a level that has a button, since FocusPage dereferences that
    // button. Going from level to page subtracts one first: with 10 a page, level 10 is on page 1
    // and level 11 on page 2.
    const int furthest =
        std::clamp(LevelManager::GetLastUnlockedLevelNumber(), 1, LevelManager::numberOfLevels);
    FocusPage((furthest - 1) / kPerPage + 1, furthest);
  }

  void OnLateFrame() override {
    videoButton->SetText(fmt::format("{} carrots", LevelManager::GetAvailableCoins()));
    // The plane counts its items from 0, pages count from 1. Only a change of page moves the
    // focus, so the player's own choice on a page is left alone. Arriving on page 3 with 10 levels
    // a page focuses level (3 - 1) * 10 + 1 = 21.
    const int inView = plane->targetItemIndex + 1;
    if (inView != page_) FocusPage(inView, (inView - 1) * kPerPage + 1);
  }

  // Chains the back button, the page's levels in rising order and the video button, then focuses
  // the given level. That level must have a button. The page is noted first, so that OnLateFrame
  // calls again only when the plane heads for another one.
  void FocusPage(int page, int levelNumber) {
    page_ = page;
    screen->GotoPage(page);
    Buttons trail{backButton};
    for (int place = 1; place <= kPerPage; ++place) {
      const auto level = screen->GetLevelButton((page - 1) * kPerPage + place);
      // A partly filled last page asks for numbers beyond the last level; places without a button
      // are left out of the chain.
      if (level) trail.push_back(level->GetComponent<GenericButton>());
    }
    trail.push_back(videoButton);
    LinkInOrder(trail);
    MoveFocus(*screen->GetComponent<ButtonController>(),
              *screen->GetLevelButton(levelNumber)->GetComponent<GenericButton>());
  }

  // The number that comes with the message is not used: the answer is read from the dialog itself.
  // A yes while a video is already playing starts nothing.
  void OnAnswered(float) {
    question->Show(false, false);
    if (question->isYes && !Screen::isVideoPlaying) Run(PlayVideo());
  }

  Routine PlayVideo() {
    screen->OnVideoStarted();
    video->SetActive(true);
    // The picture stays up for as long as the sketch lasts, so the two cannot drift apart when the
    // sketch is changed. The game goes on running frames during the wait.
    const float seconds = sketches::Landing().seconds;
    co_await Seconds(seconds);
    video->SetActive(false);
    screen->OnVideoFinished(true);
    screen->OnVideoRewardResult(true, "carrots", kVideoReward);
  }

  // The flag is static and outlives this scene. Left on by a video that was cut short, it would
  // make OnAnswered turn down the next one.
  void OnDestroyed() override { Screen::isVideoPlaying = false; }

  // The page focused last, counted from 1. Zero stands for none yet.
  int page_ = 0;
};

// Where a level's button sits on the plane. With 10 levels a page, level 13 is at place 2 of the
// second page: one page width plus 1.25 across, and 2.3 - 2 * 1.16 = -0.02 up. It is plain
// arithmetic, so it also answers for numbers past the last level, which Map relies on.
Vec2 StopOf(int levelNumber) {
  const int page = (levelNumber - 1) / kPerPage;
  const int place = (levelNumber - 1) % kPerPage;
  return {float(page) * kPage.x + kStopX[size_t(place)], kFirstStopY - float(place) * kStopDrop};
}

// Lays a level bar around the midpoint, as long as the distance, and then turns it into line. From
// (-3.75, 2.3) to (-1.25, 1.14) the way is (2.5, -1.16), which makes a bar about 2.76 long turned
// by about -25 degrees.
void Trail(SceneObject& plane, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  auto& trail =
      Plate(plane, "Trail", Rect::Around(from + way / 2.0f, {glm::length(way), 0.24f}), kGold, 0.12f);
  trail.Object().SetLocalRotation(TurnAboutZ(glm::degrees(std::atan2(way.y, way.x))));
}

/// Shrinks the lock away once its "locked" is off.
AnimatorControllerPtr LockAnimation() {
  const auto shrink = [](SceneObject& lock, float t) { lock.SetLocalScale(Vec3(1 - t)); };
  return std::make_shared<AnimatorController>(AnimatorController{
      .states = {{.name = "Locked"}, {.name = "Open", .length = 0.05f, .pose = shrink}},
      .transitions = {{"Locked", "Open", AnimatorController::Transition::When::BoolIsFalse, "locked"}}});
}

/// One group for each count of stars, of which the button shows one.
void StarRows(SceneObject& tile) {
  constexpr int kMostStars = 3;
  constexpr float kStarSize = 0.46f;
  auto& stars = Group(tile, "Stars", {0, 0.6f});
  for (int count = 1; count <= kMostStars; ++count) {
    auto& row = Group(stars, fmt::format("EndLevelStar{}", count));
    for (int star = 0; star < kMostStars; ++star) {
      // Each row holds all three stars and colours the first `count` of them: row 2 has gold ones
      // at -0.46 and 0 and a pale one at 0.46.
      Symbol(row, Icon::Star, {float(star - 1) * kStarSize, 0}, kStarSize,
             star < count ? theme::Shade(kGold) : kMist);
    }
  }
}

void LevelStop(SceneObject& plane, int number) {
  auto& button = AddButton<WorldButton>(plane, std::to_string(number), StopOf(number), Tile(kTileSize));
  SceneObject& tile = button.Object();
  tile.tag = "LevelButton";
  StarRows(tile);
  Words(tile, "Text", "", {0, 0}, 0.72f);
  Words(tile, "ScoreText", "", {0, -0.62f}, kSmall, kSlate);
  // The flag is set at once, because the lock's animation leaves "Locked" as soon as "locked" is
  // false.
  LockedFace(tile, kTileSize, number).Add<Animator>(LockAnimation()).SetBool("locked", true);
  Sparks(tile);
}

SwipingPlane& Map(SceneObject& root) {
  auto& object = Solid(Group(root, "WorldScrollingPlane", {0, kPlaneY}), Vec2(kEndless));
  auto& plane = object.Add<WorldSelectSwipingPlane>();
  plane.currentItemIndex = 0;
  for (int page = 1; page <= kPages; ++page) {
    // Anchors and stops both step by kPage.x, so a page's card stays behind its buttons only while
    // the two agree.
    auto& anchor = Group(object, fmt::format("Anchor{}", page), {float(page - 1) * kPage.x, 0});
    anchor.tag = "Item";
    Plate(anchor, "Card", kPageCard, kPaper.WithAlpha(0.3f));
  }
  for (int number = 1; number < LevelManager::numberOfLevels; ++number) {
    // No trail leaves the last stop of a page, as the next level starts at the top of the
    // following one.
    if (number % kPerPage != 0) Trail(object, StopOf(number), StopOf(number + 1));
  }
  for (int number = 1; number <= LevelManager::numberOfLevels; ++number) LevelStop(object, number);

  // The trail's goal takes the place two stops past the last level, one unit lower. It shares the
  // last page only while that page has two places left.
  const Vec2 finish = StopOf(LevelManager::numberOfLevels + 2) - Vec2(0, 1);
  PlayerPiece(object, finish, art::Mood::Happy, 1.4f);
  Symbol(object, Icon::Crown, finish + Vec2(0, 1.55f), 1.3f, kGold);
  KeepPagesInColumn(object);
  return plane;
}

void Bars(SceneObject& root, MapGuide& guide) {
  auto& top =
      Solid(root.AddChild("WorldScrollingPlaneTopBar", {0, kPage.y / 2, kBarZ}), {kEndless, kTopBarHeight});
  // Children are placed from the bar's centre, which lies on the page's top edge, so that height
  // is taken off again.
  const float headerY = kHeaderY - kPage.y / 2;
  guide.backButton = AddButton(top, "BackButton", {-kSideX, headerY}, Round(Icon::Home));
  Badge(top, "HeaderText", "World map", {0, headerY});

  // Half the bar's height above the page's bottom edge. On a page 20 high the centre would be at
  // (2.2 - 20) / 2 = -8.9, and the bar would reach from -10 to -7.8.
  const Vec3 foot{0, (kBottomBarHeight - kPage.y) / 2, kBarZ};
  auto& bottom = Solid(root.AddChild("WorldScrollingPlaneBottomBar", foot), {kEndless, kBottomBarHeight});
  AddButton(bottom, "PrevButton", {-kSideX, 0}, Round(Icon::ChevronLeft));
  AddButton(bottom, "NextButton", {kSideX, 0}, Round(Icon::ChevronRight));
  // The callback copies guide.screen here, so it has to be set before Bars runs. The label lasts
  // only until MapGuide writes the number of carrots over it.
  guide.videoButton = ActionButton(bottom, "VideoButton", {0, 0}, Primary("100 carrots", Icon::Carrot, 6.4f),
                                   [screen = guide.screen] { screen->PromptToWatchVideo(); });
  Symbol(guide.videoButton->Object(), Icon::Video, {2.6f, 0}, 0.6f);
}

SceneObject& CantPlayDialog() {
  auto& dialog = AddDialog<CantPlayLevelDialogController>("CantPlayLevelDialog", 7.8f, Entrance::Pop);
  Symbol(dialog.Object(), Icon::Lock, {0, 2.7f}, kButtonHeight, kSlate);
  MessageText(dialog.Object(), "", 0.2f);
  CloseWithOk(dialog, -2.6f);
  return dialog.Object();
}

YesNoDialogController& VideoQuestion() {
  auto& dialog = AddDialog<YesNoDialogController>("YesNoDialog", 8.2f, Entrance::Slide);
  // Has to match the tag that WorldMapScene gives the guide's object, which is how the answer
  // finds its way to OnAnswered.
  dialog.dialogClosedFunction.targetTag = kGuideTag;
  Symbol(dialog.Object(), Icon::Video, {0, 2.9f}, kButtonHeight, kTeal);
  MessageText(dialog.Object(), "", 1.1f);
  auto& yes = AddButton(dialog.Object(), "YesButton", {0, -1}, Primary("Watch", Icon::Play));
  AddButton(dialog.Object(), "NoButton", {0, -1 - kButtonPitch}, Secondary("Not now"));
  AddFocus(dialog, yes);
  return dialog;
}

void RewardMessage() {
  auto& dialog = AddDialog<MessageDialogController>("MessageDialog", 6, Entrance::Slide);
  dialog.Object().Add<AudioSource>().clip = sounds::Reward();
  Symbol(dialog.Object(), Icon::Carrot, {0, 1.8f}, kButtonHeight, theme::Shade(kGold));
  MessageText(dialog.Object(), "", 0.2f);
  AddFocus(dialog, AddButton(dialog.Object(), "OkButton", {0, -1.7f}, Primary("OK")));
}

SceneObject& Video() {
  auto& video = theme::Dialog(theme::Screen("VideoCanvas"), "Video", "A soft landing");
  auto& picture = theme::Box(video, "Picture", {theme::InnerWidth(video), 620});
  theme::Fill(picture, kMist);
  // Cuts off whatever part of the sketch reaches past the picture's edges.
  picture.Add<RectMask>();
  theme::Pin(AddTowerSketch(picture, sketches::Landing(), 90), theme::kBottom, Vec2(150));
  return video;
}

}  // namespace

void WorldMapScene() {
  Stage(art::Sky::Morning);
  auto& screen = AddScreenController<Screen>();
  screen.musicAudioClip = sounds::TitleMusic();

  auto& guide = Root("MapGuide").Add<MapGuide>();
  guide.Object().tag = kGuideTag;
  guide.screen = screen;
  guide.plane = Map(screen.Object());
  Bars(screen.Object(), guide);
  // Needs the two buttons that Bars has just stored in the guide. The levels join them when
  // FocusPage links a page.
  AddFocus(screen, {guide.backButton, guide.videoButton}, *guide.backButton);

  screen.cantPlayLevelDialog = CantPlayDialog();
  guide.question = VideoQuestion();
  RewardMessage();
  guide.video = Video();
}

}  // namespace zorva::content::older
