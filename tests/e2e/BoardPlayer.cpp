// The boards' bots playing through the mouse; kept apart from the map's headers, whose names
// the puzzle board's would clash with.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseBot.h"
#include "boards/collapse/CollapseScreen.h"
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

// Still long enough for a move to be chosen.
bool ReadyToChoose() {
  stillFrames = BoardStill() ? stillFrames + 1 : 0;
  if (stillFrames < 6) return false;
  stillFrames = 0;
  return true;
}

// The arrow that takes a cursor at (x, y) toward (tx, ty) along the longer way; 0 when there.
int ArrowToward(int x, int y, int tx, int ty) {
  if (x == tx && y == ty) return 0;
  if (std::abs(tx - x) >= std::abs(ty - y)) return tx > x ? input::KEY_RIGHT : input::KEY_LEFT;
  return ty > y ? input::KEY_DOWN : input::KEY_UP;
}

void Key(int key) {
  PressKey(key);
}

// A pad's press and release, read by the next pump as one press.
void PushPadButton(int button) {
  for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
}

// The move the key player is on: a cell (or, on the puzzle board, a point) to reach, then
// what to press there.
struct KeyPlan {
  bool active = false;
  int x = 0, y = 0;
  int dx = 0, dy = 0;  // match3: the swap's direction
  int press = input::KEY_SPACE;
  int keys = 0;  // a way that wanders this long is given up and chosen afresh
};
KeyPlan plan;

bool Match3Key() {
  if (!plan.active) {
    if (!ReadyToChoose()) return false;
    int ax, ay, bx, by;
    if (!Match3BotMove(ax, ay, bx, by)) return false;
    plan = {true, ax, ay, bx - ax, by - ay};
  }
  if (int k = ArrowToward(Match3Cursor.X, Match3Cursor.Y, plan.x, plan.y)) {
    Key(k);
  } else if (Match3SelectX != plan.x || Match3SelectY != plan.y) {
    Key(input::KEY_SPACE);
  } else {
    Key(ArrowToward(0, 0, plan.dx, plan.dy));
    plan.active = false;
  }
  return true;
}

bool CollKey() {
  if (!plan.active) {
    if (!ReadyToChoose()) return false;
    int ax, ay;
    if (!CollBotChoice(ax, ay)) return false;
    plan = {true, ax, ay};
  }
  if (int k = ArrowToward(CollCursor.X, CollCursor.Y, plan.x, plan.y)) {
    Key(k);
  } else {
    Key(input::KEY_SPACE);
    plan.active = false;
  }
  return true;
}

// Every piece lies in its slot, where the cursor can reach it.
bool PiecesSettled() {
  return std::all_of(TPiece::PieceList.begin(), TPiece::PieceList.end(),
                     [](const PieceRef& p) { return p->Removed() || p->InSlot(); });
}

// The bot's click, as keys: the bin and the new-piece button have their own; a piece put back
// goes onto the conveyor's far end; anything else is pointed at and taken with Space.
KeyPlan PuzzlePlan(int x, int y) {
  constexpr int binX = 42, binY = 48, buttonX = 770, buttonY = 581, dropX = 200, dropY = 520;
  if (PuzzleBin && x == PuzzleBin->Bin->x + binX && y == PuzzleBin->Bin->y + binY)
    return {true, PuzzlePointerX(), PuzzlePointerY(), 0, 0, input::KEY_A + ('B' - 'A')};
  if (x == buttonX && y == buttonY)
    return {true, PuzzlePointerX(), PuzzlePointerY(), 0, 0, input::KEY_A + ('N' - 'A')};
  if (x == dropX && y == dropY) x = PIECE_FIRST_SLOT - (PUZZLE_MAX_PIECES - 1) * PIECE_SLOT;
  if (x == PIECE_FIRST_SLOT - (PUZZLE_MAX_PIECES - 1) * PIECE_SLOT) y = PIECE_LANDED_Y;
  return {true, x, y};
}

bool PuzzleKey() {
  if (!plan.active || ++plan.keys > 40) {
    plan.active = false;
    if (!PiecesSettled() || !ReadyToChoose()) return false;
    int x, y;
    if (!PuzzleBotClick(x, y)) return false;
    plan = PuzzlePlan(x, y);
  }
  if (int k = ArrowToward(PuzzlePointerX(), PuzzlePointerY(), plan.x, plan.y)) {
    Key(k);
  } else {
    Key(plan.press);
    plan.active = false;
  }
  return true;
}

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

void PressKey(int key) {
  if (!PlayWithPad) return ScriptedPlayer::HitKey(key);
  static const std::map<int, int> buttons = {{input::KEY_ENTER, SDL_CONTROLLER_BUTTON_A},
                                             {input::KEY_SPACE, SDL_CONTROLLER_BUTTON_A},
                                             {input::KEY_ESCAPE, SDL_CONTROLLER_BUTTON_B},
                                             {input::KEY_TAB, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                                             {input::KEY_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
                                             {input::KEY_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                                             {input::KEY_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                                             {input::KEY_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                                             {input::KEY_A + ('B' - 'A'), SDL_CONTROLLER_BUTTON_X},
                                             {input::KEY_A + ('N' - 'A'), SDL_CONTROLLER_BUTTON_Y}};
  PushPadButton(buttons.at(key));
}

bool BotKey() {
  if (!input::FocusShown()) {  // the first key only shows the cursor
    Key(input::KEY_TAB);
    return true;
  }
  switch (GameState) {
    case STATE_MATCH3:
      return Match3Key();
    case STATE_COLLAPSE:
      return CollKey();
    case STATE_PUZZLE:
      return PuzzleKey();
    default:
      return false;
  }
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
