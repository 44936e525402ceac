/*
 * Finds what each collapse tip points at. Most tips are a flag, a text key, a starting cell and a
 * test handed to TCollCellTip, which takes the first cell that passes and turns it into a screen
 * position. The gameplay tip instead runs the board's own group search from cell to cell, so it
 * borrows the board's hover cell and group data and must restore them.
 */
#include "side/CollapseTips.h"

#include "boards/collapse/CollapseBoard.h"
#include "data/Resources.h"

namespace {

constexpr int GAMEPLAY_GROUP = 3;  // the smallest group the first tip shows

bool Unblocked(int x, int y) {
  return CollBlock[x][y] == BLOCK_NONE;
}

// Builds the group of the gem in cell (x, y) with the board's own search, which works from
// the hover cell.
void GroupAt(int x, int y) {
  // Overwrites the board's hover cell and current group; a caller that only wants to look has to
  // save the hover cell and call this again with it.
  CollHoverX = x, CollHoverY = y;
  CollFindGroup();
}

}  // namespace

// The test is a plain function pointer, so the lambdas passed below cannot capture anything.
TCollCellTip::TCollCellTip(int flag, const char* key, int column, int row, bool (*test)(int, int))
    : TBoardTip(flag, key), Column(column), Row(row), Test(test) {
  // Points at the image variable, not at the picture, so Draw sees whatever the variable holds at
  // that time.
  Glow = &ImgGlowTileCollapse;
}

bool TCollCellTip::FindSubject() {
  int x = 0, y = 0;
  if (!FindBoardCell(COLL_SIZE, Column, Row, Test, x, y)) return false;
  pos_x = CollCellCentreX(x);
  pos_y = CollCellCentreY(y);
  return true;
}

TipIce_Coll::TipIce_Coll()
    : TCollCellTip(13, "TIP_COLLAPSE_ICE", 1, 0,
                   [](int x, int y) { return CollBlock[x][y] == BLOCK_ICE; }) {}

TipBoard_Coll::TipBoard_Coll()
    : TCollCellTip(15, "TIP_COLLAPSE_BOARD", 0, 3,
                   [](int x, int y) { return CollBlock[x][y] > 10; }) {}

TipRoket_Coll::TipRoket_Coll()
    : TCollCellTip(16, "TIP_COLLAPSE_ROKET", 0, 0, [](int x, int y) {
        return CollItem[x][y] == ITEM_ROKET_LEFT || CollItem[x][y] == ITEM_ROKET_RIGHT;
      }) {}

TipBomb_Coll::TipBomb_Coll()
    : TCollCellTip(17, "TIP_COLLAPSE_BOMB", 0, 0,
                   [](int x, int y) { return CollItem[x][y] == ITEM_BOMB; }) {}

TipLightning_Coll::TipLightning_Coll()
    : TCollCellTip(18, "TIP_COLLAPSE_LIGHTNING", 0, 0,
                   [](int x, int y) { return CollItem[x][y] == ITEM_LIGHTNING; }) {}

// The Unblocked test passes over a matching tile whose cell holds a block.
TipTile1_Coll::TipTile1_Coll()
    : TCollCellTip(19, "TIP_COLLAPSE_TILE1", 0, 3,
                   [](int x, int y) { return CollTile[x][y] == 2 && Unblocked(x, y); }) {}

TipTile2_Coll::TipTile2_Coll()
    : TCollCellTip(20, "TIP_COLLAPSE_TILE2", 0, 5,
                   [](int x, int y) { return CollTile[x][y] == 3 && Unblocked(x, y); }) {}

// ---- gameplay ----

TipGameplay_Coll::TipGameplay_Coll() : TBoardTip(12, "TIP_COLLAPSE_GAMEPLAY") {
  Glow = &ImgGlowGroupCollapse;
}

bool TipGameplay_Coll::FindSubject() {
  const int hoverX = CollHoverX, hoverY = CollHoverY;
  int x = 0, y = 0;
  // The search stops at the first cell that passes, so the group data still describe that cell's
  // group afterwards.
  const bool found = FindBoardCell(
      COLL_SIZE, 0, 0,
      [](int cx, int cy) {
        GroupAt(cx, cy);
        return CollGroupSize >= GAMEPLAY_GROUP;
      },
      x, y);
  Group.clear();
  // Copied before the next call rebuilds the queue for the hover cell. With nothing found the loop
  // does not run and Group stays empty.
  for (int i = 0; found && i < CollGroupSize; i++) Group.push_back({CollQueueX[i], CollQueueY[i]});
  GroupAt(hoverX, hoverY);  // the board's own group again
  if (!found) return false;
  pos_x = CollCellCentreX(x);
  pos_y = CollCellCentreY(y);
  return true;
}

// Draws one glow per cell of the copied group, so later changes to the board's queue do not move
// it.
void TipGameplay_Coll::DrawGlow() {
  if (!*Glow) return;
  gfx::SetBlend(gfx::LIGHTBLEND);
  for (const Cell& c : Group) gfx::DrawImage(**Glow, CollCellCentreX(c.x), CollCellCentreY(c.y));
  gfx::SetBlend(gfx::ALPHABLEND);
}
