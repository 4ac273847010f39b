/*
 * Builds the panels that end or interrupt a level. Most start from OutcomeDialog, which gives them
 * a portrait and a heading, and then add their words and buttons, bound to handlers of
 * LevelGuiManager. Each function stores its panels in the HUD's fields, through which they are
 * later reached. The two result screens also carry a GameWinPanel, which Results fills from the
 * cards, while the confetti is a hidden layer of particle systems.
 */
#include "content/flourishes.h"
#include "content/level/hud.h"
#include "content/sounds.h"
#include "content/theme.h"
#include "platform/graphics/particle_system.h"
#include "platform/tween.h"
#include "tower/hud/game_win_panel.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr Vec2 kPortraitSize{220};
constexpr float kTextHuge = 120;

/// Pops up each time it is switched on.
class PopIn : public Component {
  void OnActivated() override {
    // The scale is set back first, because the object is still at full size from the last time it
    // was shown. OutBack then carries it slightly past 1 before it settles.
    Object().SetLocalScale(Vec3(0.6f));
    tween::ScaleTo(Object(), Vec3(1), {.time = 0.25f, .ease = Ease::OutBack});
  }
};

/// Shows its object's icon only while there are words to go with it.
class IconOfWords : public Component {
 public:
  explicit IconOfWords(Text& words) : words_(words) {}

 private:
  // Looking at the text in each late frame means that whoever writes the record needn't know about
  // the icon. Only the image is switched off, not the object, which carries this component as
  // well.
  void OnLateFrame() override { GetComponent<Image>()->SetEnabled(!words_->text.empty()); }

  Ref<Text> words_;
};

/// One result on a card: what it is, its value, the record before it and a ribbon for a new one.
struct Result {
  Ref<Text> label, value, best, newBest;
};

// The text sits on the ribbon's own object, so the returned reference is enough to reach and
// switch on the whole ribbon, which then pops in.
Text& NewBestRibbon(SceneObject& card) {
  constexpr Vec2 kSize{240, 64};
  // Moving it up by half its height, 32, makes it straddle the card's upper edge.
  auto& ribbon = Hidden(Nudge(Pin(Box(card, "NewBest", kSize), kTop, Vec2(0)), {0, kSize.y / 2}));
  Fill(ribbon, kTeal, kSize.y / 2);
  ribbon.Add<PopIn>();
  auto& words = ribbon.Add<Text>();
  words.text = "New best!";
  words.style.size = kTextSmall;
  words.color = kPaper;
  return words;
}

// The caption also names the objects: "Score" gives "ScoreCard", "ScoreText" and "BestScoreText".
// Changing the visible word therefore renames them too.
Result ResultCard(SceneObject& parent, std::string caption, Icon icon) {
  const float width = InnerWidth(parent);
  auto& card = Box(parent, caption + "Card", {width, 330});
  Fill(card, kMist);
  Result result;
  result.label = Pin(Label(card, icon, caption, kSlate, kTextSmall), kTop, Vec2(kSpaceL - kSpaceS / 2));
  result.value = Named(Line(card, "", {width - kSpaceL, kTextHuge * 1.25f}, kTextHuge), caption + "Text");

  // The crown tells those who can't read these words that they name the record.
  auto& record = Pin(Row(card, "Record", kSpaceS / 2), kBottom);
  // The crown is made before the words so that it comes first in the row. Its IconOfWords can only
  // be added afterwards, since it needs the finished text.
  Image& crown = Symbol(record, Icon::Crown, kTextSmall, kSlate);
  result.best = Named(Note(record, ""), "Best" + caption + "Text");
  crown.Object().Add<IconOfWords>(*result.best);
  result.newBest = NewBestRibbon(card);
  return result;
}

// Sets the score fields and all the sounds, which both result screens need. The time fields stay
// unset here, and LevelResults fills them from its second card.
GameWinPanel& Results(SceneObject& dialog, const Result& score) {
  auto& panel = dialog.Add<GameWinPanel>();
  panel.scoreLabel = score.label;
  panel.scoreText = score.value;
  panel.bestScoreText = score.best;
  panel.newBestScoreText = score.newBest;
  panel.countingSounds = sounds::CountingTicks();
  panel.countingSoundsAlt = sounds::CountingTicks(SoundSet::Soft);
  panel.endCountingSound = sounds::EndOfCount();
  panel.endCountingSoundAlt = sounds::EndOfCount(SoundSet::Soft);
  panel.newBestScoreSound = sounds::NewBestScore();
  panel.newBestScoreSoundAlt = sounds::NewBestScore(SoundSet::Soft);
  panel.newBestTimeSound = sounds::NewBestTime();
  panel.newBestTimeSoundAlt = sounds::NewBestTime(SoundSet::Soft);
  return panel;
}

SceneObject& OutcomeDialog(SceneObject& screen, std::string name, art::Mood mood, std::string title) {
  // The dialog's own title is left empty because the heading is added after the portrait, which
  // puts the words beneath the picture.
  auto& dialog = Dialog(screen, std::move(name), "");
  Image& portrait = Rocking(Picture(dialog, "Portrait", art::Player(mood), kPortraitSize));
  // The sparks are children of the portrait and so rock along with it.
  if (mood == art::Mood::Happy) Sparkling(portrait);
  Heading(dialog, std::move(title));
  return dialog;
}

/// Begins with the way home. Its room is kept while it is hidden, so that the dialog holds still.
SceneObject& ButtonRow(SceneObject& dialog, LevelGuiManager& hud) {
  auto& row = Row(Box(dialog, "ButtonRoom", {InnerWidth(dialog), kButtonHeight + kSpaceS}), "Buttons");
  IconButton(row, "HomeButton", Icon::Home, hud, &LevelGuiManager::HomeBtn);
  return row;
}

/// The width that the main button has beside so many round ones.
float RoomBeside(SceneObject& dialog, int roundButtons) {
  // The count has to include the home button that ButtonRow adds. LoseScreen passes 1 for home
  // alone, and LevelResults passes 2 for home and retry. A wrong count makes the row too wide or
  // leaves a hole in it.
  return InnerWidth(dialog) - float(roundButtons) * (kButtonHeight + kSpaceM);
}

}  // namespace

void LoseScreen(SceneObject& screen, LevelGuiManager& hud) {
  auto& dialog = OutcomeDialog(screen, "LoseScreen", art::Mood::Worried, "Off the edge!");
  hud.gameOverLoseScreen = dialog;
  Note(dialog, "Take it slowly, and keep me level.");
  auto& buttons = ButtonRow(dialog, hud);
  // Joins the same list as the button row of the pause panel, so the HUD can hide both together.
  // It is the inner row that is listed, which leaves the room around it standing.
  hud.buttonsToHide.push_back(buttons);
  Wide(PrimaryButton(buttons, "RetryButton", {Icon::Retry, "Try again"}, hud,
                     &LevelGuiManager::ReloadLevelOnLose),
       RoomBeside(dialog, 1));
}

// The two offers name their buttons alike, so a search by name has to start from the right dialog.
// They differ in their handlers: the first accepts by way of a video, the second skips to a level
// that is already open.
void SkipPanels(SceneObject& screen, LevelGuiManager& hud) {
  auto& offer = OutcomeDialog(screen, "WatchVideoPrompt", art::Mood::Calm, "Tricky one?");
  hud.watchVideoPromptPanel = offer;
  Note(offer, "Watch a short ad to skip this level. You can come back to it any time.");
  PrimaryButton(offer, "AcceptSkipButton", {Icon::Video, "Watch and skip"}, hud,
                &LevelGuiManager::ShowLevelSkipVideo);
  SecondaryButton(offer, "RefuseSkipButton", "Keep trying", hud, &LevelGuiManager::RefuseSkipLevelVideo);

  auto& shortcut = OutcomeDialog(screen, "AlreadyUnlockedPrompt", art::Mood::Calm, "Tricky one?");
  hud.alreadyUnlockedNextLevelPrompt = shortcut;
  Note(shortcut, "The next level is already open. You can come back to this one any time.");
  PrimaryButton(shortcut, "AcceptSkipButton", {Icon::Skip, "Skip level"}, hud,
                &LevelGuiManager::AcceptSkipAlreadyUnlockedLevelPrompt);
  SecondaryButton(shortcut, "RefuseSkipButton", "Keep trying", hud,
                  &LevelGuiManager::RefuseSkipAlreadyUnlockedLevelPrompt);

  // Its only button leads onward, with no way offered to stay on this level.
  auto& reward = OutcomeDialog(screen, "WatchVideoResult", art::Mood::Happy, "Onward!");
  hud.watchVideoResultPanel = reward;
  Note(reward, "The next level is open.");
  PrimaryButton(reward, "SkipLevelButton", {Icon::Skip, "Next level"}, hud,
                &LevelGuiManager::OnSkipLevelButtonAfterRewardVideoIsEarned);
}

void LevelResults(SceneObject& screen, LevelGuiManager& hud) {
  auto& dialog = OutcomeDialog(screen, "WinScreen", art::Mood::Happy, "Level complete");
  hud.gameOverWinScreen = dialog;
  Gap(dialog, 0);
  auto& cards = Row(dialog, "Results");
  // The first card makes the panel and the second only adds to it, so the score card has to go
  // through Results before the time fields can be set.
  GameWinPanel& panel = Results(dialog, ResultCard(cards, "Score", Icon::Star));
  const Result time = ResultCard(cards, "Time", Icon::Clock);
  panel.timeLabel = time.label;
  panel.timeText = time.value;
  panel.bestTimeText = time.best;
  panel.newBestTimeText = time.newBest;

  auto& buttons = ButtonRow(dialog, hud);
  // PopIn runs when the row is switched on, so the buttons pop up by themselves once the panel
  // shows its container.
  buttons.Add<PopIn>();
  panel.buttonsContainer = buttons;
  IconButton(buttons, "RetryButton", Icon::Retry, hud, &LevelGuiManager::ReloadLevel);
  Wide(
      PrimaryButton(buttons, "NextLevelButton", {Icon::Next, "Next"}, hud, &LevelGuiManager::NextLevelButton),
      RoomBeside(dialog, 2));
}

void EndlessResults(SceneObject& screen, LevelGuiManager& hud) {
  auto& dialog = OutcomeDialog(screen, "InfiniteWinScreen", art::Mood::Calm, "What a ride!");
  hud.gameOverWinScreenInfiniteMode = dialog;
  Gap(dialog, 0);
  // With a single card, the panel's time labels and texts remain unset in this mode.
  GameWinPanel& panel = Results(dialog, ResultCard(dialog, "Score", Icon::Star));

  auto& buttons = ButtonRow(dialog, hud);
  buttons.Add<PopIn>();
  panel.buttonsContainer = buttons;
  Wide(PrimaryButton(buttons, "RetryButton", {Icon::Retry, "Go again"}, hud, &LevelGuiManager::ReloadLevel),
       RoomBeside(dialog, 1));
}

// Neither retry nor next is offered, because the tower can't be built from such a file. Home is
// the one way out.
void BrokenLevelNotice(SceneObject& screen, LevelGuiManager& hud) {
  auto& dialog = OutcomeDialog(screen, "BrokenLevelNotice", art::Mood::Worried, "No tower here");
  hud.brokenLevelNotice = dialog;
  Note(dialog, "This level's file is missing or damaged.");
  PrimaryButton(dialog, "HomeButton", {Icon::Home, "Home"}, hud, &LevelGuiManager::HomeBtn);
}

void Confetti(SceneObject& screen, LevelGuiManager& hud) {
  auto& cannons = Hidden(Layer(screen, "Confetti"));
  hud.winParticleSystem = cannons;
  // Angles count from the right, with 90 straight up. The left cannon fires between 56 and 88
  // degrees and the right one between 92 and 124, its mirror image, so both lean towards the
  // middle. When changing one aim, keep the two adding up to 180.
  for (const auto& [corner, aim] : {std::pair{kBottomLeft, 72.0f}, std::pair{kBottomRight, 108.0f}}) {
    auto& paper = Pin(Box(cannons, "Cannon", Vec2(0)), corner, Vec2(0)).Add<ParticleSystem>();
    paper.sprite = art::Confetti();
    paper.palette = {kGold, Color::Hex(0xff6b81), Color::Hex(0x5fd0c5), Color::Hex(0x8f8cf7)};
    // This is per cannon, so the two together throw 120 pieces.
    paper.burst = 60;
    paper.direction = {aim - 16, aim + 16};
    paper.speed = {1800, 4600};
    paper.drag = 2.2f;
    paper.gravity = {0, -900};
    paper.lifetime = {1.8f, 3};
    paper.size = {26, 46};
    paper.angle = {0, 360};
    paper.spin = {-420, 420};
  }
}

}  // namespace zorva::content
