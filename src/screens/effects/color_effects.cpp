/*
 * Changes the colour of sprites, texts and images over time, in two ways. SpriteTinter and
 * SpriteFaderScript hand the change to a tween that calls back with each new colour.
 * VopAnimateColors works frame by frame instead: OnFrame moves colorIndex along the list when its
 * time is up, then takes its targets one step towards the listed colour.
 */
#include "screens/effects/color_effects.h"

#include "foundation/authored_list.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/tween.h"

namespace zorva {

void SpriteTinter::Tint() {
  // A scene may ask for a tint before the first frame.
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  tween::ColorTo(Object(), spriteRenderer->color, targetColorTint,
                 [this](Color color) { OnColorUpdated(color); }, {.time = tweenDuration, .owner = this});
}

void SpriteTinter::Retint(Color color) {
  targetColorTint = color;
  if (color.a != 0) Tint();
}

void SpriteFaderScript::FadeInThenOut() {
  // The second fade is chained to the end of the first; with the default times the whole takes 3 +
  // 3 + 3 = 9 seconds.
  FadeTo(targetColor, 0, [this] { FadeTo(kClear, delayInBetween, {}); });
}

void SpriteFaderScript::FadeTo(Color color, float delay, std::function<void()> onComplete) {
  tween::ColorTo(Object(), targetSpriteRenderer->color, color, [this](Color now) { OnColorUpdated(now); },
                 {.time = tweenDuration, .delay = delay, .owner = this, .onComplete = std::move(onComplete)});
}

std::vector<Color*> VopAnimateColors::Targets() const {
  std::vector<Color*> targets;
  if (auto* text = Object().As<TextMesh>()) targets.push_back(&text->color);
  if (auto* sprite = Object().As<SpriteRenderer>()) targets.push_back(&sprite->color);
  if (auto* image = Object().As<Image>()) targets.push_back(&image->color);
  return targets;
}

void VopAnimateColors::OnStart() {
  for (const Color* target : Targets()) originalColor = *target;
}

void VopAnimateColors::OnFrame() {
  if (!HasEntry(*this, "colorList", colorList, colorIndex)) {
    SetEnabled(false);
  } else if (isPaused) {
    SetColor();
  } else {
    if (changeTime > 0) AdvanceList();
    SetColor(colorList[size_t(colorIndex)]);
  }
}

void VopAnimateColors::AdvanceList() {
  // The surplus is dropped: with 1 s a colour and 0.4 s frames the count goes 0.4, 0.8, 1.2, and
  // the fourth frame moves on.
  if (changeTimeCount < changeTime) {
    changeTimeCount += Time::Delta();
    return;
  }
  changeTimeCount = 0;
  if (colorIndex + 1 < std::ssize(colorList)) {
    ++colorIndex;
  } else if (isLooping) {
    colorIndex = 0;
  }
}

void VopAnimateColors::SetColor(Color color) {
  // Covers a share of the distance left: at speed 1 and 0.02 s a frame that is 2 %, so the change
  // slows as it nears the colour.
  for (Color* target : Targets()) currentColor = *target = Lerp(*target, color, changeSpeed * Time::Delta());
}

void VopAnimateColors::SetColor() {
  if (!HasEntry(*this, "colorList", colorList, colorIndex)) return;
  currentColor = colorList[size_t(colorIndex)];
  for (Color* target : Targets()) *target = currentColor;
}

void VopAnimateColors::SetCurrentColorIndex(int index) {
  // Wraps an index past the end, so 4 in a list of three becomes 1; the test keeps an empty list
  // from a division by zero.
  if (!colorList.empty()) index %= int(colorList.size());
  if (!HasEntry(*this, "colorList", colorList, index)) return;
  colorIndex = index;
  currentColor = colorList[size_t(index)];
  SetColor(currentColor);
}

}  // namespace zorva
