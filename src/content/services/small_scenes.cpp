#include "content/menus/menu_parts.h"
#include "content/older/kit/buttons.h"
#include "content/older/kit/focus.h"
#include "content/services/service_scenes.h"
#include "foundation/util.h"
#include "platform/graphics/renderers.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/settings.h"
#include "screens/buttons/generic_button.h"
#include "screens/scene_names.h"
#include "screens/startup/loading_screen_controller.h"
#include "services/game_services/game_services_manager.h"
#include "services/game_services/leaderboard_ios_manager.h"
#include "services/sharing/camera_capture.h"
#include "services/sharing/share_buttons.h"
#include "services/sharing/share_screen_shot.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr float kMascotSize = 220;
constexpr float kSharedScoreSize = 160;

/// The captures leave out what is on any other layer.
constexpr int kBoardLayer = 8;
constexpr float kBoardBaseY = -3.6f;
constexpr float kBoardPlayerScale = 2.2f;
constexpr Vec3 kCameraButtonPlace{3.2f, -6.6f, -1};
constexpr float kCameraButtonSize = 1.7f;
/// Below the sheet, in the world.
constexpr float kSocialRowY = -5;
/// The collider buttons are sized for a camera that shows the whole of a tall page; this scene's camera shows
/// 16 units of height, and the buttons match those of the sheet at this scale.
constexpr float kSocialRowScale = 16 / older::kPage.y;

/// Leads back to the title, also on Escape.
class WayOut : public Component {
 public:
  void Leave() { LoadingScreenController::LoadThrough(kTitleScene); }

 private:
  // Late, so that an open panel gets the key first.
  void OnLateFrame() override {
    if (Input::KeyDown(Key::Escape)) Leave();
  }
};

SceneObject& Sheet(SceneObject& page, std::string title, std::string explanation) {
  auto& sheet = Panel(page, "Sheet");
  OnClick(PanelHeader(sheet, std::move(title)), sheet.Add<WayOut>(), &WayOut::Leave);
  Note(sheet, std::move(explanation));
  return sheet;
}

/// Its card lies within the band of the screen that is shared, and its buttons below.
void SharePanel(ShareScreenShot& share) {
  auto& panel = Hidden(FullCanvas("SharePanel", 1));
  SkyCover(panel);
  auto& card = Wide(Panel(panel, "Card"), kPanelWidth * 0.8f);
  Picture(card, "Mascot", art::Player(art::Mood::Happy), Vec2(kMascotSize));
  Body(card, "My score in Zorva", kSlate);
  share.shareScoreText = Line(card, "", {InnerWidth(card), kSharedScoreSize * 1.25f}, kSharedScoreSize);

  auto& row = Pin(Row(panel, "Buttons"), kBottom, Vec2(3 * kSpaceXL));
  SecondaryButton(row, "CloseButton", "Close", share, &ShareScreenShot::HomeBtn);
  PrimaryButton(row, "ShareButton", {Icon::Share, "Share"}, share, &ShareScreenShot::ButtonShare);
  share.sharePanel = panel;
}

void ShareBestScore(ShareScreenShot& share) {
  share.BestScoreShareBtn();
  share.ButtonShare();
}

/// Shares the best score in one tap on its button. The social buttons tell no receiver of their taps, so this
/// stands beside one and watches the pointer itself.
class QuickShare : public Component {
 public:
  Ref<ShareScreenShot> share;

 private:
  void OnPressed() override { pressed_ = true; }
  void OnPointerLeft() override { pressed_ = false; }
  void OnReleased() override {
    if (std::exchange(pressed_, false)) ShareBestScore(*share);
  }

  bool pressed_ = false;
};

template <std::derived_from<ShareButton> Kind>
void SocialButton(SceneObject& row, std::string name, float x, const older::Face& face,
                  ShareScreenShot& share) {
  older::AddButton<Kind>(row, std::move(name), {x, 0}, face).Object().template Add<QuickShare>().share =
      share;
}

/// The one that stands for a network that this game doesn't post to hides itself. The keys reach the row from
/// the sheet's last button, and press its buttons as a tap does.
void SocialButtons(ShareScreenShot& share, Selectable& keysFrom) {
  auto& row = SceneObject::Create("SocialButtons");
  row.SetPosition({0, kSocialRowY, 0});
  row.SetLocalScale(Vec3(kSocialRowScale));
  row.Add<ShareController>();
  SocialButton<ShareButton>(row, "QuickShareButton", -0.9f, older::Secondary("Quick share", Icon::Crown, 5),
                            share);
  SocialButton<TwitterShareButton>(row, "TwitterShareButton", 2.7f, older::Round(Icon::Share), share);
  SocialButton<FBShareButton>(row, "FacebookShareButton", 4.4f, older::Round(Icon::Heart), share);
  older::FocusBelow(keysFrom, row, [share = Ref(share)](GenericButton&) { ShareBestScore(*share); });
}

void BoardToCapture() {
  auto& board = SceneObject::Create("Board");
  board.layer = kBoardLayer;
  board.AddChild("Base", {0, kBoardBaseY, 0}).Add<SpriteRenderer>(art::Base());

  const float apothem = kBoardPlayerScale * art::kPlayerRadius * std::sqrt(3.0f) / 2;
  auto& player = board.AddChild("Player", {0, kBoardBaseY + art::kBaseSize.y / 2 + apothem, 0});
  player.SetLocalScale(Vec3(kBoardPlayerScale));
  player.Add<SpriteRenderer>(art::Player(art::Mood::Happy));
}

void CameraButton(const Camera& view) {
  auto& handler = SceneObject::Create("CaptureTools").Add<CameraCaptureButtonHandler>();
  handler.Object().Add<Util>();
  auto& button = handler.Object().AddChild("CameraButton", kCameraButtonPlace);
  button.Add<BoxCollider2D>(Vec2(kCameraButtonSize));
  button.Add<GenericButton>().mButtonHandler = handler;
  int order = 0;
  for (const auto& [share, color] : {std::pair{1.0f, kPaper}, {0.86f, kInk}, {0.74f, kGold}}) {
    auto& disc = button.AddChild("Disc").Add<SpriteRenderer>(art::Disc(), color);
    disc.size = Vec2(share * kCameraButtonSize);
    disc.sortingOrder = ++order;
  }

  auto& thumbCamera = button.AddChild("ThumbCamera");
  thumbCamera.SetPosition(view.Object().Position());
  auto& camera = thumbCamera.Add<Camera>();
  camera.orthographicSize = view.orthographicSize;
  camera.depth = view.depth - 1;
  camera.cullingMask = LayerMask::Of(kBoardLayer);
  thumbCamera.Add<CameraCapture>();
}

/// The scene's own manager may be a duplicate, so the button asks for the one that was kept.
void ServiceButton(SceneObject& sheet, std::string name, Caption caption,
                   void (GameServicesManager::*operation)()) {
  Button& button = Silent(SecondaryButton(sheet, std::move(name), std::move(caption)));
  OnClick(button, button, [operation] { (*GameServicesManager::GetInstance().*operation)(); });
}

}  // namespace

void ShareScene() {
  Sky(MainCamera(), art::Sky::Morning);
  auto& share = SceneObject::Create("ShareScreenShot").Add<ShareScreenShot>();
  share.subject = Settings::GetString("app.name");
  // Without a store page the text names the game, so that it does not break off.
  share.AndroidUrl = Settings::GetString("links.store", share.subject);

  auto& sheet =
      Sheet(Screen(), "Share", "Saves a picture of a score, opens it, and copies a line to send with it.");
  PrimaryButton(sheet, "BestScoreButton", {Icon::Crown, "Best score"}, share,
                &ShareScreenShot::BestScoreShareBtn);
  Button& lastScore = SecondaryButton(sheet, "LastScoreButton", {Icon::Flag, "Last score"}, share,
                                      &ShareScreenShot::CurrentScoreShareBtn);
  SharePanel(share);
  SocialButtons(share, lastScore);
}

void CaptureScene() {
  Camera& view = MainCamera();
  Sky(view, art::Sky::Dusk);
  view.Object().Add<TransparentBackgroundScreenshotRecorder>();
  BoardToCapture();
  CameraButton(view);
  Pin(Sheet(Screen(), "Capture",
            "The round button saves the board without its background. F2 saves one frame, and F1 a second of "
            "them. The pictures go to the game's data folder."),
      kTop);
}

void GameServicesScene() {
  using Manager = GameServicesManager;
  Sky(MainCamera(), art::Sky::Night);
  auto& sheet = Sheet(Screen(), "Game service",
                      "This version is not connected to a game service, so signing in never completes.");
  ServiceButton(sheet, "LoginGameServiceButton", {Icon::Check, "Sign in"}, &Manager::OnLoginButtonClicked);
  ServiceButton(sheet, "LeaderboardButton", {Icon::Stats, "Leaderboard"},
                &Manager::OnLeaderboardButtonClicked);
  ServiceButton(sheet, "AchievementButton", {Icon::Trophy, "Achievements"},
                &Manager::OnAchievementButtonClicked);
  ServiceButton(sheet, "LogoutButton", {Icon::Close, "Sign out"}, &Manager::OnLogoutButtonClicked);

  auto& service = SceneObject::Create("GameServicesManager");
  service.Add<Manager>().gameServiceProxy = service.Add<GameServicesProxy>();
  SceneObject::Create("LeaderboardiOSManager").Add<LeaderboardiOSManager>();
}

}  // namespace zorva::content
