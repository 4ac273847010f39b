/*
 * Fills the rows of the category and level lists and passes their clicks on. Each row keeps the
 * values it was last given, because its click callback reports those and not the texts on show.
 */
#include "levelselect/list_items.h"

#include "screens/menu_sounds.h"

namespace zorva {

void CategoryListItem::Initialize(std::string name, std::string about, Sprite icon, OnItemClicked onClicked) {
  categoryName = std::move(name);
  description = std::move(about);
  onItemClicked = std::move(onClicked);
  categoryText->text = categoryName;
  iconImage->sprite = std::move(icon);
}

void CategoryListItem::UpdateDescriptionText(int numberOfLevels, int totalCompletedLevels) {
  // The factor 100.0 makes this a floating-point division: 3 of 8 gives 37.50%. An empty category
  // shows 100.00%, which agrees with the completed flag below, where 0 equals 0.
  const double percent = numberOfLevels > 0 ? totalCompletedLevels * 100.0 / numberOfLevels : 100;
  infoText->text = fmt::format("{:.2f}%", percent);
  completed = numberOfLevels == totalCompletedLevels;
  SetActive(completedImage, completed);
}

void CategoryListItem::OnClick() {
  menu_sounds::Click();
  if (onItemClicked) onItemClicked(categoryName, completed);
}

void LevelListItem::UpdateText(int number, std::string category, const Sprite& /*sprite*/, bool isCompleted) {
  categoryName = std::move(category);
  levelNumber = number;
  completed = isCompleted;
  levelNumberText->text = std::to_string(levelNumber);
  SetActive(completedImage, completed);
}

void LevelListItem::OnClick() {
  menu_sounds::Click();
  if (onItemClicked) onItemClicked(categoryName, levelNumber);
}

}  // namespace zorva
