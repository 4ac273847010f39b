/*
 * Makes pictures with a transparent background by rendering the same view twice, on black and on
 * white, and working out each pixel's alpha from the difference. SetUp prepares the two cameras,
 * the folder and the bitmaps, and must run after `mainCam` is set. CaptureFrame then does one
 * whole picture, from rendering to the file. It is called for a single key press or, at the end of
 * each frame, for a numbered sequence. Folder and file naming are virtual steps that a derived
 * class can replace.
 */
#include "services/sharing/transparent_background_screenshot_recorder.h"

#include "platform/device.h"
#include "platform/files.h"
#include "platform/input.h"

namespace zorva {
namespace {

using Recorder = TransparentBackgroundScreenshotRecorder;

/// It sees what `original` sees, and draws only when asked.
Camera& BackgroundCamera(const Camera& original, std::string name, Color background) {
  auto& camera = original.Object().AddChild(std::move(name)).Add<Camera>();
  // Copies every setting of the original, so the changes that make this a background camera have
  // to follow it.
  camera = original;
  camera.clearsScreen = true;
  camera.backgroundColor = background;
  camera.SetEnabled(false);
  return camera;
}

/// The background shows through by as much as the two differ.
Color32 WithoutBackground(Color32 onBlack, Color32 onWhite) {
  // A colour c with alpha a gives a * c on black and a * c + (1 - a) * 255 on white, so the
  // difference leaves a. With red 60 on black and 213 on white, alpha is 1 - 153 / 255 = 0.4, and
  // the red is 60 / 0.4 = 150. Red alone decides the alpha. Where it is 0, the pixel becomes fully
  // clear, which also avoids a division by zero.
  const float alpha = 1 + float(onBlack.r - onWhite.r) / 255;
  return alpha > 0 ? Color32::From((Color(onBlack) * (1 / alpha)).WithAlpha(alpha)) : Color32{};
}

}  // namespace

void Recorder::OnCreate() {
  mainCam = GetComponent<Camera>();
  SetUp();
}

void Recorder::SetUp() {
  CreateBlackAndWhiteCameras();
  CreateNewFolderForScreenshots();
  CacheAndInitialiseFields();
  Time::SetCaptureFrameRate(frameRate);
}

void Recorder::CreateBlackAndWhiteCameras() {
  whiteCam = BackgroundCamera(*mainCam, "White Background Camera", kWhite);
  blackCam = BackgroundCamera(*mainCam, "Black Background Camera", kBlack);
  whiteCamObject = whiteCam->Object();
  blackCamObject = blackCam->Object();
}

void Recorder::CreateNewFolderForScreenshots() {
  std::string name = folderBaseName;
  std::error_code unreadable;
  // With the base name "Shots", and "Shots" and "Shots1" already there, the result is "Shots2". A
  // path that can't be examined counts as free, which ends the search.
  for (int count = 1; std::filesystem::exists(DataFolder::Path() / name, unreadable); ++count) {
    name = folderBaseName + std::to_string(count);
  }
  UseFolder(std::move(name));
}

void Recorder::UseFolder(std::string name) {
  folderName = std::move(name);
  std::error_code error;
  std::filesystem::create_directories(DataFolder::Path() / folderName, error);
  if (error) LogError("Can't make the folder {}: {}", folderName, error.message());
}

void Recorder::CacheAndInitialiseFields() {
  originalTimescaleTime = Time::Scale();
  screenWidth = Display::Width();
  screenHeight = Display::Height();
  // All three bitmaps get the same size, which CalculateOutputTexture relies on when it walks
  // through their pixels side by side.
  textureBlack = Bitmap::Filled({screenWidth, screenHeight}, Color32::From(kBlack));
  textureWhite = Bitmap::Filled({screenWidth, screenHeight}, Color32::From(kWhite));
  textureTransparentBackground = Bitmap::Filled({screenWidth, screenHeight}, {});
}

void Recorder::OnFrame() {
  if (Input::KeyDown(Key::F1)) shouldCaptureFrameSequences = true;
  if (Input::KeyDown(Key::F2)) CaptureFrame();
}

void Recorder::OnLateFrame() {
  if (shouldCaptureFrameSequences && !done) {
    Run(CaptureSequenceOfFrames());
  } else {
    Log("Complete! {} videoframes rendered. File names are 0 indexed)", videoFrame);
  }
}

Routine Recorder::CaptureSequenceOfFrames() {
  co_await EndOfFrame();
  // With 3 frames to capture, the numbers 0, 1 and 2 are saved, and the fourth call only sets
  // `done`.
  done = videoFrame >= framesToCapture;
  if (done) co_return;
  CaptureFrame();
  // The number moves on only after CaptureFrame has used it for the file name.
  Log("Rendered frame {}", videoFrame++);
}

void Recorder::CaptureFrame() {
  // Both renderings follow each other directly within one call, so that the pictures differ in
  // their background and not in what the scene shows.
  RenderCamToTexture(*blackCam, textureBlack);
  RenderCamToTexture(*whiteCam, textureWhite);
  CalculateOutputTexture();
  SavePng();
}

void Recorder::RenderCamToTexture(Camera& camera, Bitmap& texture) {
  lastRendering_ = camera.Render();
  // The rendering may be smaller than the bitmap. What it leaves uncovered stays black in one
  // bitmap and white in the other, and so comes out fully transparent.
  std::ranges::fill(texture.pixels, Color32::From(camera.backgroundColor));
  WriteScreenImageToTexture(texture);
}

void Recorder::WriteScreenImageToTexture(Bitmap& texture) {
  // Copies just the area that both have, so neither is read or written past its edge when the
  // sizes differ.
  const Vec2i shared = glm::min(texture.size, lastRendering_.size);
  for (int y = 0; y < shared.y; ++y) {
    for (int x = 0; x < shared.x; ++x) texture.At(x, y) = lastRendering_.At(x, y);
  }
}

void Recorder::CalculateOutputTexture() {
  std::ranges::transform(textureBlack.pixels, textureWhite.pixels,
                         textureTransparentBackground.pixels.begin(), WithoutBackground);
}

// Pads the number to four digits, so frame 7 becomes "0007 shot.png" and the files sort in order.
void Recorder::SavePng() { SaveAs(fmt::format("{}/{:04} shot.png", folderName, videoFrame)); }

void Recorder::SaveAs(const std::string& file) const {
  if (!textureTransparentBackground.SavePng(DataFolder::Path() / file)) LogError("Can't write {}", file);
}

}  // namespace zorva
