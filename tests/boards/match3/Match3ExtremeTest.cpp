// Level files that are valid but extreme, played through the screen for a long while.
#include <cstring>
#include <functional>

#include "Match3ScreenFixture.h"

namespace {

struct Layout {
  int tile[MATCH3_SIZE][MATCH3_SIZE] = {};
  int spawn[MATCH3_SIZE][MATCH3_SIZE] = {};
  int kind[MATCH3_SIZE][MATCH3_SIZE] = {};
  int value[MATCH3_SIZE][MATCH3_SIZE] = {};
};

void Put(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; i++)
    out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// The bytes of a full-size board at (100, 25) with colours 1 to 3.
std::vector<uint8_t> Bytes(const Layout& l) {
  std::vector<uint8_t> out;
  Put(out, 100);
  Put(out, 25);
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++)
      for (int v : {l.tile[x][y], l.spawn[x][y], l.kind[x][y], l.value[x][y]}) Put(out, v);
  Put(out, 3);
  for (int c : {1, 2, 3}) Put(out, c);
  return out;
}

void Every(Layout& l, const std::function<void(Layout&, int, int)>& cell) {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) cell(l, x, y);
}

}  // namespace

TEST_F(Match3ScreenTest, ExtremeLevelsPlayOnWithoutHangingOrCrashing) {
  struct Case {
    const char* name;
    std::function<void(Layout&, int, int)> cell;
    int goal;       // at the start
    bool finishes;  // the statistics come by themselves
  };
  const Case cases[] = {
      {"all stones", [](Layout& l, int x, int y) { l.tile[x][y] = -1 - (x + y) % 2; }, 0, true},
      {"one playable cell, a spawn in the bottom row",
       [](Layout& l, int x, int y) {
         if (x == 5 && y == 10) l.tile[x][y] = 3, l.spawn[x][y] = 1;
       },
       2, false},
      // (Without the top row's spawn cells the reader refuses it: nothing would refill it.)
      {"spawn cells in the top row only, gems everywhere",
       [](Layout& l, int x, int y) {
         l.tile[x][y] = 2;
         l.spawn[x][y] = y == 0;
         l.kind[x][y] = CELL_GEM;
         l.value[x][y] = 1 + (x + 2 * y) % 3;
       },
       121, false},
      {"boxes of strength 3 everywhere under spawn cells",
       [](Layout& l, int x, int y) {
         l.tile[x][y] = 1;
         l.spawn[x][y] = y == 0;
         l.kind[x][y] = CELL_BOX;
         l.value[x][y] = 3;
       },
       363, false},
  };
  RelaxMode = 1;  // long runs without the time running out
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout layout;
    Every(layout, c.cell);
    Mount({{"Data/Levels/Match3/1.lvl", Bytes(layout)}});
    Match3LoadLevel();
    ASSERT_EQ(seams::Messages().size(), 0u);
    EXPECT_EQ(Match3Goal, c.goal);
    Step(3000);  // nearly three idle hints or no-more-moves clearings
    EXPECT_GE(Match3Goal, 0);
    EXPECT_EQ(LevelStatistic != nullptr, c.finishes);
    LevelStatistic = nullptr;
  }
}
