// Level files and spawn intervals the board cannot use end the level with a message naming
// the file and the reason, and go back to the menu; a good one starts.
#include <array>
#include <stdexcept>

#include "PuzzleFixture.h"

namespace {

std::vector<uint8_t> Records(const std::vector<std::array<int, 6>>& tiles) {
  io::MemoryStream out({}, true);
  for (const auto& t : tiles)
    for (int v : t) out.WriteInt(v);
  return out.Bytes();
}

// The covered tile of the second group is freed by its neighbour of that group.
const std::vector<uint8_t> kGood =
    Records({{1, 300, 200, 3, 0, 0}, {2, 350, 200, 4, 1, 1}, {1, 400, 200, 5, 0, 1}});
const std::string kTimer = "[timer]\r\n1=200\r\n";

class PuzzleLevelFile : public PuzzleTest {
 protected:
  // Loads level 1 from these bytes; the message shown, or "" when the level started.
  std::string Load(const std::vector<uint8_t>& level, const std::string& timer = kTimer) {
    Mount(
        {{"Data/Levels/Puzzle/1.lvl", level}, {"Data/Levels/Puzzle/Timer.ini", TextBytes(timer)}});
    seams::Messages().clear();
    GameState = NextState = STATE_PUZZLE;
    PuzzleLoadLevel();
    return seams::Messages().empty() ? "" : seams::Messages().back();
  }
};

TEST_F(PuzzleLevelFile, GoodLevelStartsWithItsTilesAndInterval) {
  EXPECT_EQ(Load(kGood), "");
  EXPECT_EQ(TTile::TileTotal, 3);
  EXPECT_EQ(TTile::TileOpen, 1);
  EXPECT_EQ(PuzzleSpawnTime, 200);
  EXPECT_EQ(NextState, STATE_PUZZLE);
}

TEST_F(PuzzleLevelFile, BadFilesGoBackToTheMenuNamingFileAndReason) {
  struct Case {
    std::vector<uint8_t> level;
    std::string timer, file, reason;
  };
  std::vector<uint8_t> partial = kGood;
  partial.pop_back();
  const std::string lvl = "Data/Levels/Puzzle/1.lvl", ini = "Data/Levels/Puzzle/Timer.ini";
  const Case cases[] = {
      {{}, kTimer, lvl, "empty"},
      {partial, kTimer, lvl, "24-byte records"},
      {Records({{0, 300, 200, 3, 0, 0}}), kTimer, lvl, "kind 0 is outside 1..3"},
      {Records({{4, 300, 200, 3, 0, 0}}), kTimer, lvl, "kind 4"},
      {Records({{1, 300, 200, 14, 0, 0}}), kTimer, lvl, "picture 14"},
      {Records({{1, 300, 200, 3, 2, 0}}), kTimer, lvl, "board 2"},
      {Records({{1, 300, 200, 3, 0, 256}}), kTimer, lvl, "group 256"},
      {Records({{1, 300, 200, 3, 0, 0}, {1, 350, 200, 3, 0, 2}}), kTimer, lvl,
       "no tile in group 1"},
      {Records({{1, 10, 200, 3, 0, 0}}), kTimer, lvl, "off the screen"},
      {Records({{1, 300, 590, 3, 0, 0}}), kTimer, lvl, "off the screen"},
      // Covered tiles that no finished tile of their group ever frees: too far from any, a
      // group all covered, and a neighbour of another group (it is finished before they open).
      {Records({{1, 300, 200, 3, 0, 0}, {1, 365, 200, 4, 1, 0}}), kTimer, lvl,
       "tile 2: the covered tile at 365, 200 has no neighbour of its group"},
      {Records({{1, 300, 200, 3, 0, 0}, {1, 350, 200, 4, 1, 1}, {1, 400, 200, 5, 1, 1}}), kTimer,
       lvl, "tile 2: the covered tile at 350, 200"},
      {Records({{1, 300, 200, 3, 0, 0}, {1, 350, 200, 4, 1, 1}, {1, 600, 200, 5, 0, 1}}), kTimer,
       lvl, "tile 2: the covered tile at 350, 200"},
      {kGood, "[timer]\r\n2=200\r\n", ini, "no interval for level \"1\""},
      {kGood, "[timer]\r\n1=9\r\n", ini, "not faithful value 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::string message = Load(c.level, c.timer);
    EXPECT_EQ(message.rfind(c.file + " - ", 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_EQ(NextState, STATE_MENU);
    EXPECT_EQ(TTile::TileTotal, 0) << "no tile of a refused level";
  }
}

TEST(PuzzleLevelCompiler, RefusesACoveredTileAsTheReaderDoes) {
  const std::string layout =
      "timer: 300\npictures: 2\ntiles:\n"
      "p..........\n...........\n..P........\n...........\n"
      "...........\n...........\n...........\n...........\n";
  try {
    CompilePuzzleLevel(layout);
    ADD_FAILURE() << "compiled";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("tile 2: the covered tile at 350, 170"), std::string::npos)
        << e.what();
  }
}

TEST_F(PuzzleLevelFile, MissingTimerFileEndsTheProgram) {
  Mount({{"Data/Levels/Puzzle/1.lvl", kGood}});
  EXPECT_THROW(PuzzleLoadLevel(), seams::ProgramEnded);
  ASSERT_FALSE(seams::Messages().empty());
  EXPECT_EQ(seams::Messages().back(), "Data/Levels/Puzzle/Timer.ini - Not Load");
}

}  // namespace
