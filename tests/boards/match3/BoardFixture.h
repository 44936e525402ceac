// A small match3 board for rules tests, with the rules' sounds, score and charge recorded.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boards/match3/Match3Board.h"
#include "platform/Random.h"

class Match3Test : public ::testing::Test {
 protected:
  std::vector<std::string> sounds;
  int score = 0, energy = 0, beamX = -1, beamY = -1;

  void SetUp() override {
    rnd::Seed(7);
    Match3ClearLists();
    std::memset(Match3Tile, 0, sizeof Match3Tile);
    std::memset(Match3Spawn, 0, sizeof Match3Spawn);
    std::memset(Match3Kind, 0, sizeof Match3Kind);
    std::memset(Match3Value, 0, sizeof Match3Value);
    std::memset(Match3Delay, 0, sizeof Match3Delay);
    std::memset(Match3Slide, 0, sizeof Match3Slide);
    std::memset(Match3OffsetX, 0, sizeof Match3OffsetX);
    std::memset(Match3OffsetY, 0, sizeof Match3OffsetY);
    Match3BoardX = 100, Match3BoardY = 20;
    Match3SelectX = Match3SelectY = Match3TargetX = Match3TargetY = -1;
    Match3HoverX = Match3HoverY = -1;
    Match3Swapping = Match3Frame = Match3IdleTimer = 0;
    Match3Check = 0;
    Match3Goal = 100;
    Match3Colours = {1, 2, 3, 4, 5};
    Match3Hooks = Match3Events{};
    Match3Hooks.PlaySound = [this](const std::string& s) { sounds.push_back(s); };
    Match3Hooks.AddScore = [this](int p) { score += p; };
    Match3Hooks.AddEnergy = [this] { energy++; };
    Match3Hooks.BeamStrike = [this](int x, int y) { beamX = x, beamY = y; };
  }
  void TearDown() override { Match3Hooks = Match3Events{}; }

  // Rows top to bottom; a row may be shorter than the board, the rest are holes.
  //   -  hole   #  stone   .  empty floor   a..h  gem   A..H  ice of that colour
  //   1..3  box   B D L  bomb, dynamite, lightning
  void Board(const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); y++)
      for (int x = 0; x < static_cast<int>(rows[y].size()); x++) Put(x, y, rows[y][x]);
  }

  // A w x h block of gems of colours 2..5 with no three alike in a row or column.
  void Filler(int w, int h) {
    for (int x = 0; x < w; x++)
      for (int y = 0; y < h; y++) Put(x, y, static_cast<char>('b' + (x + y) % 4));
  }

  void Put(int x, int y, char ch) {
    Match3Tile[x][y] = ch == '-' ? 0 : ch == '#' ? -1 : 1;
    Match3Alpha[x][y] = 1;
    int kind = CELL_EMPTY, value = 0;
    if (ch >= 'a' && ch <= 'h') kind = CELL_GEM, value = ch - 'a' + 1;
    if (ch >= 'A' && ch <= 'H') kind = CELL_ICE, value = ch - 'A' + 1;
    if (ch >= '1' && ch <= '3') kind = CELL_BOX, value = ch - '0';
    if (ch == 'B') kind = CELL_BOMB;
    if (ch == 'D') kind = CELL_DYNAMITE;
    if (ch == 'L') kind = CELL_LIGHTNING;
    Match3Kind[x][y] = kind;
    Match3Value[x][y] = static_cast<float>(value);
  }

  // Frames of the board step alone (no gravity), as while a swap slides.
  void BoardSteps(int n) {
    for (int i = 0; i < n; i++) Match3UpdateBoard();
  }
  // Whole logic frames of the rules: board step, gravity, refill.
  void Frames(int n) {
    for (int i = 0; i < n; i++) {
      Match3UpdateBoard();
      Match3Gravity();
      Match3Refill();
      Match3Frame++;
    }
  }
  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  bool IsSpecialAt(int x, int y) const { return Match3Kind[x][y] >= CELL_BOMB; }
};
