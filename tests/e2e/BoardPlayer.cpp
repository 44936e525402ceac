// The boards' bots playing through the mouse; kept apart from the map's headers, whose names
// the puzzle board's would clash with.
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseBot.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bonus.h"
#include "boards/match3/Match3Bot.h"
#include "boards/match3/Match3Screen.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleBot.h"
#include "e2e/GameRun.h"

namespace e2e {

namespace {

int CellX(int x) {
  return Match3BoardX + MATCH3_CELL * x + MATCH3_CELL / 2;
}
int CellY(int y) {
  return Match3BoardY + MATCH3_CELL * y + MATCH3_CELL / 2;
}

// Nothing falls, slides, swaps or waits, and no line is left to resolve. Cells under ice may
// stay empty until the ice breaks.
bool Match3Still() {
  if (Match3IsFalling() || Match3IsSliding() || Match3Swapping || Match3Check) return false;
  if (!TFlash_Match3::List.empty()) return false;
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++)
      if (Match3Playable(x, y) && Match3Delay[x][y] > 0) return false;
  return true;
}

// No rocket or lightning flies and every gem has landed.
bool CollStill() {
  if (!TRoket::List.empty() || !TLight::List.empty()) return false;
  for (int x = 0; x < COLL_SIZE; x++)
    for (int y = 0; y < COLL_SIZE; y++)
      if (CollTile[x][y] != 0 && (CollDelay[x][y] > 0 || CollOffsetY[x][y] > 0)) return false;
  return true;
}

bool BoardStill() {
  if (GameState == STATE_MATCH3) return Match3Still();
  if (GameState == STATE_COLLAPSE) return CollStill();
  return true;
}

// Frames in a row the board has been still while the player waited: a gap between two steps
// of a cascade is no time to move.
int stillFrames = 0;

}  // namespace

int GoalLeft() {
  if (GameState == STATE_MATCH3) return Match3Goal;
  if (GameState == STATE_COLLAPSE) return CollGoal;
  if (GameState == STATE_PUZZLE) return TTile::TileTotal;
  return 0;
}

std::string BoardDetail() {
  std::string d = "takes input " + std::to_string(BoardTakesInput()) + ", still " +
                  std::to_string(BoardStill());
  if (GameState != STATE_MATCH3) return d;
  d += " (falling " + std::to_string(Match3IsFalling()) + ", sliding " +
       std::to_string(Match3IsSliding()) + ", swapping " + std::to_string(Match3Swapping) +
       ", check " + std::to_string(Match3Check) + ", flashes " +
       std::to_string(TFlash_Match3::List.size());
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++)
      if (Match3Playable(x, y) && Match3Delay[x][y] > 0)
        d += ", cell " + std::to_string(x) + "," + std::to_string(y) + " waits " +
             std::to_string(Match3Delay[x][y]);
  for (const auto& g : Match3FallList)
    d += ", falls at " + std::to_string(g.x) + "," + std::to_string(g.y) + " offset " +
         std::to_string(Match3OffsetY[g.x][g.y]) + " kind " + std::to_string(Match3Kind[g.x][g.y]);
  d += ", paused " + std::to_string(Paused) + ", frame " + std::to_string(Match3Frame) +
       ", hammer " + std::to_string(Match3Bonus ? Match3Bonus->Active : -1);
  return d + ")";
}

bool BotMove() {
  stillFrames = BoardStill() ? stillFrames + 1 : 0;
  if (stillFrames < 6) return false;
  stillFrames = 0;
  int ax, ay, bx, by;
  switch (GameState) {
    case STATE_MATCH3:
      // No swap at all: the board clears a colour itself.
      if (!Match3BotMove(ax, ay, bx, by)) return false;
      ScriptedPlayer::Drag(CellX(ax), CellY(ay), CellX(bx), CellY(by));
      return true;
    case STATE_COLLAPSE:
      if (!CollBotChoice(ax, ay)) return false;
      ScriptedPlayer::ClickAt(CollCellCentreX(ax), CollCellCentreY(ay));
      return true;
    case STATE_PUZZLE:
      if (!PuzzleBotClick(ax, ay)) return false;
      ScriptedPlayer::ClickAt(ax, ay);
      return true;
    default:
      return false;
  }
}

}  // namespace e2e
