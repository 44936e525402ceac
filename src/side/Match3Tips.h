// The tips of the match3 board, and the tips it triggers when a special appears.
#pragma once
#include "side/BoardTips.h"

// A tip about the first cell, column by column and in each column from `row` down, for
// which `test` holds.
class TMatch3CellTip : public TBoardTip {
 public:
  int cell_x = -1, cell_y = -1;

  TMatch3CellTip(int flag, const char* key, int row, bool (*test)(int, int));

 protected:
  bool FindSubject() override;

 private:
  int Row;
  bool (*Test)(int, int);
};

// A possible move, shown with the move-hint picture on the edge between the two cells.
class TipGameplay_Match3 : public TBoardTip {
 public:
  int x2 = 0, y2 = 0, angle = 0;  // where the hint picture goes, and its turn
  TipGameplay_Match3();

 protected:
  bool FindSubject() override;
  void Place() override;
  void DrawGlow() override;
};

class TipTile1_Match3 : public TMatch3CellTip {
 public:
  TipTile1_Match3();
};

// The time bar of the running board (match3 or collapse).
class TipTimer_Match3 : public TFixedTip {
 public:
  TipTimer_Match3();

 protected:
  bool FindSubject() override;
};

class TipHammer_Match3 : public TFixedTip {
 public:
  int gx = 0, gy = 0;  // centre of the hammer bar
  TipHammer_Match3();

 protected:
  bool FindSubject() override;
};

class TipIce_Match3 : public TMatch3CellTip {
 public:
  TipIce_Match3();
};

class TipBox_Match3 : public TMatch3CellTip {
 public:
  TipBox_Match3();
};

class TipTile2_Match3 : public TMatch3CellTip {
 public:
  TipTile2_Match3();
};

// A special on a floor. Its cell's freeze ends, so it is no longer held back when the board
// moves on.
class TMatch3SpecialTip : public TMatch3CellTip {
 public:
  TMatch3SpecialTip(int flag, const char* key, bool (*test)(int, int));

 protected:
  bool FindSubject() override;
};

class TipBomb_Match3 : public TMatch3SpecialTip {
 public:
  TipBomb_Match3();
};

class TipDynamite_Match3 : public TMatch3SpecialTip {
 public:
  TipDynamite_Match3();
};

class TipLightning_Match3 : public TMatch3SpecialTip {
 public:
  TipLightning_Match3();
};

// The special the board has just made in cell (tx, ty), if it is still there.
class TipBonus_Match3 : public TBoardTip {
 public:
  int tx = 0, ty = 0;
  TipBonus_Match3(int tx, int ty);

 protected:
  bool FindSubject() override;
};

// A special of this kind has just been made in cell (x, y): its own tip, then the tip on
// how specials are made, each while pending, 30 frames later.
void Match3SpecialTips(int x, int y, int kind);
