// The shipped adventure: every stage plays levels that exist, of games the boards know, one
// book piece per stage; and each element is met first on the level whose tip explains it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "adventure/Level.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseLevel.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Level.h"
#include "boards/puzzle/PuzzleLevel.h"
#include "data/Xml.h"
#include "platform/Stream.h"
#include "support/Pak.h"

namespace {

// What a tip looks for on the level it is queued for, read from the board as loaded.
using Has = std::function<bool()>;

bool AnyMatch3(const std::function<bool(int, int)>& at, int firstRow = 0) {
  for (int x = 0; x < MATCH3_SIZE; ++x)
    for (int y = firstRow; y < MATCH3_SIZE; ++y)
      if (at(x, y)) return true;
  return false;
}

bool AnyColl(const std::function<bool(int, int)>& at, int firstColumn = 0, int firstRow = 0) {
  for (int x = firstColumn; x < COLL_SIZE; ++x)
    for (int y = firstRow; y < COLL_SIZE; ++y)
      if (at(x, y)) return true;
  return false;
}

std::vector<PuzzleTileRecord> PuzzleTiles;

bool AnyTile(const std::function<bool(const PuzzleTileRecord&)>& is) {
  for (const PuzzleTileRecord& t : PuzzleTiles)
    if (is(t)) return true;
  return false;
}

struct Element {
  std::string game, name;  // the tip's game and the level base name it is queued for
  std::string what;
  Has found;     // with the tip's own search limits
  Has anywhere;  // the element at all, for the levels before
};

std::vector<Element> Elements() {
  auto m3Kind = [](int kind) { return [kind](int x, int y) { return Match3Kind[x][y] == kind; }; };
  auto m3Tile = [](int tile) { return [tile](int x, int y) { return Match3Tile[x][y] == tile; }; };
  auto collItem = [](std::set<int> items) {
    return [items](int x, int y) { return items.count(CollItem[x][y]) > 0; };
  };
  auto collTile = [](int tile) {
    return [tile](int x, int y) { return CollTile[x][y] == tile && CollBlock[x][y] == 0; };
  };
  auto board = [](int x, int y) { return CollBlock[x][y] > 10; };
  auto ice = [](int x, int y) { return CollBlock[x][y] == 1; };
  auto bomb = [](int x, int y) { return Match3Tile[x][y] > 0 && Match3Kind[x][y] == CELL_BOMB; };
  // The board fills every cell without an element with a gem when the level starts.
  auto x3Gem = [](int x, int y) {
    return Match3Tile[x][y] == 3 &&
           (Match3Kind[x][y] == CELL_EMPTY || Match3Kind[x][y] == CELL_GEM);
  };
  return {
      {"match3", "1", "target tiles", [=] { return AnyMatch3(m3Tile(2), 3); },
       [=] { return AnyMatch3(m3Tile(2)); }},
      {"match3", "2", "boxes", [=] { return AnyMatch3(m3Kind(CELL_BOX)); },
       [=] { return AnyMatch3(m3Kind(CELL_BOX)); }},
      {"match3", "3", "ice", [=] { return AnyMatch3(m3Kind(CELL_ICE)); },
       [=] { return AnyMatch3(m3Kind(CELL_ICE)); }},
      {"match3", "4", "double targets", [=] { return AnyMatch3(x3Gem); },
       [=] { return AnyMatch3(m3Tile(3)); }},
      {"match3", "4", "bombs", [=] { return AnyMatch3(bomb); },
       [=] { return AnyMatch3(m3Kind(CELL_BOMB)); }},
      {"match3", "5", "dynamite", [=] { return AnyMatch3(m3Kind(CELL_DYNAMITE)); },
       [=] { return AnyMatch3(m3Kind(CELL_DYNAMITE)); }},
      {"match3", "16", "lightning", [=] { return AnyMatch3(m3Kind(CELL_LIGHTNING)); },
       [=] { return AnyMatch3(m3Kind(CELL_LIGHTNING)); }},
      {"collapse", "1", "ice", [=] { return AnyColl(ice, 1); }, [=] { return AnyColl(ice); }},
      {"collapse", "2", "boards", [=] { return AnyColl(board, 0, 3); },
       [=] { return AnyColl(board); }},
      {"collapse", "2", "rockets",
       [=] {
         return AnyColl(collItem({1, 2}));
       },
       [=] {
         return AnyColl(collItem({1, 2}));
       }},
      {"collapse", "3", "lightning", [=] { return AnyColl(collItem({4})); },
       [=] { return AnyColl(collItem({4})); }},
      {"collapse", "4", "bombs", [=] { return AnyColl(collItem({3})); },
       [=] { return AnyColl(collItem({3})); }},
      {"collapse", "8", "target tiles", [=] { return AnyColl(collTile(2), 0, 3); },
       [=] { return AnyColl([](int x, int y) { return CollTile[x][y] == 2; }); }},
      {"collapse", "17", "double targets", [=] { return AnyColl(collTile(3), 0, 5); },
       [=] { return AnyColl([](int x, int y) { return CollTile[x][y] == 3; }); }},
      {"puzzle", "7", "boards", [] { return AnyTile([](auto& t) { return t.board != 0; }); },
       [] { return AnyTile([](auto& t) { return t.board != 0; }); }},
      {"puzzle", "14", "gold tiles", [] { return AnyTile([](auto& t) { return t.image >= 2; }); },
       [] { return AnyTile([](auto& t) { return t.image >= 2; }); }},
  };
}

// The first match3 cell, if any, that stays empty once cleared: gems fall straight or
// diagonally down from a spawn cell and never through ice, so a cell under a lid of ice is
// never refilled and the board never settles. "" when every cell is fed.
std::string Match3Unfed() {
  bool fed[MATCH3_SIZE][MATCH3_SIZE] = {};
  for (int y = 0; y < MATCH3_SIZE; ++y)
    for (int x = 0; x < MATCH3_SIZE; ++x) {
      if (Match3Tile[x][y] <= 0 || Match3Kind[x][y] == CELL_ICE) continue;
      fed[x][y] = Match3Spawn[x][y] > 0;
      for (int from = x - 1; from <= x + 1 && y > 0; ++from)
        if (from >= 0 && from < MATCH3_SIZE && fed[from][y - 1]) fed[x][y] = true;
      if (!fed[x][y]) return "cell " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

std::string BaseName(const std::string& file) {
  const size_t slash = file.find_last_of('/'), dot = file.find_last_of('.');
  return file.substr(slash + 1, dot - slash - 1);
}

class AdventureContent : public DataPakTest {
 protected:
  void SetUp() override {
    DataPakTest::SetUp();
    ASSERT_EQ(TAdventure::LoadData("pak::Data/Levels/Adventure.xml"), 1);
  }
  void TearDown() override { TAdventure::Stages.clear(); }

  // Reads a level into its board; "" or why it was refused.
  static std::string Load(const TLevel& level) {
    io::MemoryStream file(Bytes("pak::" + level.File));
    if (level.Game == "match3") return Match3ReadLevel(file);
    if (level.Game == "collapse") return CollReadLevel(file);
    PuzzleTiles.clear();
    const std::string error = PuzzleReadTiles(file, PuzzleTiles);
    if (!error.empty()) return error;
    const auto ini = Bytes("pak::" + PuzzleTimerFile(level.File));
    const std::string timers(ini.begin(), ini.end());
    if (timers.find("\n" + PuzzleTimerKey(level.File) + "=") == std::string::npos)
      return "no interval in Timer.ini";
    return "";
  }
};

TEST_F(AdventureContent, EveryStagePlaysExistingLevelsOfKnownGamesOnePiecePerStage) {
  // As many stages as the book has pieces: 7 pages of 3, 4, 4, 4, 5, 5 and 3.
  ASSERT_EQ(TAdventure::GetMaxStage(), 28);
  std::map<std::string, int> met;
  for (int stage = 1; stage <= TAdventure::GetMaxStage(); ++stage) {
    const int levels = TAdventure::GetMaxLevel(stage);
    EXPECT_GE(levels, 4) << "stage " << stage;
    EXPECT_LE(levels, 5) << "stage " << stage;
    for (int n = 1; n <= levels; ++n) {
      const LevelRef level = TAdventure::GetLevel(stage, n);
      SCOPED_TRACE(level->Name + " " + level->File);
      EXPECT_EQ(level->Name, std::to_string(stage) + "-" + std::to_string(n));
      ASSERT_TRUE(level->Game == "match3" || level->Game == "collapse" || level->Game == "puzzle");
      ASSERT_TRUE(Has("pak::" + level->File));
      EXPECT_EQ(Load(*level), "");
      if (level->Game == "match3") EXPECT_EQ(Match3Unfed(), "") << "is never refilled";
      // Numbered per game in the order the player meets them: the tips go by these names.
      EXPECT_EQ(BaseName(level->File), std::to_string(++met[level->Game]));
    }
  }
  for (const char* game : {"match3", "collapse", "puzzle"}) EXPECT_GE(met[game], 17) << game;
}

TEST_F(AdventureContent, EachElementIsFirstMetOnTheLevelWhoseTipExplainsIt) {
  for (const Element& e : Elements()) {
    SCOPED_TRACE(e.game + " " + e.what);
    bool reached = false;
    for (int stage = 1; stage <= TAdventure::GetMaxStage() && !reached; ++stage)
      for (int n = 1; n <= TAdventure::GetMaxLevel(stage) && !reached; ++n) {
        const LevelRef level = TAdventure::GetLevel(stage, n);
        if (level->Game != e.game) continue;
        ASSERT_EQ(Load(*level), "") << level->File;
        if (BaseName(level->File) == e.name) {
          reached = true;
          EXPECT_TRUE(e.found()) << "the tip of level " << e.name << " finds nothing to show";
        } else {
          EXPECT_FALSE(e.anywhere()) << "already on " << level->File << ", before its tip";
        }
      }
    EXPECT_TRUE(reached) << "no level " << e.name;
  }
}

}  // namespace
