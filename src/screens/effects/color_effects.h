#pragma once

#include <vector>

#include "platform/graphics/renderers.h"

namespace zorva {

/// Eases its object's sprite to a colour. A target without any alpha stands for "leave it as it is".
class SpriteTinter : public Component {
 public:
  Color targetColorTint = kClear;
  Color currentColorTint;
  float tweenDuration = 0;
  Ref<SpriteRenderer> spriteRenderer;

  void Tint();
  void Retint(Color color);

 private:
  void OnStart() override {
    spriteRenderer = GetComponent<SpriteRenderer>();
    Retint(targetColorTint);
  }

  void OnColorUpdated(Color color) { spriteRenderer->color = currentColorTint = color; }
};

/// Fades its object's sprite in, holds it and fades it out again.
class SpriteFaderScript : public Component {
 public:
  Ref<SpriteRenderer> targetSpriteRenderer;
  Color targetColor = kCyan;
  float tweenDuration = 3;
  float delayInBetween = 3;

  /// At once.
  void FadeOut() { OnColorUpdated(kClear); }
  void FadeInThenOut();

 private:
  void OnCreate() override { targetSpriteRenderer = GetComponent<SpriteRenderer>(); }

  void FadeTo(Color color, float delay, std::function<void()> onComplete);
  void OnColorUpdated(Color color) { targetSpriteRenderer->color = color; }
};

/// Leads its object's world text, sprite and canvas image through a list of colours. It switches itself off
/// when the list lacks the colour that is due.
class VopAnimateColors : public Component {
 public:
  std::vector<Color> colorList;
  Color originalColor;
  int colorIndex = 0;
  /// Seconds for each colour; at 0 the list stands still.
  float changeTime = 1;
  float changeTimeCount = 0;
  float changeSpeed = 1;
  bool isPaused = false;
  bool isLooping = true;
  Color currentColor;

  /// One frame's step towards `color`.
  virtual void SetColor(Color color);
  /// The list's colour, at once.
  void SetColor();
  void SetCurrentColorIndex(int index);

 private:
  void OnStart() override;
  void OnFrame() override;

  void AdvanceList();
  /// The colours that it drives.
  std::vector<Color*> Targets() const;
};

}  // namespace zorva
