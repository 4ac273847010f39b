/*
 * Shares a score as a picture of the screen with a line of text. Opening the panel fixes the score
 * that the text will name. The share button starts a routine that waits for the end of the frame,
 * writes a band of the screen to a dated file and passes it to ShareMethode.
 */
#include "services/sharing/share_screen_shot.h"

#include <fmt/chrono.h>

#include "foundation/game_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/share.h"

namespace zorva {
namespace {

constexpr float kBandBottom = 0.3f;
constexpr float kBandsToAScreen = 2.5f;

Rect SharedBand() {
  const Vec2 screen = Display::Size();
  // A screen of 1000 by 2000 gives a band that starts at 600 and is 800 high, so it covers the
  // height from 30 to 70 percent. Rounding keeps both on whole pixels.
  return {{0, std::round(screen.y * kBandBottom)}, {screen.x, std::trunc(screen.y / kBandsToAScreen)}};
}

std::string DatedFileName() {
  const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Time::Today()));
  return fmt::format("{:%Y-%m-%d-%H%M%S}.png", now);
}

}  // namespace

void ShareScreenShot::OnCreate() {
  if (!instance) instance = this;
}

void ShareScreenShot::OnFrame() {
  if (!sharePanel->IsActiveSelf() || !Input::KeyDown(Key::Escape)) return;
  Input::Consume();
  HomeBtn();
}

void ShareScreenShot::CurrentScoreShareBtn() { OpenPanel(GameManager::instance->lastScore); }

void ShareScreenShot::BestScoreShareBtn() { OpenPanel(GameManager::instance->bestScore); }

void ShareScreenShot::OpenPanel(int score) {
  shareScore = std::to_string(score);
  shareScoreText->text = shareScore;
  sharePanel->SetActive(true);
}

void ShareScreenShot::ButtonShare() {
  // The flag is set until the frame ends, so a second press in that time starts no second picture.
  if (!isProcessing) Run(ShareScreenshot());
}

Routine ShareScreenShot::ShareScreenshot() {
  isProcessing = true;
  // The screen is read only once the frame has been drawn in full.
  co_await EndOfFrame();
  // Cleared first, so that the button works again however the rest ends.
  isProcessing = false;

  const std::filesystem::path file = DataFolder::Path() / DatedFileName();
  if (!ReadScreen(SharedBand()).SavePng(file, Bitmap::Channels::Rgb)) {
    co_return LogError("ShareScreenShot can't write {}, so nothing is shared", file.string());
  }
  // Set only after a successful write, so it never names a picture that could not be saved.
  destination = file;
  ShareMethode();
}

void ShareScreenShot::ShareMethode() {
  // Empty until a first picture has been written.
  if (destination.empty()) return;
  Share::Current().Send({.stream = fmt::format("{}{}", ShareIntent::kFileScheme, destination.string()),
                         .text = fmt::format("Bet my Score {} download {}", shareScore, AndroidUrl),
                         .subject = subject,
                         .type = "image/jpeg"});
}

}  // namespace zorva
