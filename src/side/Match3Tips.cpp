/*
 * Points the player at things on the match3 board: a possible move, a kind of tile or cell
 * content, a newly made special, the time bar or the hammer bar. Each tip's FindSubject looks for
 * its subject, stores the position in pos_x and pos_y, and returns false when there is nothing to
 * show. Cell tips differ mainly in flag, text key and test, and share one search; the special tips
 * build on it and also clear the cell's delay. Match3SpecialTips queues tips in CurrentTutorial,
 * where they wait a while, so the bonus tip checks its cell again when it looks for its subject.
 */
#include "side/Match3Tips.h"

#include "app/GameState.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/frame/TimeBar.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bonus.h"
#include "boards/match3/Match3Resources.h"
#include "data/Profile.h"
#include "data/Resources.h"

namespace {

constexpr int FLAG_TIMER = 3, FLAG_BONUS = 11;
constexpr int TRIGGERED_DELAY = 30;  // frames from a new special to its tip

int CentreX(int x) {
  return Match3BoardX + MATCH3_CELL * x + MATCH3_CELL / 2;
}
int CentreY(int y) {
  return Match3BoardY + MATCH3_CELL * y + MATCH3_CELL / 2;
}

bool IsSpecial(int kind) {
  return kind == CELL_BOMB || kind == CELL_DYNAMITE || kind == CELL_LIGHTNING;
}

bool OnFloor(int x, int y) {
  return Match3Tile[x][y] > 0;
}

}  // namespace

// ---- cell tips ----

TMatch3CellTip::TMatch3CellTip(int flag, const char* key, int row, bool (*test)(int, int))
    : TBoardTip(flag, key), Row(row), Test(test) {
  Glow = &ImgGlowTileMatch3;
}

// The search fills cell_x and cell_y, from which the pixel centre is worked out. With no goal left
// the board is not searched at all.
bool TMatch3CellTip::FindSubject() {
  if (Match3Goal <= 0 || !FindBoardCell(MATCH3_SIZE, 0, Row, Test, cell_x, cell_y)) return false;
  pos_x = CentreX(cell_x);
  pos_y = CentreY(cell_y);
  return true;
}

TipTile1_Match3::TipTile1_Match3()
    : TMatch3CellTip(2, "TIP_MATCH3_TILE1", 3, [](int x, int y) { return Match3Tile[x][y] == 2; }) {
}

TipIce_Match3::TipIce_Match3()
    : TMatch3CellTip(5, "TIP_MATCH3_ICE", 0,
                     [](int x, int y) { return Match3Kind[x][y] == CELL_ICE; }) {}

TipBox_Match3::TipBox_Match3()
    : TMatch3CellTip(6, "TIP_MATCH3_BOX", 0,
                     [](int x, int y) { return Match3Kind[x][y] == CELL_BOX; }) {}

TipTile2_Match3::TipTile2_Match3()
    : TMatch3CellTip(7, "TIP_MATCH3_TILE2", 0, [](int x, int y) {
        // The gem test passes over cells of this tile that hold a special, ice or a box.
        return Match3Tile[x][y] == 3 && Match3Kind[x][y] == CELL_GEM;
      }) {}

// ---- specials ----

TMatch3SpecialTip::TMatch3SpecialTip(int flag, const char* key, bool (*test)(int, int))
    : TMatch3CellTip(flag, key, 0, test) {}

// The base search must succeed before the cell is used as an index, because cell_x and cell_y
// start at -1.
bool TMatch3SpecialTip::FindSubject() {
  if (!TMatch3CellTip::FindSubject()) return false;
  Match3Delay[cell_x][cell_y] = 0;
  return true;
}

TipBomb_Match3::TipBomb_Match3()
    : TMatch3SpecialTip(8, "TIP_MATCH3_BOMB", [](int x, int y) {
        return OnFloor(x, y) && Match3Kind[x][y] == CELL_BOMB;
      }) {}

TipDynamite_Match3::TipDynamite_Match3()
    : TMatch3SpecialTip(9, "TIP_MATCH3_DYNAMITE", [](int x, int y) {
        return OnFloor(x, y) && Match3Kind[x][y] == CELL_DYNAMITE;
      }) {}

TipLightning_Match3::TipLightning_Match3()
    : TMatch3SpecialTip(10, "TIP_MATCH3_LIGHTNING", [](int x, int y) {
        return OnFloor(x, y) && Match3Kind[x][y] == CELL_LIGHTNING;
      }) {}

TipBonus_Match3::TipBonus_Match3(int tx, int ty)
    : TBoardTip(FLAG_BONUS, "TIP_MATCH3_BONUS"), tx(tx), ty(ty) {
  Glow = &ImgGlowTileMatch3;
}

// The board may have changed since the tip was queued. The bounds test comes first because the
// other two index the board arrays. Any special in the cell will do, as the kind that was made is
// not kept.
bool TipBonus_Match3::FindSubject() {
  if (!Match3OnBoard(tx, ty) || !OnFloor(tx, ty) || !IsSpecial(Match3Kind[tx][ty])) return false;
  pos_x = CentreX(tx);
  pos_y = CentreY(ty);
  return true;
}

// ---- gameplay ----

TipGameplay_Match3::TipGameplay_Match3() : TBoardTip(1, "TIP_MATCH3_GAMEPLAY") {
  WithArrow = false;
}

// Match3Hint is required here because DrawGlow borrows its picture.
bool TipGameplay_Match3::FindSubject() {
  int x = 0, y = 0, dir = 0;
  if (Match3Goal <= 0 || !Match3Hint || !Match3FindMove(x, y, dir)) return false;
  pos_x = CentreX(x);
  pos_y = CentreY(y);
  // The hint knows on which edge of the cell its picture goes.
  TNMMHelp_Match3 edge;
  // Show runs on a local object and its results are copied, so the placement is kept in the tip
  // itself.
  edge.Show(x, y, dir);
  x2 = edge.x, y2 = edge.y, angle = edge.Angle;
  return true;
}

void TipGameplay_Match3::Place() {
  SetPositionAroundPoint(pos_x, pos_y);
}

void TipGameplay_Match3::DrawGlow() {
  // Checked again at drawing time, since the hint may have gone after the subject was found.
  if (!Match3Hint || !Match3Hint->Image) return;
  gfx::SetAlpha(Alpha);
  gfx::SetRotation(static_cast<float>(angle));
  gfx::DrawImage(*Match3Hint->Image, x2, y2);
  gfx::SetRotation(0);
  gfx::SetAlpha(1.0f);
}

// ---- the frame around the board ----

TipTimer_Match3::TipTimer_Match3()
    : TFixedTip(FLAG_TIMER, "TIP_MATCH3_TIMER", 490, 420, 600, 570, 10, 90) {
  Glow = &ImgGlowTimer;
}

bool TipTimer_Match3::FindSubject() {
  // One tip serves two boards, so the bar is picked by the running state; every state but collapse
  // uses the match3 bar.
  const auto& bar = GameState == STATE_COLLAPSE ? CollTimeBar : Match3TimeBar;
  if (!bar) return false;
  pos_x = bar->x;
  pos_y = bar->y;
  return true;
}

TipHammer_Match3::TipHammer_Match3()
    : TFixedTip(4, "TIP_MATCH3_HAMMER", 570, 395, 735, 540, 10, 55) {
  Glow = &ImgGlowHammer;
}

bool TipHammer_Match3::FindSubject() {
  if (!Match3Bonus || !Match3Bonus->BackImage) return false;
  gx = Match3Bonus->X + Match3Bonus->BackImage->Width() / 2;
  gy = Match3Bonus->Y + Match3Bonus->BackImage->Height() / 2;
  pos_x = gx, pos_y = gy;
  return true;
}

// ---- the board's trigger ----

void Match3SpecialTips(int x, int y, int kind) {
  // This stays null for a kind that is not special. The tip is not told x and y: it takes the
  // first such special in search order, while the bonus tip below is tied to the given cell.
  std::shared_ptr<TBoardTip> own;
  if (kind == CELL_BOMB) own = std::make_shared<TipBomb_Match3>();
  if (kind == CELL_DYNAMITE) own = std::make_shared<TipDynamite_Match3>();
  if (kind == CELL_LIGHTNING) own = std::make_shared<TipLightning_Match3>();
  if (own && own->Pending()) {
    // A fresh tutorial replaces whatever CurrentTutorial held.
    CurrentTutorial = TGameTutorial::Create(TRIGGERED_DELAY);
    CurrentTutorial->AddTip(own);
  }
  if (!TipValue[FLAG_BONUS]) return;
  // If the special's own tip was queued above, the bonus tip joins the same tutorial behind it;
  // otherwise it joins the current one or starts its own.
  if (!CurrentTutorial) CurrentTutorial = TGameTutorial::Create(TRIGGERED_DELAY);
  CurrentTutorial->AddTip(std::make_shared<TipBonus_Match3>(x, y));
}
