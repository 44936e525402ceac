// A small collapse board for rules tests, with the rules' sounds, score and clicks recorded.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boards/collapse/CollapseBoard.h"
#include "platform/Random.h"

class CollapseTest : public ::testing::Test {
 protected:
  std::vector<std::string> sounds;
  int score = 0, popup = -1, blasts = 0, strikes = 0;
  bool click = false;

  void SetUp() override {
    rnd::Seed(7);
    CollClearLists();
    std::memset(CollTile, 0, sizeof CollTile);
    std::memset(CollBlock, 0, sizeof CollBlock);
    std::memset(CollItem, 0, sizeof CollItem);
    std::memset(CollDelay, 0, sizeof CollDelay);
    std::memset(CollMark, 0, sizeof CollMark);
    for (int x = 0; x < COLL_SIZE; x++)
      for (int y = 0; y < COLL_SIZE; y++) {
        CollGem[x][y] = -1;
        CollOffsetY[x][y] = CollLight[x][y] = 0;
        CollAlpha[x][y] = 1;
      }
    CollBoardX = 226, CollBoardY = 0;
    CollHoverX = CollHoverY = -1;
    CollGroupSize = 0;
    CollGoal = 100;
    CollIdleTimer = 50;
    CollColours = {5};
    CollHooks = CollEvents{};
    CollHooks.PlaySound = [this](const std::string& s) { sounds.push_back(s); };
    CollHooks.AddScore = [this](int p) { score += p; };
    CollHooks.ScorePopup = [this](int p) { popup = p; };
    CollHooks.Blast = [this](int, int) { blasts++; };
    CollHooks.BeamStrike = [this](int, int) { strikes++; };
    CollHooks.ClickHit = [this] { return click; };
  }
  void TearDown() override {
    CollHooks = CollEvents{};
    CollClearLists();
  }

  // Rows top to bottom; a row may be shorter than the board, the rest are holes.
  //   -  hole   .  empty floor   a..g  gem of colour 1..7
  //   x X  target floor (one, two hits) with a gem of colour 1
  //   i  ice   #  board   <  >  rockets   B  bomb   L  lightning
  void Board(const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); y++)
      for (int x = 0; x < static_cast<int>(rows[y].size()); x++) Put(x, y, rows[y][x]);
  }

  void Put(int x, int y, char ch) {
    CollTile[x][y] = ch == '-' ? 0 : ch == 'x' ? 2 : ch == 'X' ? 3 : 1;
    CollGem[x][y] = ch == '-' ? -1 : 0;
    if (ch >= 'a' && ch <= 'g') CollGem[x][y] = ch - 'a' + 1;
    if (ch == 'x' || ch == 'X') CollGem[x][y] = 1;
    if (ch == 'i') CollBlock[x][y] = BLOCK_ICE;
    if (ch == '#') CollBlock[x][y] = BLOCK_BOARD;
    if (ch == '<') CollItem[x][y] = ITEM_ROKET_LEFT;
    if (ch == '>') CollItem[x][y] = ITEM_ROKET_RIGHT;
    if (ch == 'B') CollItem[x][y] = ITEM_BOMB;
    if (ch == 'L') CollItem[x][y] = ITEM_LIGHTNING;
  }

  // Hovers (x, y) and clicks it, as one frame of group search and click.
  void ClickAt(int x, int y) {
    CollHoverX = x, CollHoverY = y;
    CollFindGroup();
    click = true;
    CollClick();
    click = false;
  }
  // Rules frames after the click: gravity, refill and the flying bonus items.
  void Frames(int n) {
    for (int i = 0; i < n; i++) {
      CollGravity();
      CollRefill();
      CollUpdateBonus();
    }
  }
  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
};
