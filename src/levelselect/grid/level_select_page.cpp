/*
 * Makes a page's level buttons and numbers each by its position.
 */
#include "levelselect/grid/level_select_page.h"

namespace zorva {
namespace {

constexpr int kLevelsPerPage = 20;

}  // namespace

void ButtonLevel::OnStart() {
  const Ref<SceneObject> page = Object().Parent();
  // The fourth button on the second page gets 3 + 20 * 1 + 1 = 24.
  levelNumber = Object().SiblingIndex() + kLevelsPerPage * (page ? page->SiblingIndex() : 0) + 1;
  if (levelText) levelText->text = std::to_string(levelNumber);
}

ButtonLevel& LevelSelectPage::CreateButton(int, int, float) {
  return *Instantiate(buttonLevelTemplate, {.parent = Object()}).GetComponent<ButtonLevel>();
}

}  // namespace zorva
