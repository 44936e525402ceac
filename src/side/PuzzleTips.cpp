/*
 * Chooses what each puzzle tip explains and where its pointer goes. The tips for pieces search the
 * conveyor through FirstPiece, the tile tips take the first open tile that passes their test, and
 * the tips for the frame around the board use fixed screen coordinates. A search that succeeds
 * leaves its target in pos_x and pos_y; one that finds nothing returns false.
 */
#include "side/PuzzleTips.h"

#include <cmath>
#include <numbers>

#include "boards/puzzle/PuzzleBoard.h"
#include "data/GameText.h"
#include "data/Resources.h"

namespace {

constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
constexpr int NEW_PIECE_Y = 40;  // a piece above this has only just appeared

// The first piece on the conveyor (rightmost first) that is a bonus of `kind`, thawed, or
// with kind 0 a plain picture.
PieceRef FirstPiece(int kind) {
  // A frozen bonus piece is passed over, so it does not hide a thawed one of the same kind further
  // on. Ice is not looked at for kind 0.
  for (const PieceRef& p : PuzzlePieces())
    if (!p->Removed() && p->bonus == kind && (kind == 0 || !p->bonus_ice)) return p;
  return nullptr;
}

}  // namespace

// ---- gameplay ----

TipGameplay_Puzzle::TipGameplay_Puzzle() : TBoardTip(21, "TIP_PUZZLE_GAMEPLAY_1") {
  WithArrow = false;
}

// Only the first plain piece is tried: if it has just appeared, or no tile that takes a piece has
// its frame, the search fails even when a later piece would fit.
bool TipGameplay_Puzzle::FindSubject() {
  const PieceRef piece = FirstPiece(0);
  if (!piece || piece->y < NEW_PIECE_Y) return false;
  for (const TileRef& t : TTile::TileList) {
    if (!t->Takes() || t->frame != static_cast<int>(piece->frame)) continue;
    Arrow_x1 = static_cast<int>(piece->x), Arrow_y1 = static_cast<int>(piece->y);
    Arrow_x2 = t->x, Arrow_y2 = t->y;
    const float dx = t->x - piece->x, dy = t->y - piece->y;
    ArrowAngle = std::atan2(dy, dx) * DEGREES;
    // The line is stretched along its length only. With the tile 352 pixels to the right at the
    // same height, the angle is 0 and the scale (352 - 32) / 64 = 5.
    ArrowScale = (std::hypot(dx, dy) - 32.0f) / 64.0f;
    pos_x = t->x, pos_y = t->y;
    return true;
  }
  return false;
}

// Needs the tile position that a successful FindSubject stored.
void TipGameplay_Puzzle::Place() {
  SetPosition(290, Arrow_y2 + 70);
}

void TipGameplay_Puzzle::Close() {
  if (Text2) {
    TBoardTip::Close();
    return;
  }
  // The first call stops short of TBoardTip::Close, so the box stays open with the new text.
  Text2 = 1;
  SetText(GameText.Find("TIP_PUZZLE_GAMEPLAY_2"), TEXT_INSET, TEXT_INSET);
}

void TipGameplay_Puzzle::DrawGlow() {
  gfx::SetAlpha(Alpha);
  gfx::SetRotation(ArrowAngle);
  gfx::SetScale(ArrowScale, 1.0f);
  gfx::DrawImage(ImgTipLine, Arrow_x1, Arrow_y1);
  // The stretch is undone before the head is drawn, which would otherwise be distorted; the
  // rotation stays because line and head share it.
  gfx::SetScale(1.0f, 1.0f);
  gfx::DrawImage(ImgTipArrow, Arrow_x2, Arrow_y2);
  gfx::SetRotation(0);
  gfx::SetAlpha(1.0f);
}

// ---- bonus pieces ----

TPuzzleBonusTip::TPuzzleBonusTip(int flag, const char* key, int kind)
    : TBoardTip(flag, key), Kind(kind) {
  ArrowDist = 15;
}

bool TPuzzleBonusTip::FindSubject() {
  const PieceRef piece = FirstPiece(Kind);
  if (!piece) return false;
  pos_x = static_cast<int>(piece->x);
  pos_y = static_cast<int>(piece->y);
  return true;
}

// The last argument is the kind FirstPiece searches for and must agree with the choice in
// PuzzleBonusTip.
TipRoket_Puzzle::TipRoket_Puzzle() : TPuzzleBonusTip(25, "TIP_PUZZLE_ROKET", 3) {}
TipMagicWant_Puzzle::TipMagicWant_Puzzle() : TPuzzleBonusTip(26, "TIP_PUZZLE_MAGIC_WANT", 1) {}
TipLightning_Puzzle::TipLightning_Puzzle() : TPuzzleBonusTip(27, "TIP_PUZZLE_LIGHTNING", 2) {}

void PuzzleBonusTip(int kind) {
  std::shared_ptr<TBoardTip> tip;
  if (kind == 1) tip = std::make_shared<TipMagicWant_Puzzle>();
  if (kind == 2) tip = std::make_shared<TipLightning_Puzzle>();
  if (kind == 3) tip = std::make_shared<TipRoket_Puzzle>();
  // An unknown kind or a tip no longer pending leaves the running tutorial untouched.
  if (!tip || !tip->Pending()) return;
  // The timer must be at least 1: TGameTutorial::Update opens the first tip only when it counts
  // down to 0, so starting at 0 would open none.
  CurrentTutorial = TGameTutorial::Create(1);
  CurrentTutorial->AddTip(tip);
}

// ---- tiles ----

TPuzzleTileTip::TPuzzleTileTip(int flag, const char* key, bool (*test)(const TTile&))
    : TBoardTip(flag, key), Test(test) {
  Glow = &ImgGlowTilePuzzle;
  ArrowDist = 25;
}

// Tiles of groups still to come are not on screen yet.
bool TPuzzleTileTip::FindSubject() {
  for (const TileRef& t : TTile::TileList)
    if (t->Open() && Test(*t)) {
      pos_x = t->x, pos_y = t->y;
      return true;
    }
  return false;
}

// Test is a plain function pointer, so these lambdas cannot capture anything.
TipBoard_Puzzle::TipBoard_Puzzle()
    : TPuzzleTileTip(28, "TIP_PUZZLE_BOARD", [](const TTile& t) { return t.board != 0; }) {}

TipTile_Puzzle::TipTile_Puzzle()
    : TPuzzleTileTip(29, "TIP_PUZZLE_TILE", [](const TTile& t) { return t.image >= 2; }) {}

// ---- the frame around the board ----

TipBin_Puzzle::TipBin_Puzzle() : TFixedTip(22, "TIP_PUZZLE_BIN", 590, 365, 750, 510, 10, 55) {
  Glow = &ImgGlowBin;
  // Set after the base constructor has run, so these values replace any it stored.
  pos_x = 765, pos_y = 527;
}

TipPapirus_Puzzle::TipPapirus_Puzzle()
    : TFixedTip(23, "TIP_PUZZLE_PAPIRUS", 480, 410, 315, 560, 10, 125) {}

TipBinButton_Puzzle::TipBinButton_Puzzle()
    : TFixedTip(24, "TIP_PUZZLE_BUTTON", 590, 435, 755, 580, 10, 55) {
  Glow = &ImgGlowButton;
  pos_x = 769, pos_y = 582;
}
