#pragma once

#include <functional>
#include <string>

#include "platform/canvas/graphics.h"

namespace zorva {

/// A row of the category list: a name, an icon and how much of the category is done.
class CategoryListItem : public Component {
 public:
  using OnItemClicked = std::function<void(const std::string& category, bool completed)>;

  Ref<Text> categoryText, infoText;
  Ref<Image> iconImage, completedImage;

  void Initialize(std::string name, std::string about, Sprite icon, OnItemClicked onClicked);
  /// A category without levels counts as completed.
  void UpdateDescriptionText(int numberOfLevels, int totalCompletedLevels);
  const std::string& CategoryName() const { return categoryName; }
  void OnClick();

 private:
  std::string categoryName;
  std::string description;
  bool completed = false;
  OnItemClicked onItemClicked;
};

/// A row of a level list: a number and a completed mark.
class LevelListItem : public Component {
 public:
  using OnItemClicked = std::function<void(const std::string& categoryName, int levelNumber)>;

  Ref<Text> levelNumberText, infoText;
  Ref<Image> iconImage, completedImage;

  void Initialize(OnItemClicked onClicked) { onItemClicked = std::move(onClicked); }
  /// The sprite is not shown.
  void UpdateText(int number, std::string category, const Sprite& sprite, bool isCompleted);
  const std::string& CategoryName() const { return categoryName; }
  void OnClick();

 private:
  std::string categoryName;
  bool completed = false;
  OnItemClicked onItemClicked;
  int levelNumber = 0;
};

}  // namespace zorva
