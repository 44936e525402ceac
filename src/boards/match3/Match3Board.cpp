/*
 * Holds the rules of the match-three board, kept in global arrays indexed [x][y] with y growing
 * downward. Match3InitBoard prepares a level; then Match3UpdateBoard, Match3Gravity and
 * Match3Refill advance it frame by frame. A move changes the arrays at once, and pixel offsets
 * shrinking to 0 show the piece catching up. Hits run through Match3HitCell, which leads to the
 * lowering of Match3Goal, and landed pieces set Match3Check so that new lines are looked for.
 * Sounds, effects and score leave through optional hooks.
 */
#include "boards/match3/Match3Board.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Random.h"

namespace {

constexpr int LAST = MATCH3_SIZE - 1;
// Frames after a hit during which no new fall may start from the cell or from the one above it.
constexpr int HIT_DELAY = 20;
constexpr int BONUS_DELAY = 75;
constexpr float SWAP_STEP = 4.0f;
constexpr float FALL_START_SPEED = 5.5f;
constexpr float FALL_ACCEL = 0.07f;
constexpr float FALL_MAX_SPEED = 14.0f;
constexpr int FALL_RHYTHM = 5;
constexpr int BEAM_FRAMES = 45;
constexpr int BEAM_STRIKE_AT = 3;
// Far more than a colouring with two or more colours ever needs.
constexpr int MAX_REROLLS = 20000;

// A hook that is not set is skipped, so the rules also run without sound or effects.
template <class Hook, class... Args>
void Fire(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

void PlaySound(const char* name) {
  Fire(Match3Hooks.PlaySound, std::string(name));
}

// What Match3Value means depends on the kind: the colour of a gem or of ice, the hits a box has
// left, or the animation position of a special. The result is a colour only for the first two.
int Colour(int x, int y) {
  return static_cast<int>(Match3Value[x][y]);
}

// Relies on the special kinds being numbered in one run from CELL_BOMB to CELL_LIGHTNING.
bool IsSpecial(int kind) {
  return kind >= CELL_BOMB && kind <= CELL_LIGHTNING;
}

bool IsEmptyPlayable(int x, int y) {
  return Match3Playable(x, y) && Match3Kind[x][y] == CELL_EMPTY;
}

void StepDir(int dir, int& dx, int& dy) {
  dx = dir == DIR_RIGHT ? 1 : dir == DIR_LEFT ? -1 : 0;
  dy = dir == DIR_DOWN ? 1 : dir == DIR_UP ? -1 : 0;
}

void PutGem(int x, int y) {
  Match3Kind[x][y] = CELL_GEM;
  Match3Value[x][y] = Match3RandomColour();
}

// A target floor under a removed gem or special loses one level.
void HitFloor(int x, int y) {
  // Level 1 is plain floor and 0 a hole, so only levels from 2 up count towards the goal.
  if (Match3Tile[x][y] <= 1) return;
  Match3Tile[x][y] -= 1;
  Match3Goal -= 1;
}

void HitGem(int x, int y) {
  int floor = Match3Tile[x][y];
  // Only the kind is cleared; the value keeps the colour that the burst hook is given below.
  Match3Kind[x][y] = CELL_EMPTY;
  Match3SoundPiece = 1;
  if (floor > 1) {
    Fire(Match3Hooks.TileHit, x, y, floor);
    HitFloor(x, y);
    Match3SoundTile = 1;
  }
  Fire(Match3Hooks.GemBurst, x, y, Colour(x, y));
}

void HitBox(int x, int y) {
  // Each hit counts towards the goal, not just the last: a box with 3 hits left stands for 3.
  Match3Value[x][y] -= 1;
  if (Match3Value[x][y] <= 0) {
    Match3Kind[x][y] = CELL_EMPTY;
    Match3Delay[x][y] = HIT_DELAY;
  }
  Match3Goal -= 1;
  Match3SoundBox = 1;
  Fire(Match3Hooks.BoxHit, x, y);
}

// Treating the cell as a line of one gives it the points, energy and hit of a match, without a
// popup.
void BlastCell(int x, int y) {
  Match3RemoveLine(x, y, 1, DIR_RIGHT, 0);
}

void HitBomb(int x, int y) {
  static const int side[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : side) {
    int nx = x + d[0], ny = y + d[1];
    if (Match3Playable(nx, ny)) BlastCell(nx, ny);
  }
}

void HitDynamite(int x, int y) {
  for (int nx = x - 1; nx <= x + 1; nx++)
    for (int ny = y - 1; ny <= y + 1; ny++)
      if (Match3Playable(nx, ny) && Match3Kind[nx][ny] != CELL_EMPTY) BlastCell(nx, ny);
}

void HitSpecial(int x, int y, int kind) {
  // The cell is emptied before the blast. Two bombs side by side would otherwise keep setting each
  // other off without end.
  Match3Kind[x][y] = CELL_EMPTY;
  PlaySound(kind == CELL_LIGHTNING ? "Lightning.ogg" : "Bomb.ogg");
  HitFloor(x, y);
  if (kind == CELL_LIGHTNING) {
    // The beam clears the column later, from its own Update.
    TFlash_Match3::Create(x, y);
    return;
  }
  if (kind == CELL_BOMB)
    HitBomb(x, y);
  else
    HitDynamite(x, y);
  Fire(Match3Hooks.Blast, x, y, kind);
}

// Offsets move toward 0 by `step`; a remainder of `step` or less snaps to 0.
float Approach(float v, float step) {
  if (std::fabs(v) <= step) return 0;
  return v > 0 ? v - step : v + step;
}

void UpdateSwapSlide() {
  // Both cells of a swap are in the list and lose the same step, so they arrive in the same frame.
  for (auto it = Match3SwapList.begin(); it != Match3SwapList.end();) {
    int x = it->x, y = it->y;
    Match3OffsetX[x][y] = Approach(Match3OffsetX[x][y], SWAP_STEP);
    Match3OffsetY[x][y] = Approach(Match3OffsetY[x][y], SWAP_STEP);
    if (Match3OffsetX[x][y] == 0 && Match3OffsetY[x][y] == 0) {
      Match3Slide[x][y] = SLIDE_NONE;
      it = Match3SwapList.erase(it);
    } else {
      ++it;
    }
  }
}

void ResolveCells(int sx, int sy, int tx, int ty) {
  if (Match3Kind[sx][sy] == CELL_GEM && Match3Kind[tx][ty] == CELL_GEM) {
    // Both ends are checked even if the first makes a line, since one swap can complete two.
    int removed = Match3CheckSwap(sx, sy);
    removed |= Match3CheckSwap(tx, ty);
    if (!removed) {
      // Swapping again sends the pieces back with a slide of their own. ResolveSwap then forgets
      // the pair, so the return is not judged.
      Match3Swap(sx, sy, tx, ty);
      PlaySound("Wrong.ogg");
    }
  } else if (IsSpecial(Match3Kind[sx][sy])) {
    // A special goes off in the cell it was moved to. If both are specials, only the one now in
    // the first cell is fired directly.
    Match3HitCell(sx, sy);
  } else if (IsSpecial(Match3Kind[tx][ty])) {
    Match3HitCell(tx, ty);
  }
}

void ResolveSwap() {
  int sx = Match3SelectX, sy = Match3SelectY, tx = Match3TargetX, ty = Match3TargetY;
  // A swap that lost its cells has nothing to resolve.
  if (Match3OnBoard(sx, sy) && Match3OnBoard(tx, ty)) {
    // The pieces have already changed places in the arrays; the result waits until the slide on
    // screen is over.
    if (Match3OffsetX[sx][sy] != 0 || Match3OffsetY[sx][sy] != 0) return;
    ResolveCells(sx, sy, tx, ty);
  }
  Match3SelectX = Match3SelectY = Match3TargetX = Match3TargetY = -1;
  Match3Swapping = 0;
}

// Each cell is tried as the left or top end of a line. Five gems at x = 2 to 6 count as 5 from x =
// 2, are removed and leave a special there; from x = 3 on, the emptied cells count 0.
void ScanLines() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) {
      if (!Match3Playable(x, y)) continue;
      uint8_t c = static_cast<uint8_t>(Colour(x, y));
      for (int dir : {DIR_RIGHT, DIR_DOWN}) {
        int n = Match3CountLine(x, y, c, dir);
        if (n > 2) Match3RemoveLine(x, y, n, dir, 1);
        if (n > 4) Match3CreateBonus(x, y);
      }
    }
  Match3Check = 0;
}

void UpdateCellTimers() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) {
      if (!Match3Playable(x, y)) continue;
      if (Match3Delay[x][y] > 0) Match3Delay[x][y] -= 1;
      Match3Alpha[x][y] = std::min(1.0f, Match3Alpha[x][y] + 0.07f);
      if (IsSpecial(Match3Kind[x][y])) {
        Match3Value[x][y] += 0.35f;
        if (Match3Value[x][y] > 31) Match3Value[x][y] = 0;
      }
    }
}

void PlayRequestedSounds() {
  // Hits only raise flags, so many in one frame make one sound of a sort, and the floor sound
  // replaces the gem sound.
  if (Match3SoundTile) {
    PlaySound("Tile1.ogg");
    Match3SoundTile = Match3SoundPiece = 0;
  } else if (Match3SoundPiece) {
    PlaySound("Piece1.ogg");
    Match3SoundPiece = 0;
  }
  if (Match3SoundIce) PlaySound("Ice.ogg");
  if (Match3SoundBox) PlaySound("Board.ogg");
  Match3SoundIce = Match3SoundBox = 0;
}

// Looks at row y + 1, so y must be less than LAST.
bool Falls(int x, int y) {
  int kind = Match3Kind[x][y];
  return Match3Playable(x, y) && kind != CELL_EMPTY && kind != CELL_ICE &&
         Match3Slide[x][y] == SLIDE_NONE && Match3Delay[x][y] == 0 && Match3Delay[x][y + 1] == 0;
}

// A piece moved down is marked as sliding, so this pass leaves it alone when it meets it again:
// one cell per pass.
void StartFalls() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < LAST; y++)
      if (Falls(x, y)) Match3FallStep(x, y, 1);
}

void MoveFalling() {
  for (auto it = Match3FallList.begin(); it != Match3FallList.end();) {
    int x = it->x, y = it->y;
    float& speed = Match3Speed[x][y];
    speed = std::min(FALL_MAX_SPEED, speed + FALL_ACCEL);
    float& ox = Match3OffsetX[x][y];
    if (ox > 0) ox = std::max(0.0f, ox - speed);
    if (ox < 0) ox = std::min(0.0f, ox + speed);
    Match3OffsetY[x][y] += speed;
    // The offset climbs from minus one cell towards 0. At speed 6 an offset of -7 goes on, while
    // -5 would pass 0 in the next frame and counts as arrived.
    if (Match3OffsetY[x][y] <= -speed) {
      ++it;
      continue;
    }
    // A further step takes over the leftover offset and the speed, so a long drop runs smoothly.
    // Its entry goes to the front of the list, behind this walk, and is not moved twice in a
    // frame. A piece with nowhere to go has landed and asks for a scan.
    if (!Match3FallStep(x, y, 0)) Match3Check = 1;
    it = Match3FallList.erase(it);
    Match3OffsetX[x][y] = Match3OffsetY[x][y] = 0;
    Match3Slide[x][y] = SLIDE_NONE;
  }
}

bool SpawnReady(int x, int y) {
  // The new gem waits until the cells below and diagonally below are at rest, so it does not crowd
  // the piece that has just left.
  if (Match3Kind[x][y] != CELL_EMPTY || Match3Delay[x][y] != 0 || y >= LAST) return false;
  for (int nx = x - 1; nx <= x + 1; nx++)
    if (Match3OnBoard(nx, y + 1) && Match3Slide[nx][y + 1] != SLIDE_NONE) return false;
  return true;
}

// Would swapping the gem of colour c at (sx, sy) into (nx, ny) make a line there?
bool MakesLine(int sx, int sy, int nx, int ny, uint8_t c) {
  // The side the gem comes from counts 0, because the gem itself still stands there. Moving right
  // from (2,4) to (3,4), it needs two of its colour from (4,4) rightward, or two in all above and
  // below (3,4).
  int left = sx < nx ? 0 : Match3CountLine(nx - 1, ny, c, DIR_LEFT);
  int right = sx > nx ? 0 : Match3CountLine(nx + 1, ny, c, DIR_RIGHT);
  int up = sy < ny ? 0 : Match3CountLine(nx, ny - 1, c, DIR_UP);
  int down = sy > ny ? 0 : Match3CountLine(nx, ny + 1, c, DIR_DOWN);
  return left + right >= 2 || up + down >= 2;
}

// Changes the board as well as testing it: the first cell found to start a line gets a new random
// colour. That may make another line, so the caller repeats the call until it returns false.
bool HasReadyLine() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) {
      if (!Match3Playable(x, y)) continue;
      uint8_t c = static_cast<uint8_t>(Colour(x, y));
      // Up and right are enough, as each line has a bottom or a left end to be found from.
      if (Match3CountLine(x, y, c, DIR_UP) > 2 || Match3CountLine(x, y, c, DIR_RIGHT) > 2) {
        Match3Value[x][y] = Match3RandomColour();
        return true;
      }
    }
  return false;
}

}  // namespace

bool Match3OnBoard(int x, int y) {
  return x >= 0 && x < MATCH3_SIZE && y >= 0 && y < MATCH3_SIZE;
}

bool Match3Playable(int x, int y) {
  return Match3OnBoard(x, y) && Match3Tile[x][y] > 0;
}

// Ice, boxes and pieces in motion cannot be picked; gems and specials at rest can.
bool Match3CanSelect(int x, int y) {
  if (!Match3Playable(x, y) || Match3Slide[x][y] != SLIDE_NONE) return false;
  return Match3Kind[x][y] == CELL_GEM || IsSpecial(Match3Kind[x][y]);
}

// Only the piece changes places. Floor level, spawner and delay belong to the cell and stay.
void Match3Swap(int ax, int ay, int bx, int by) {
  std::swap(Match3Kind[ax][ay], Match3Kind[bx][by]);
  std::swap(Match3Value[ax][ay], Match3Value[bx][by]);
  std::swap(Match3Alpha[ax][ay], Match3Alpha[bx][by]);
  // Each element starts where it came from.
  if (ax != bx) {
    // With a at x = 2 and b at x = 3, d is minus one cell: a's new piece starts one cell to the
    // right and b's one cell to the left.
    float d = ax < bx ? -MATCH3_CELL : MATCH3_CELL;
    Match3OffsetX[ax][ay] = -d;
    Match3OffsetX[bx][by] = d;
  } else {
    float d = ay < by ? -MATCH3_CELL : MATCH3_CELL;
    Match3OffsetY[ax][ay] = -d;
    Match3OffsetY[bx][by] = d;
  }
  Match3Slide[ax][ay] = Match3Slide[bx][by] = SLIDE_SWAP;
  Match3SwapList.push_back(TGem_Match3::Create(ax, ay));
  Match3SwapList.push_back(TGem_Match3::Create(bx, by));
}

int Match3IsNeighbour(int ax, int ay, int bx, int by) {
  return (ax == bx && std::abs(ay - by) == 1) || (ay == by && std::abs(ax - bx) == 1);
}

// The cells are not checked here, so the caller must pass two that are on the board.
void Match3StartSwap(int ax, int ay, int bx, int by) {
  Match3SelectX = ax;
  Match3SelectY = ay;
  Match3TargetX = bx;
  Match3TargetY = by;
  Match3Swap(ax, ay, bx, by);
  Match3Swapping = 1;
}

// Counts outward from the four neighbours, so the gem itself is not included. With 2 on the left
// and 1 on the right, a line of 4 is removed from x - 2. All counts are taken first, because
// removal empties cells that the other direction needs.
int Match3CheckSwap(int x, int y) {
  uint8_t c = static_cast<uint8_t>(Colour(x, y));
  int up = Match3CountLine(x, y - 1, c, DIR_UP);
  int down = Match3CountLine(x, y + 1, c, DIR_DOWN);
  int right = Match3CountLine(x + 1, y, c, DIR_RIGHT);
  int left = Match3CountLine(x - 1, y, c, DIR_LEFT);
  bool row = left + right >= 2, column = up + down >= 2;
  if (row) Match3RemoveLine(x - left, y, left + right + 1, DIR_RIGHT, 1);
  if (column) Match3RemoveLine(x, y - up, up + down + 1, DIR_DOWN, 1);
  // Five in a row or a crossing of two lines earns a special; four in a row does not. It is placed
  // after the removal, which would otherwise set it off.
  if (left + right > 3 || up + down > 3 || (row && column)) Match3CreateBonus(x, y);
  return row || column;
}

// Includes the starting cell and gives 0 if that is off the board, of another kind or of another
// colour. Ice counts like a gem, so a frozen gem can complete a line.
uint8_t Match3CountLine(int x, int y, uint8_t colour, int dir) {
  int dx, dy;
  StepDir(dir, dx, dy);
  uint8_t n = 0;
  while (Match3OnBoard(x, y) && (Match3Kind[x][y] == CELL_GEM || Match3Kind[x][y] == CELL_ICE) &&
         Match3Value[x][y] == colour) {
    n++;
    x += dx;
    y += dy;
  }
  return n;
}

void Match3RemoveLine(int x, int y, int count, int dir, int popup) {
  int px = Match3BoardX + MATCH3_CELL * x, py = Match3BoardY + MATCH3_CELL * y;
  if (dir == DIR_RIGHT) {
    px += count * MATCH3_CELL / 2;
  } else {
    px += 20;
    py += count * MATCH3_CELL / 2 - 20;
  }
  int dx, dy;
  StepDir(dir, dx, dy);
  int points = 0;
  for (int i = 0; i < count; i++, x += dx, y += dy) {
    if (!Match3OnBoard(x, y)) break;
    // Read before the hit, which lowers the floor and breaks the ice. Three gems, one of them on a
    // target floor, give 1 + 35 + 1 = 37.
    points += Match3Tile[x][y] > 1 || Match3Kind[x][y] == CELL_ICE ? 35 : 1;
    Match3HitCell(x, y);
  }
  if (popup == 1) Fire(Match3Hooks.ScorePopup, px, py, points);
  Fire(Match3Hooks.AddEnergy);
  Match3IdleTimer = 0;
  Fire(Match3Hooks.AddScore, points);
}

void Match3HitCell(int x, int y) {
  int kind = Match3Kind[x][y];
  if (kind == CELL_EMPTY) return;
  Match3Delay[x][y] = HIT_DELAY;
  // Any hit except one on a box also damages the boxes beside it. Boxes do not pass hits on, so a
  // row of them does not collapse from one hit.
  if (kind != CELL_BOX) {
    static const int side[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : side) {
      int nx = x + d[0], ny = y + d[1];
      if (Match3OnBoard(nx, ny) && Match3Kind[nx][ny] == CELL_BOX) Match3HitCell(nx, ny);
    }
  }
  switch (kind) {
    case CELL_GEM:
      HitGem(x, y);
      break;
    case CELL_ICE:
      // Breaking the ice frees the gem with its colour unchanged; it takes another hit to remove
      // it.
      Match3Kind[x][y] = CELL_GEM;
      Match3Goal -= 1;
      Match3SoundIce = 1;
      Fire(Match3Hooks.IceBroken, x, y);
      break;
    case CELL_BOX:
      HitBox(x, y);
      break;
    default:
      HitSpecial(x, y, kind);
      break;
  }
}

void Match3CreateBonus(int x, int y) {
  static const int kinds[3] = {CELL_BOMB, CELL_DYNAMITE, CELL_LIGHTNING};
  int kind = kinds[rnd::Rand(0, 2)];
  Match3Kind[x][y] = kind;
  Match3Alpha[x][y] = 0;
  // The long delay holds the special in place while it fades in and keeps the piece above from
  // starting to fall.
  Match3Delay[x][y] = BONUS_DELAY;
  PlaySound("Bonus_Active.ogg");
  Fire(Match3Hooks.BonusCreated, x, y, kind);
}

// Tries straight down, then down-right, then down-left, and returns 0 if all are closed. A
// diagonal is taken only when nothing would fill that cell from above. With start set the piece
// begins at the starting speed; otherwise it keeps the speed it has.
int Match3FallStep(int x, int y, int start) {
  int nx;
  if (IsEmptyPlayable(x, y + 1))
    nx = x;
  else if (x < LAST && IsEmptyPlayable(x + 1, y + 1) && Match3ColumnFree(x + 1, y + 1))
    nx = x + 1;
  else if (x > 0 && IsEmptyPlayable(x - 1, y + 1) && Match3ColumnFree(x - 1, y + 1))
    nx = x - 1;
  else
    return 0;
  int ny = y + 1;
  Match3Kind[nx][ny] = Match3Kind[x][y];
  Match3Value[nx][ny] = Match3Value[x][y];
  Match3Alpha[nx][ny] = Match3Alpha[x][y];
  Match3Kind[x][y] = CELL_EMPTY;
  Match3Value[x][y] = 0;
  Match3OffsetY[nx][ny] = Match3OffsetY[x][y] - MATCH3_CELL;
  Match3OffsetY[x][y] = 0;
  Match3OffsetX[nx][ny] = nx == x ? 0 : Match3OffsetX[x][y] + (nx > x ? -MATCH3_CELL : MATCH3_CELL);
  Match3Slide[nx][ny] = SLIDE_FALL;
  Match3Speed[nx][ny] = start ? FALL_START_SPEED : Match3Speed[x][y];
  Match3Speed[x][y] = FALL_START_SPEED;
  Match3FallList.push_front(TGem_Match3::Create(nx, ny));
  return 1;
}

// Walks up from (x, y) to learn whether the column will supply the cell by itself. A hole or ice
// cuts off the supply and gives 1; a gem, a box or a spawner met before that gives 0.
int Match3ColumnFree(int x, int y) {
  for (; y >= 0; y--) {
    if (!Match3Playable(x, y) || Match3Kind[x][y] == CELL_ICE) return 1;
    int kind = Match3Kind[x][y];
    if (kind == CELL_GEM || kind == CELL_BOX || Match3Spawn[x][y] > 0) return 0;
  }
  return 1;
}

int Match3IsFalling() {
  return !Match3FallList.empty();
}

int Match3IsSliding() {
  return !Match3SwapList.empty();
}

// Returns the first move found, column by column, and leaves x, y and dir untouched if there is
// none. A gem has to make a line where it lands, while a special may be swapped with any gem next
// to it.
int Match3FindMove(int& x, int& y, int& dir) {
  static const int order[4] = {DIR_RIGHT, DIR_LEFT, DIR_DOWN, DIR_UP};
  for (int sx = 0; sx < MATCH3_SIZE; sx++)
    for (int sy = 0; sy < MATCH3_SIZE; sy++) {
      int kind = Match3Kind[sx][sy];
      if (!Match3Playable(sx, sy) || (kind != CELL_GEM && !IsSpecial(kind))) continue;
      uint8_t c = static_cast<uint8_t>(Colour(sx, sy));
      for (int d : order) {
        int dx, dy;
        StepDir(d, dx, dy);
        int nx = sx + dx, ny = sy + dy;
        if (!Match3Playable(nx, ny) || Match3Kind[nx][ny] != CELL_GEM) continue;
        if (IsSpecial(kind) || MakesLine(sx, sy, nx, ny, c)) {
          x = sx;
          y = sy;
          dir = d;
          return 1;
        }
      }
    }
  return 0;
}

// Match3Colours must hold at least one colour.
uint8_t Match3RandomColour() {
  int last = static_cast<int>(Match3Colours.size()) - 1;
  return Match3Colours[rnd::Rand(0, last)];
}

// Expects the kinds, floors, spawners and colours of the level to be set. Returns false if
// ready-made lines remain after all rerolls, as on a large enough area with a single colour.
bool Match3InitBoard() {
  Match3SpawnList.clear();
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) {
      Match3Slide[x][y] = SLIDE_NONE;
      Match3Delay[x][y] = 0;
      Match3Alpha[x][y] = 1.0f;
      Match3OffsetX[x][y] = Match3OffsetY[x][y] = 0;
      if (Match3Spawn[x][y] > 0) {
        if (Match3Kind[x][y] == CELL_EMPTY) PutGem(x, y);
        Match3SpawnList.push_back(TGem_Match3::Create(x, y));
      }
      if (Match3Kind[x][y] == CELL_ICE) Match3Value[x][y] = Match3RandomColour();
    }
  // Fills the cells that pieces could fall into. Rows go from top to bottom, so a gem placed in
  // one row feeds the three cells below it in the next.
  for (int y = 0; y < LAST; y++)
    for (int x = 0; x < MATCH3_SIZE; x++) {
      int kind = Match3Kind[x][y];
      if (!Match3Playable(x, y) || kind == CELL_EMPTY || kind == CELL_ICE) continue;
      for (int nx = x - 1; nx <= x + 1; nx++)
        if (IsEmptyPlayable(nx, y + 1)) PutGem(nx, y + 1);
    }
  for (int rerolls = 0; rerolls < MAX_REROLLS; rerolls++)
    if (!HasReadyLine()) return true;
  return false;
}

// The order matters: a slide that ends in this frame is resolved at once, and the sounds come
// after everything that can request them.
void Match3UpdateBoard() {
  UpdateSwapSlide();
  if (Match3Swapping == 1) ResolveSwap();
  // Lines are looked for only on a board at rest, since a gem still falling already fills its new
  // cell in the arrays.
  if (Match3Check == 1 && Match3Swapping == 0 && !Match3IsFalling() && Match3Goal > 0) ScanLines();
  UpdateCellTimers();
  TFlash_Match3::UpdateAll();
  PlayRequestedSounds();
  if (Match3HoverX >= 0 && Match3HoverY >= 0 && Match3Hooks.ClickHit && Match3Hooks.ClickHit())
    PlaySound("Piece_Click.ogg");
}

// New falls start on every fifth frame only, but pieces already falling move on each call.
void Match3Gravity() {
  if (Match3Frame % FALL_RHYTHM == 0) StartFalls();
  MoveFalling();
}

void Match3Refill() {
  // While something falls, spawners are tried on each call, so a column refills without waiting
  // for the rhythm.
  if (Match3Frame % FALL_RHYTHM != 0 && !Match3IsFalling()) return;
  for (const TGem_Match3& s : Match3SpawnList) {
    int x = s.x, y = s.y;
    if (!SpawnReady(x, y)) continue;
    PutGem(x, y);
    Match3Slide[x][y] = SLIDE_FALL;
    // The gem starts one cell higher and nearly transparent, and so seems to slide in from above.
    Match3OffsetY[x][y] = -MATCH3_CELL;
    Match3Alpha[x][y] = 0.2f;
    Match3Speed[x][y] = FALL_START_SPEED;
    Match3FallList.push_back(TGem_Match3::Create(x, y));
  }
}

// Takes the colour of the first gem found, from the left column and its bottom cell, and hits all
// gems of that colour. Frozen gems are spared. The cells are hit directly, so this adds no points
// or energy unless a special is set off.
void Match3ClearOneColour() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = LAST; y >= 0; y--) {
      if (Match3Kind[x][y] != CELL_GEM) continue;
      float colour = Match3Value[x][y];
      for (int hx = 0; hx < MATCH3_SIZE; hx++)
        for (int hy = 0; hy < MATCH3_SIZE; hy++)
          if (Match3Kind[hx][hy] == CELL_GEM && Match3Value[hx][hy] == colour)
            Match3HitCell(hx, hy);
      return;
    }
}

// The spawners are forgotten too, so nothing refills until Match3InitBoard has listed them again.
void Match3ClearLists() {
  Match3SwapList.clear();
  Match3FallList.clear();
  Match3SpawnList.clear();
  TFlash_Match3::List.clear();
}

std::shared_ptr<TFlash_Match3> TFlash_Match3::Create(int mx, int my) {
  auto beam = std::make_shared<TFlash_Match3>();
  beam->mx = mx;
  beam->my = my;
  beam->x = Match3BoardX + MATCH3_CELL * mx + MATCH3_CELL / 2;
  beam->y = 300;  // a fixed screen height, wherever the board is
  // Counting down from 45 to the strike at 3 takes 42 updates, and the beam stays 3 more after it.
  beam->Timer = BEAM_FRAMES;
  List.push_back(beam);
  return beam;
}

void TFlash_Match3::UpdateAll() {
  // Strikes may set off further lightnings, which append to the list while we walk it.
  for (auto it = List.begin(); it != List.end();) {
    auto beam = *it;
    beam->Update();
    // The next position is taken after the update, so a beam added by this strike is still reached
    // in the same walk.
    it = beam->Complete ? List.erase(it) : std::next(it);
  }
}

void TFlash_Match3::Update() {
  Timer -= 1;
  Frame += 0.2f;
  if (Frame >= 2.0f) Frame = 0;
  if (Timer == BEAM_STRIKE_AT) {
    Fire(Match3Hooks.BeamStrike, x, y);
    // The cells go one at a time, each as a line of its own, so holes are passed over and a
    // special in the column is set off as well.
    for (int row = 0; row < MATCH3_SIZE; row++)
      if (Match3Playable(mx, row)) Match3RemoveLine(mx, row, 1, DIR_RIGHT, 0);
  }
  if (Timer == 0) Complete = 1;
}
