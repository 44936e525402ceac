// The tips of the puzzle board, and the tip it triggers when a bonus piece thaws.
#pragma once
#include "side/BoardTips.h"

class TTile;

// How to play: a line from the first piece on the conveyor to its tile; two pages.
class TipGameplay_Puzzle : public TBoardTip {
 public:
  int Arrow_x1 = 0, Arrow_y1 = 0, Arrow_x2 = 0, Arrow_y2 = 0;
  float ArrowAngle = 0, ArrowScale = 0;
  int Text2 = 0;  // 1 once the second page shows
  TipGameplay_Puzzle();
  // The first OK turns the page, the second closes the box.
  void Close() override;

 protected:
  bool FindSubject() override;
  void Place() override;
  void DrawGlow() override;
};

// A thawed bonus piece of one kind on the conveyor.
class TPuzzleBonusTip : public TBoardTip {
 public:
  int Kind;
  TPuzzleBonusTip(int flag, const char* key, int kind);

 protected:
  bool FindSubject() override;
};

// The first open tile for which `test` holds.
class TPuzzleTileTip : public TBoardTip {
 public:
  TPuzzleTileTip(int flag, const char* key, bool (*test)(const TTile&));

 protected:
  bool FindSubject() override;

 private:
  bool (*Test)(const TTile&);
};

class TipBin_Puzzle : public TFixedTip {
 public:
  TipBin_Puzzle();
};

// The conveyor's limit of pieces, which is the puzzle's clock.
class TipPapirus_Puzzle : public TFixedTip {
 public:
  TipPapirus_Puzzle();
};

class TipBinButton_Puzzle : public TFixedTip {
 public:
  TipBinButton_Puzzle();
};

class TipRoket_Puzzle : public TPuzzleBonusTip {
 public:
  TipRoket_Puzzle();
};

class TipMagicWant_Puzzle : public TPuzzleBonusTip {
 public:
  TipMagicWant_Puzzle();
};

class TipLightning_Puzzle : public TPuzzleBonusTip {
 public:
  TipLightning_Puzzle();
};

class TipBoard_Puzzle : public TPuzzleTileTip {
 public:
  TipBoard_Puzzle();
};

class TipTile_Puzzle : public TPuzzleTileTip {
 public:
  TipTile_Puzzle();
};

// A bonus piece of this kind (1 magic wand, 2 lightning, 3 rocket) has just thawed: its tip,
// while pending, replaces the running tutorial and opens in the next frame.
void PuzzleBonusTip(int kind);
