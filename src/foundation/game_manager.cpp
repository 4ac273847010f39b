/*
 * Builds the level catalogue from one text list per category, answers questions about it and keeps
 * the completed levels in the store. OnCreate fills the catalogue and OnStart then reads the save
 * record; the order matters, because MarkCompleted can mark just the levels that the catalogue
 * already holds. Lookups run through FindCategory and FindLevel, which log a miss and return
 * pointers into `levels`, while GetLevel and GetNextLevel return copies. Indices count from 0 here
 * and in the save record, whereas GetLevel and the two-argument StartLevel take numbers from 1.
 */
#include "foundation/game_manager.h"

#include <set>

#include "foundation/utilities.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/store.h"
#include "platform/text_util.h"
#include "screens/screen_controller.h"
#include "tower/play/piece_script.h"

namespace zorva::inline Kestrava {
namespace {

constexpr std::string_view kSaveKey = "savedData";
constexpr std::string_view kCompletedLevels = "completedLevels";

constexpr int kStartingPoints = 10;
// Must be at least 1, since the first skin is unlocked through `front()`.
constexpr size_t kSkinCount = 12;
constexpr size_t kAchievementCount = 5;

// Names are separated by '#', and a prefix up to the first colon is dropped: "1:Base#2:Arch##"
// gives "Base" and "Arch". Trimming comes before that cut, so blanks after the colon remain.
std::vector<std::string> ParseLevelList(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string_view piece : Split(text, '#')) {
    std::string_view name = Trim(piece);
    if (const size_t colon = name.find(':'); colon != name.npos) name.remove_prefix(colon + 1);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

}  // namespace

void GameManager::OnCreate() {
  // A duplicate does this too, so loading a scene that holds one ends a pause.
  Time::SetScale(1);
  PieceScript::piecePhysicMaterial = piecePhysicMaterial;
  if (MakeSingleton()) Initialize();
}

void GameManager::OnStart() {
  if (const auto screen = FindComponent<ScreenController>()) {
    screen->SetupAds();
    screen->InvokeShowBannerAd(ScreenController::kBannerDelay);
  }
  LoadSave();
}

void GameManager::Initialize() {
  InitializeGameVariables();
  levels.clear();
  for (CategoryInfo& info : categoryInfos) AddCategory(info);
}

// Leaves `selectedSkin` and `starAchieved` as they are and passes them to the fresh `data` along
// with the values set here.
void GameManager::InitializeGameVariables() {
  isGameStartedFirstTime = fbBtnClicked = twitterBtnClicked = false;
  canShowAds = isMusicOn = true;
  bestScore = lastScore = 0;
  points = kStartingPoints;
  skinUnlocked.assign(kSkinCount, false);
  skinUnlocked.front() = true;
  achievements.assign(kAchievementCount, false);

  data = GameData();
  data.setIsGameStartedFirstTime(isGameStartedFirstTime);
  data.setFbClick(fbBtnClicked);
  data.setTwitterClick(twitterBtnClicked);
  data.setCanShowAds(canShowAds);
  data.setMusicOn(isMusicOn);
  data.setBestScore(bestScore);
  data.setLastScore(lastScore);
  data.setPoints(points);
  data.setSkinUnlocked(skinUnlocked);
  data.setSelectedSkin(selectedSkin);
  data.setAchievementsUnlocked(achievements);
  data.setStarsAchieved(starAchieved);
}

void GameManager::ResetGameManager() {
  // Comes before InitializeGameVariables, which passes `starAchieved` on to `data`. Completion
  // flags in the catalogue are untouched, so Save writes the same levels again.
  if (!starAchieved.empty()) starAchieved.front() = 0;
  InitializeGameVariables();
  Save();
  Log("GameManager Reset");
}

void GameManager::AddCategory(CategoryInfo& info) {
  if (levels.contains(info.name)) {
    LogWarning("There is more than one CategoryInfo with the same name: {}, they will be merged.", info.name);
  }
  // Creates the entry before the file is read, so a missing list leaves an empty category. Save
  // and GetNextLevel rely on that when they call `levels.at`.
  std::vector<Level>& list = levels[info.name];

  const std::optional<std::string> text = Resources::LoadText(info.levelNamesFile);
  if (!text) {
    LogError("The level list \"{}\" of the category {} is missing.", info.levelNamesFile, info.name);
    return;
  }
  for (const std::string& name : ParseLevelList(*text)) {
    info.levelNames.push_back(name);
    // The index is the size before the push, so merged categories go on counting: after a first
    // list of 10 levels, the second starts at index 10.
    list.push_back(
        {.resourceName = name, .index = int(list.size()), .category = info.name, .categoryIcon = info.icon});
  }
}

const std::vector<Level>* GameManager::FindCategory(std::string_view category) const {
  if (const auto found = levels.find(category); found != levels.end()) return &found->second;
  LogWarning("[GameManager] There is no category \"{}\".", category);
  return nullptr;
}

const Level* GameManager::FindLevel(std::string_view category, int levelIndex) const {
  const std::vector<Level>* list = FindCategory(category);
  if (!list) return nullptr;
  if (levelIndex >= 0 && levelIndex < std::ssize(*list)) return &(*list)[size_t(levelIndex)];
  LogWarning("[GameManager] The category \"{}\" has no level {}.", category, int64_t{levelIndex} + 1);
  return nullptr;
}

std::optional<Level> GameManager::GetLevel(std::string_view category, int levelNumber) const {
  Log("GameManager::GetLevel({}, {})", category, levelNumber);
  // Saturating keeps the lowest int from overflowing; number 0 becomes -1, which FindLevel
  // rejects.
  const Level* level = FindLevel(category, SaturatingAdd(levelNumber, -1));
  return level ? std::optional(*level) : std::nullopt;
}

std::optional<Level> GameManager::GetNextLevel(std::string_view category, int levelIndex) const {
  // -1 names no level, so then the category alone has to exist. Either way a pass means that
  // `list` below is not null.
  const bool exists = levelIndex == -1 ? bool(FindCategory(category)) : bool(FindLevel(category, levelIndex));
  if (!exists) return std::nullopt;

  const std::vector<Level>* list = FindCategory(category);
  Log("GetNextLevel category={} levelIndex={} count={}", category, levelIndex, list->size());
  // With 3 levels, index 1 gives the level at 2, while index 2 goes on to the next category. If
  // that one is empty, the answer is none.
  if (levelIndex + 1 < std::ssize(*list)) {
    const Level& next = (*list)[size_t(levelIndex + 1)];
    Log("GetNextLevel category={} levelIndex={}count={} returning {}", category, levelIndex, list->size(),
        next.resourceName);
    return next;
  }

  // Has to outlive the block below, since `category` becomes a view of its text and the last log
  // still reads it.
  const std::optional<std::string> nextCategory = GetNextCategory(category);
  if (nextCategory) {
    category = *nextCategory;
    levelIndex = 0;
    list = &levels.at(*nextCategory);
    Log("AFTER NEXT CATEGORY GetNextLevel category={} levelIndex=0 count={}", category, list->size());
    if (!list->empty()) {
      Log("AFTER NEXT CATEGORY  GetNextLevel category={} levelIndex=0count={} returning {}", category,
          list->size(), list->front().resourceName);
      return list->front();
    }
  }
  Log("GetNextLevel category={} levelIndex={}count={} returning null", category, levelIndex, list->size());
  return std::nullopt;
}

std::optional<std::string> GameManager::GetNextCategory(std::string_view category) const {
  auto found = std::ranges::find(categoryInfos, category, &CategoryInfo::name);
  // The increment runs only after a match, so the end iterator is never advanced. Unknown and last
  // categories both give none.
  if (found == categoryInfos.end() || ++found == categoryInfos.end()) return std::nullopt;
  return found->name;
}

int GameManager::GetNumberOfLevels(std::string_view category) const {
  const std::vector<Level>* list = FindCategory(category);
  return list ? int(list->size()) : 0;
}

bool GameManager::IsLevelCompleted(std::string_view category, int levelIndex) const {
  const Level* level = FindLevel(category, levelIndex);
  return level && level->completed;
}

bool GameManager::StartLevel(std::string_view category) {
  if (!levels.contains(category)) {
    LogError("[GameManager] Could not start a new level because the category \"{}\" does not exist.",
             category);
    return false;
  }
  const std::optional<Level> first = GetNextLevel(category, -1);
  if (first) StartLevel(*first);
  return first.has_value();
}

bool GameManager::StartLevel(std::string_view category, int levelNumber) {
  const std::vector<Level>* list = FindCategory(category);
  if (!list) return false;
  Log("StartLevel category={} levelNumber={}count={}", category, levelNumber, list->size());
  const Level* level = FindLevel(category, SaturatingAdd(levelNumber, -1));
  if (level) StartLevel(*level);
  return level != nullptr;
}

void GameManager::Save() const {
  std::vector<std::string> completed;
  std::set<std::string_view> listed;
  for (const CategoryInfo& info : categoryInfos) {
    // Categories with the same name share one list, which would otherwise be written twice.
    if (!listed.insert(info.name).second) continue;
    for (const Level& level : levels.at(info.name)) {
      // The fifth level of STAGE1 is written as "STAGE1;4". MarkCompleted splits at ';', so a
      // category name must not contain one.
      if (level.completed) completed.push_back(fmt::format("{};{}", level.category, level.index));
    }
  }
  const std::map record{std::pair(kCompletedLevels, completed)};
  Store::SetString(kSaveKey, Utilities::ConvertToJsonString(record));
}

bool GameManager::LoadSave() {
  const std::optional<Json> record = Json::Parse(Store::GetString(kSaveKey));
  if (!record) return false;
  // Stops at the first entry that fails; those before it stay marked and those after it are not
  // read.
  return std::ranges::all_of((*record)[kCompletedLevels].Items(), [this](const Json& item) {
    return MarkCompleted(item.AsString().value_or(""));
  });
}

bool GameManager::MarkCompleted(std::string_view record) {
  const std::vector<std::string_view> fields = Split(record, ';');
  const std::optional<int> index = fields.size() < 2 ? std::nullopt : ParseInt(fields[1]);
  if (!index || !FindLevel(fields[0], *index)) return false;
  // FindLevel gives const access, so the list is looked up again for writing; its success means
  // that neither step can miss.
  levels.find(fields[0])->second[size_t(*index)].completed = true;
  return true;
}

}  // namespace zorva::inline Kestrava
