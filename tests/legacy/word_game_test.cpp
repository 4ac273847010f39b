/*
 * Tests the word game's board files, its letter tiles and its object pool. The file tests write
 * small CSV files into a resource folder of their own and load them back, covering good text,
 * malformed text and paths that lead outside. The tile and pool tests work on objects made from
 * templates and check what is shown or handed out after each change of the settings or of the
 * active state.
 */
#include "content/samples/words/tiles.h"
#include "foundation/utilities.h"
#include "legacy/wordgame/board_file.h"
#include "legacy/wordgame/object_pool.h"
#include "platform/files.h"
#include "platform/store.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using Tile = WordBoard::WordTile;

class BoardFiles : public SceneTest {
 protected:
  // The resources lie one level below the data folder, so a file can be placed beside them,
  // outside their reach, and still within the test's own folder.
  BoardFiles() { Resources::SetFolder(dataFolder.Path() / "assets"); }

  void Write(std::string_view name, std::string_view text) {
    ASSERT_TRUE(WriteFile(Resources::Folder() / name, text));
  }
};

TEST_F(BoardFiles, LoadsThreeCharactersToATile) {
  // The fields are id, size, words joined by underscores, and tiles of two flags and a letter.
  // "1xL" gives true and false, as a flag other than 1 counts as unset, and the lone 1 at the end
  // is too short for a tile and is dropped.
  Write("Boards/Wild_life_3.csv", "Wild_life_3,2,ÉL_K,11É1xL00-1\r\n");
  for (const char* directory : {"Boards", "/Boards", "Boards/"}) {
    const auto board = Utilities::LoadWordBoard(directory, Utilities::FormatBoardId("Wild life", 3));
    ASSERT_TRUE(board) << directory;
    EXPECT_EQ(board->id, "Wild_life_3");
    EXPECT_EQ(board->size, 2);
    EXPECT_THAT(board->words, ElementsAre("ÉL", "K"));
    EXPECT_THAT(board->wordTiles,
                ElementsAre(Tile{true, true, u'É'}, Tile{true, false, u'L'}, Tile{false, false, u'-'}));

    const auto copy = board->Copy();
    EXPECT_EQ(copy->wordTiles, board->wordTiles);
    EXPECT_TRUE(copy->words.empty());
  }
  EXPECT_FALSE(Utilities::LoadWordBoard("Boards", "absent"));
}

TEST_F(BoardFiles, AMalformedOneIsNoneWithAnErrorThatNamesIt) {
  int errors = 0;
  // In turn: no text, a missing field, and sizes that are a word, empty, negative and too large
  // for an int. The count of errors runs on over the cases, so each must add exactly one.
  for (const char* text :
       {"", "id,2,A", "id,two,A,11A", "id,,A,11A", "id,-1,A,11A", "id,99999999999,A,11A"}) {
    Write("bad.csv", text);
    EXPECT_FALSE(Utilities::LoadWordBoard("", "bad")) << text;
    EXPECT_EQ(TimesLogged("\"bad.csv\""), ++errors) << text;
  }
}

TEST_F(BoardFiles, NoDirectoryOrIdLeadsOutOfTheResources) {
  Write("Boards/inside.csv", "inside,1,A,11A");
  Write("../outside.csv", "outside,1,A,11A");
  // Each pair leads to the outside.csv written above, so a refusal can't be explained by a missing
  // file.
  const std::pair<std::string, std::string> escapes[]{
      {"..", "outside"}, {"", "../outside"}, {"Boards/../..", "outside"}, {"Boards", "../../outside"}};
  for (const auto& [directory, id] : escapes) {
    EXPECT_FALSE(Utilities::LoadWordBoard(directory, id)) << directory << " " << id;
    EXPECT_FALSE(Utilities::GetBoardFileFullPath(directory, id)) << directory << " " << id;
  }
  const std::string data = dataFolder.Path().string();
  EXPECT_FALSE(Utilities::LoadWordBoard("/" + data, "outside"));
  EXPECT_FALSE(Utilities::LoadWordBoard("", data + "/outside"));
  EXPECT_FALSE(Utilities::GetBoardFileDirectoryFullPath("a/../.."));
  EXPECT_EQ(Utilities::GetBoardFileFullPath("Boards", "inside"), data + "/Resources/Boards/inside.csv");
  EXPECT_EQ(Utilities::GetBoardFileDirectoryFullPath(""), data + "/Resources/");
}

using WordTiles = SceneTest;

TEST_F(WordTiles, ShowTheStoredLooksAndPutUpWithOnesThatDoNotExist) {
  const auto skins = content::samples::TileSkins();
  GameTile& tile = *Instantiate(content::samples::TileTemplate(skins)).GetComponent<GameTile>();
  EXPECT_EQ(tile.tileSprite->sprite, skins[1]->sprite);

  tile.LetterText->text = "Q";
  GameTile::SetSelectedLetterTextNumber(5);
  tile.Reskin();
  EXPECT_THAT(tile.Object().GetComponentsInChildren<TextMesh>(), ElementsAre(tile.LetterText5));
  EXPECT_EQ(tile.LetterText5->text, "Q");

  tile.SetSelected(true);
  for (const int absent : {0, 9}) {
    GameTile::SetSelectedTileSpriteNumber(absent);
    GameTile::SetSelectedLetterTextNumber(absent);
    tile.LetterText->color = kRed;
    tile.Reskin();
    EXPECT_EQ(tile.tileSprite->sprite, skins[0]->sprite);
    EXPECT_EQ(tile.tileSprite->color, skins[0]->selectedColor);
    // A number without a look keeps the letter text chosen before, while the sprite falls back to
    // the first skin. The stored number stays as it was set. The red above makes sure that the
    // colour really comes from Reskin.
    EXPECT_EQ(tile.LetterText, tile.LetterText5);
    EXPECT_EQ(tile.LetterText->color, skins[0]->selectedTextColor);
    EXPECT_EQ(Store::GetInt("selectedTileSpriteNumber", -1), absent);
  }
}

TEST_F(WordTiles, ThePoolGrowsOnlyWhenEveryCopyIsOn) {
  auto& holder = SceneObject::Create("Holder");
  ObjectPool pool({"Copy", [](SceneObject&) {}}, 1, holder);
  SceneObject& first = pool.GetObject();
  // The first copy is handed out switched off and counts as free until the caller switches it on.
  // The one added when none is free comes already on.
  EXPECT_FALSE(first.IsActive());
  first.SetActive(true);
  EXPECT_TRUE(pool.GetObject().IsActive());

  pool.ReturnAllObjectsToPool();
  EXPECT_EQ(&pool.GetObject(), &first);
  EXPECT_EQ(holder.Children().size(), 2u);
}

}  // namespace
}  // namespace zorva
