// The tips of the collapse board.
#pragma once
#include <vector>

#include "side/BoardTips.h"

// A tip about the first cell, columns from `column`, in each the rows from `row`, for which
// `test` holds.
class TCollCellTip : public TBoardTip {
 public:
  TCollCellTip(int flag, const char* key, int column, int row, bool (*test)(int, int));

 protected:
  bool FindSubject() override;

 private:
  int Column, Row;
  bool (*Test)(int, int);
};

// A group of three or more, every cell of it glowing.
class TipGameplay_Coll : public TBoardTip {
 public:
  struct Cell {
    int x, y;
  };
  std::vector<Cell> Group;
  TipGameplay_Coll();

 protected:
  bool FindSubject() override;
  void DrawGlow() override;
};

class TipIce_Coll : public TCollCellTip {
 public:
  TipIce_Coll();
};

class TipBoard_Coll : public TCollCellTip {
 public:
  TipBoard_Coll();
};

class TipRoket_Coll : public TCollCellTip {
 public:
  TipRoket_Coll();
};

class TipBomb_Coll : public TCollCellTip {
 public:
  TipBomb_Coll();
};

class TipLightning_Coll : public TCollCellTip {
 public:
  TipLightning_Coll();
};

class TipTile1_Coll : public TCollCellTip {
 public:
  TipTile1_Coll();
};

class TipTile2_Coll : public TCollCellTip {
 public:
  TipTile2_Coll();
};
