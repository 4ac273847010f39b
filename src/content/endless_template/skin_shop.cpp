/*
 * Builds the skin shop as a dialog and wires it to a CreateScrollList. SkinShop doesn't make the
 * tiles itself: it passes on BuildSkinTile as the recipe, the grid as the place for them and one
 * entry per skin as the data. The link buttons under the grid are handed over in the same way,
 * along with their addresses from the settings.
 */
#include "content/endless_template/template_scenes.h"
#include "content/menus/menu_parts.h"
#include "content/skins.h"
#include "content/sounds.h"
#include "legacy/endless_template/create_scroll_list.h"
#include "platform/settings.h"

namespace zorva::content {
namespace {

using namespace theme;

/// A new player can afford the first at once, and the links pay for two more.
constexpr std::array<int, art::kSkins.size()> kPrices{0, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 75};

constexpr float kTileHeight = 250;
constexpr float kSkinSize = 160;
constexpr float kMarkSize = 56;

SceneObject& Mark(SceneObject& tile, std::string name, Icon icon, Color color) {
  auto& mark = Box(tile, std::move(name), Vec2(kMarkSize));
  mark.Add<Image>(art::Disc(), color);
  Symbol(mark, icon, kMarkSize * 0.62f, kPaper);
  return mark;
}

// Tick and cost are pinned to the same spot at the tile's foot, so they would overlap if both were
// shown. The lock has the top right corner to itself.
void BuildSkinTile(SceneObject& tile) {
  tile.Add<AudioSource>().clip = sounds::Click();
  auto& skin = tile.Add<SampleZorvaButton>();
  skin.button = MakeTileButton(tile, {kTileWidth, kTileHeight}, kMist);
  skin.zorvaSkin = Pin(Picture(tile, "Skin", art::Player(), Vec2(kSkinSize)), kTop, Vec2(kSpaceS));
  skin.lockImg = Pin(Mark(tile, "Lock", Icon::Lock, kSlate), kTopRight, Vec2(-kSpaceS / 4));
  skin.tickImg = Pin(Mark(tile, "Tick", Icon::Check, kTeal), kBottom, Vec2(kSpaceS));
  skin.cost = Pin(Label(tile, Icon::Coin, "", kInk, kTextSmall), kBottom, Vec2(kSpaceS));
  skin.costHolder = Whole(*skin.cost);
}

Button& LinkWithReward(SceneObject& row, std::string name, Icon icon, std::string_view words) {
  // The caption takes its number from kLinkReward, so the words follow when the constant changes.
  // A reward of 10 would read "Like +10".
  const std::string caption = fmt::format("{} +{}", words, CreateScrollList::kLinkReward);
  return Silent(SecondaryButton(row, std::move(name), {icon, caption}));
}

}  // namespace

SceneObject& SkinShop(SceneObject& screen) {
  auto& dialog = Dialog(screen, "ShopPanel", "");
  // The shop's component sits on an object of its own, not on the dialog, which starts switched
  // off.
  auto& shop = ClickingObject("CreateScrollList").Add<CreateScrollList>();
  shop.shopPanel = dialog;
  Button& back = Silent(OnClick(PanelHeader(dialog, "Skins"), shop, &CreateScrollList::HomeButton));
  shop.totalPointsShopPanel = Pin(Badge(*back.Object().Parent(), Icon::Coin, ""), kRightSide, Vec2(0));

  shop.refButton = {"SkinButton", BuildSkinTile};
  shop.scrollPanel = TileGrid(dialog, int(art::kSkins.size()), kTileHeight);
  // Picture, index and price are matched by position: entry 2 gets the third picture and costs 10.
  // kPrices is as long as kSkins, so a skin added without a price still compiles and costs 0.
  for (size_t i = 0; i < art::kSkins.size(); ++i) {
    shop.skins.push_back(
        {.skinSprite = art::kSkins[i].Picture(), .skinIndex = int(i), .skinCost = kPrices[i]});
  }

  Note(dialog, "Every second block you clear pays a coin.");
  auto& links = Row(dialog, "Links");
  shop.facebookLikeBtn = LinkWithReward(links, "LikeButton", Icon::Heart, "Like");
  shop.twitterFollowBtn = LinkWithReward(links, "FollowButton", Icon::Share, "Follow");
  shop.fbPageLink = Settings::GetString("links.community");
  shop.twitterPageLink = Settings::GetString("links.news");
  return dialog;
}

}  // namespace zorva::content
