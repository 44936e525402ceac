/*
 * Decides which board tips a level start queues and runs each one from opening to drawing.
 * AddLevelTips matches the running game and the level's base name against a table and queues the
 * tips whose flag in TipValue is still set. When a queued tip starts, it checks the flag again,
 * looks for its subject on the board, builds its box around it and only then clears the flag and
 * saves. Subclasses supply the search, the placing and the glow.
 */
#include "side/BoardTips.h"

#include <vector>

#include "adventure/Level.h"
#include "app/GameState.h"
#include "boards/match3/Match3Board.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "side/CollapseTips.h"
#include "side/Match3Tips.h"
#include "side/PuzzleTips.h"

// ---- TBoardTip ----

bool TBoardTip::Pending() const {
  // Flag 0 and numbers beyond TipValue count as not pending, which also keeps the index in range.
  return Flag > 0 && Flag < static_cast<int>(TipValue.size()) && TipValue[Flag] != 0;
}

// The order matters: FindSubject sets the position Place uses, and Place needs the box that Init2
// makes.
void TBoardTip::Start() {
  // A copy queued twice shows once.
  if (!Pending() || !FindSubject()) {
    // Completes without touching the flag, so a tip whose subject is missing stays pending for a
    // later level.
    Complete = 1;
    return;
  }
  Init2(ImgTipTable1, 0, 0, true, WithArrow);
  SetText(GameText.Find(Key), TEXT_INSET, TEXT_INSET);
  Place();
  TTip::Start();
  EndBoardInput();
  // Cleared only once the tip is really open; a second queued copy then fails Pending and
  // completes at once.
  TipValue[Flag] = 0;
  SaveProfileInLevel();
}

void TBoardTip::Draw() {
  if (!Active) return;
  DrawGlow();
  TTip::Draw();
}

void TBoardTip::DrawGlow() {
  if (!Glow || !*Glow) return;
  gfx::SetAlpha(Alpha);
  gfx::DrawImage(**Glow, pos_x, pos_y);
  gfx::SetAlpha(1.0f);
}

void TFixedTip::Place() {
  SetCenterPosition(cx, cy);
  SetArrowPosition(px, py, dist, angle);
}

// ---- helpers ----

bool FindBoardCell(int size, int column, int row, const std::function<bool(int, int)>& test, int& x,
                   int& y) {
  // Each later column starts at `row` again, not at 0: with size 8, column 0 and row 3, the search
  // goes (0,3) to (0,7), then (1,3).
  for (int cx = column; cx < size; cx++)
    for (int cy = row; cy < size; cy++)
      if (test(cx, cy)) {
        x = cx, y = cy;
        return true;
      }
  return false;
}

void EndBoardInput() {
  if (GameState == STATE_MATCH3) Match3HoverX = Match3HoverY = -1;
  if (GameState == STATE_PUZZLE && PuzzleHeld >= 0) PuzzlePutBackHeldPiece();
}

std::string LevelBaseName(const std::string& file) {
  const size_t slash = file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Searched after the folder is cut off, so a dot in a folder name is not taken for the
  // extension.
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// ---- level start ----

namespace {

// Gives every tip class a maker of the same function type, so the table can hold them and build a
// tip only when its row matches.
template <typename Tip>
std::shared_ptr<TBoardTip> Make() {
  return std::make_shared<Tip>();
}

struct LevelTip {
  uint8_t state;
  const char* level;
  std::shared_ptr<TBoardTip> (*make)();
};

// In the order they open within a level.
const LevelTip kLevelTips[] = {
    {STATE_MATCH3, "1", Make<TipGameplay_Match3>},   {STATE_MATCH3, "1", Make<TipTile1_Match3>},
    {STATE_MATCH3, "2", Make<TipHammer_Match3>},     {STATE_MATCH3, "3", Make<TipIce_Match3>},
    {STATE_MATCH3, "2", Make<TipBox_Match3>},        {STATE_MATCH3, "4", Make<TipTile2_Match3>},
    {STATE_MATCH3, "4", Make<TipBomb_Match3>},       {STATE_MATCH3, "5", Make<TipDynamite_Match3>},
    {STATE_MATCH3, "16", Make<TipLightning_Match3>}, {STATE_COLLAPSE, "1", Make<TipGameplay_Coll>},
    {STATE_COLLAPSE, "1", Make<TipIce_Coll>},        {STATE_COLLAPSE, "2", Make<TipBoard_Coll>},
    {STATE_COLLAPSE, "2", Make<TipRoket_Coll>},      {STATE_COLLAPSE, "4", Make<TipBomb_Coll>},
    {STATE_COLLAPSE, "3", Make<TipLightning_Coll>},  {STATE_COLLAPSE, "8", Make<TipTile1_Coll>},
    {STATE_COLLAPSE, "17", Make<TipTile2_Coll>},     {STATE_PUZZLE, "1", Make<TipGameplay_Puzzle>},
    {STATE_PUZZLE, "2", Make<TipBin_Puzzle>},        {STATE_PUZZLE, "2", Make<TipBinButton_Puzzle>},
    {STATE_PUZZLE, "7", Make<TipBoard_Puzzle>},      {STATE_PUZZLE, "14", Make<TipTile_Puzzle>},
};

void AddIfPending(const std::shared_ptr<TBoardTip>& tip) {
  if (tip->Pending()) AddTutorialTip(tip);
}

}  // namespace

void AddLevelTips() {
  CurrentTutorial = nullptr;
  if (!CurrentLevel) return;
  const std::string name = LevelBaseName(CurrentLevel->File);
  for (const LevelTip& entry : kLevelTips)
    if (entry.state == GameState && name == entry.level) AddIfPending(entry.make());
  // The clock is explained once the first level has been learnt, and never when there is none.
  if (name == "1" || RelaxMode) return;
  // Match3 and collapse share one timer tip class.
  if (GameState == STATE_MATCH3 || GameState == STATE_COLLAPSE)
    AddIfPending(std::make_shared<TipTimer_Match3>());
  if (GameState == STATE_PUZZLE) AddIfPending(std::make_shared<TipPapirus_Puzzle>());
}
