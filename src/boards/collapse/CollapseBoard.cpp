/*
 * Turns a click on a group of equal gems into removals, chain reactions and refills. CollFindGroup
 * flood-fills from the hovered cell into the queue and the marks, and CollClick reads both, so the
 * search has to run first. Clicks, blasts and rockets take gems and obstacles away through
 * CollRemoveGem and CollHitBlock, which also count CollGoal down; bombs act at once, while rockets
 * and beams wait in lists for CollUpdateBonus. A cell emptied that way stays closed until
 * CollGravity has counted its CollDelay down, and only then can a gem fall or be spawned into it.
 */
#include "boards/collapse/CollapseBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace {

constexpr int N = COLL_SIZE;
constexpr float FALL_STEP = 6.5f;      // pixels a falling gem moves per frame
constexpr float FADE_IN_STEP = 0.04f;  // opacity a new gem gains per frame
constexpr float SPAWN_ALPHA = 0.2f;
constexpr float LIGHT_STEP = 0.15f;
constexpr int BLOCK_POINTS = 35;
constexpr int FLOOR_POINTS = 10;
constexpr int ROKET_SPEED = 5;
constexpr int ROKET_GONE_RIGHT = 823;
constexpr int ROKET_GONE_LEFT = -23;
constexpr uint8_t BEAM_FRAMES = 45;
constexpr uint8_t BEAM_STRIKE_AT = 3;
constexpr float ANIM_STEP = 0.35f;
constexpr float ANIM_FRAMES = 31;

// Calling an empty std::function throws, so the test is what lets the rules run with no screen
// attached.
template <class Hook, class... Args>
void Fire(const Hook& hook, Args... args) {
  if (hook) hook(args...);
}

void Play(const char* sound) {
  Fire(CollHooks.PlaySound, std::string(sound));
}

void AddScore(int points) {
  Fire(CollHooks.AddScore, points);
}

bool HasFloor(int x, int y) {
  return CollTile[x][y] != 0;
}

// A new gem sliding in from one cell above, faded.
void Spawn(int x, int y) {
  CollGem[x][y] = CollRandomColour();
  CollAlpha[x][y] = SPAWN_ALPHA;
  CollOffsetY[x][y] = COLL_CELL;
}

// Nothing falls through an obstacle, an item or a hole: new gems appear under them.
bool Shelter(int x, int y) {
  return CollBlock[x][y] != BLOCK_NONE || CollItem[x][y] != ITEM_NONE || !HasFloor(x, y);
}

// What the click tells about one side neighbour of a group cell: counts the obstacle,
// hits it and sets off an item there.
void TouchNeighbour(int x, int y, int& ice, int& boards) {
  if (!CollOnBoard(x, y)) return;
  const uint8_t block = CollBlock[x][y];
  if (block == BLOCK_ICE) ice += 1;
  if (block >= BLOCK_BOARD_HIT) boards += 1;
  if (block != BLOCK_NONE) CollHitBlock(x, y, 0);
  if (CollItem[x][y] != ITEM_NONE) CollActivateItem(x, y);
}

// What a blast does to one cell: sets off its item, removes its gem and hits its obstacle,
// all with score.
void Strike(int x, int y) {
  if (!CollOnBoard(x, y)) return;
  if (CollItem[x][y] != ITEM_NONE) CollActivateItem(x, y);
  CollRemoveGem(x, y, 1);
  CollHitBlock(x, y, 1);
}

// Scores the whole group as one sum: 4 gems beside one ice, 2 of them on target floors, give 4 +
// 35 + 20 = 59. An obstacle is touched once per group cell beside it, so a fresh board next to two
// of them takes both hits in one click and counts 70.
void RemoveGroup() {
  int ice = 0, boards = 0, floors = 0;
  for (int i = 0; i < COLL_QUEUE && CollQueueX[i] >= 0; i++) {
    const int x = CollQueueX[i], y = CollQueueY[i];
    if (CollTile[x][y] > 1) floors += 1;
    // A bomb set off by an earlier cell of the queue may have taken this gem already. Score 0,
    // because the sum below pays for it.
    if (CollGem[x][y] > 0) CollRemoveGem(x, y, 0);
    TouchNeighbour(x - 1, y, ice, boards);
    TouchNeighbour(x + 1, y, ice, boards);
    TouchNeighbour(x, y - 1, ice, boards);
    TouchNeighbour(x, y + 1, ice, boards);
  }
  const int points =
      CollGroupSize + BLOCK_POINTS * ice + BLOCK_POINTS * boards + FLOOR_POINTS * floors;
  Fire(CollHooks.ScorePopup, points);
  Play("Piece2.ogg");
  if (ice > 0) Play("Ice.ogg");
  if (boards > 0) Play("Board.ogg");
  CollIdleTimer = 0;
  AddScore(points);
}

template <class T>
void UpdateList(std::list<std::shared_ptr<T>>& list) {
  // Blasts may add members while the list is walked; they run in this same walk.
  for (auto it = list.begin(); it != list.end();) {
    const std::shared_ptr<T> member = *it;
    member->Update();
    // The next position is read after Update, so members that even the last one appended are still
    // reached.
    it = member->Complete ? list.erase(it) : std::next(it);
  }
}

}  // namespace

bool CollOnBoard(int x, int y) {
  return x >= 0 && x < N && y >= 0 && y < N;
}

int CollCellCentreX(int x) {
  return CollBoardX + COLL_CELL * x + COLL_CELL / 2;
}

int CollCellCentreY(int y) {
  return CollBoardY + COLL_CELL * y + COLL_CELL / 2;
}

// Holes are refused as well, through the -1 that CollInitBoard stores in CollGem.
bool CollOpen(int x, int y) {
  return CollGem[x][y] == 0 && CollBlock[x][y] == BLOCK_NONE && CollItem[x][y] == ITEM_NONE &&
         CollDelay[x][y] == 0;
}

uint8_t CollRandomColour() {
  if (CollColours.empty()) return 1;
  return CollColours[rnd::Rand(0, static_cast<int>(CollColours.size()) - 1)];
}

void CollInitBoard() {
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      CollGem[x][y] = HasFloor(x, y) ? 0 : -1;
      if (CollGem[x][y] == 0 && CollBlock[x][y] == BLOCK_NONE && CollItem[x][y] == ITEM_NONE)
        CollGem[x][y] = CollRandomColour();
    }
}

// Breadth-first search: the loop walks the queue while CollGrowGroup appends to it, and stops at
// the first -1. Hovering off the board, over a hole or over an empty cell leaves a group of size 0
// with no marks.
void CollFindGroup() {
  std::fill(&CollMark[0][0], &CollMark[0][0] + N * N, 0);
  std::fill(std::begin(CollQueueX), std::end(CollQueueX), -1);
  std::fill(std::begin(CollQueueY), std::end(CollQueueY), -1);
  CollGroupSize = 0;
  const int hx = CollHoverX, hy = CollHoverY;
  if (!CollOnBoard(hx, hy) || CollGem[hx][hy] <= 0) return;
  CollQueueX[0] = hx;
  CollQueueY[0] = hy;
  CollGroupColour = CollGem[hx][hy];
  CollMark[hx][hy] = 1;
  CollGroupSize = 1;
  for (int i = 0; i < COLL_QUEUE && CollQueueX[i] >= 0; i++)
    CollGrowGroup(CollQueueX[i], CollQueueY[i], CollGroupColour);
}

void CollGrowGroup(int x, int y, int colour) {
  static const int step[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right
  for (const auto& s : step) {
    const int nx = x + s[0], ny = y + s[1];
    if (!CollOnBoard(nx, ny) || CollGem[nx][ny] != colour || CollMark[nx][ny]) continue;
    // Marked when queued, not when visited, so a cell enters the queue once and the group never
    // exceeds 144 entries.
    CollMark[nx][ny] = 1;
    CollQueueX[CollGroupSize] = nx;
    CollQueueY[CollGroupSize] = ny;
    CollGroupSize += 1;
  }
}

void CollClick() {
  // ClickHit is asked last, so it is not called when the goal is reached or no gem is hovered.
  const bool clicked =
      CollGoal > 0 && CollGroupSize >= 1 && CollHooks.ClickHit && CollHooks.ClickHit();
  if (clicked && CollGroupSize >= 2)
    RemoveGroup();
  else if (clicked)
    Play("Wrong.ogg");
  // Size and marks still describe the group just removed, so its cells keep brightening until the
  // next search. From dark, full light takes 7 calls.
  const bool lit = CollGroupSize >= 2;
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      float& light = CollLight[x][y];
      if (CollMark[x][y] && lit)
        light = std::min(1.0f, light + LIGHT_STEP);
      else
        light = std::max(0.0f, light - LIGHT_STEP);
    }
}

// The cell must be on the board; callers check that. A cell without a gem returns at once, so a
// blast does not wear down the floor under an empty cell. A target floor loses one level per gem,
// 3 to 2 to 1, and each level is one step of CollGoal.
void CollRemoveGem(int x, int y, int score) {
  const int colour = CollGem[x][y];
  if (colour <= 0) return;
  Fire(CollHooks.GemBurst, x, y, colour);
  CollDelay[x][y] = COLL_CLOSED;
  CollGem[x][y] = 0;
  int points = 1;
  const uint8_t floor = CollTile[x][y];
  if (floor == 2 || floor == 3) {
    Fire(CollHooks.TileHit, x, y, static_cast<int>(floor));
    CollGoal -= 1;
    CollTile[x][y] = floor - 1;
    points = 11;
  }
  if (score == 1) AddScore(points);
}

// Each hit lowers CollGoal by one, so a board costs two and ice one. A board goes 12, 11, then 10,
// which is turned into BLOCK_NONE; ice goes from 1 straight to 0. The cell is closed only once the
// obstacle is gone.
void CollHitBlock(int x, int y, int score) {
  uint8_t& block = CollBlock[x][y];
  if (block == BLOCK_NONE) return;
  if (score == 1) AddScore(BLOCK_POINTS);
  Fire(CollHooks.BlockHit, x, y, static_cast<int>(block));
  block -= 1;
  CollGoal -= 1;
  if (block == BLOCK_BOARD_HIT - 1) block = BLOCK_NONE;
  if (block == BLOCK_NONE) CollDelay[x][y] = COLL_CLOSED;
}

void CollActivateItem(uint8_t x, uint8_t y) {
  switch (CollItem[x][y]) {
    case ITEM_ROKET_LEFT:
    case ITEM_ROKET_RIGHT:
      TRoket::Create(x, y, CollItem[x][y] == ITEM_ROKET_RIGHT ? 1 : 0);
      Play("Roket.ogg");
      break;
    case ITEM_BOMB:
      CollBomb(x, y);
      Play("Bomb.ogg");
      break;
    case ITEM_LIGHTNING:
      TLight::Create(x, y);
      Play("Lightning.ogg");
      break;
    // Without an item the cell must not be closed, so the shared ending is skipped.
    default:
      return;
  }
  CollItem[x][y] = ITEM_NONE;
  CollDelay[x][y] = COLL_CLOSED;
}

void CollBomb(uint8_t x, uint8_t y) {
  Fire(CollHooks.Blast, static_cast<int>(x), static_cast<int>(y));
  CollItem[x][y] = ITEM_NONE;  // before the blast, so a chain never comes back to it
  CollDelay[x][y] = COLL_CLOSED;
  uint8_t& floor = CollTile[x][y];
  if (floor == 2 || floor == 3) {
    floor -= 1;
    CollGoal -= 1;
  }
  // The arithmetic is done in int, so a bomb in column 0 gives -1 here, which Strike rejects.
  for (int bx = x - 1; bx <= x + 1; bx++)
    for (int by = y - 1; by <= y + 1; by++) Strike(bx, by);
}

// Moves gems between cells first, then advances the slide. A moved gem gets 46 added to its
// offset, so it is drawn where it was and the same downward pass cannot move it again. After 7
// calls the offset is 46 - 45.5 = 0.5, under FALL_STEP, and the gem may enter the next cell
// without stopping.
void CollGravity() {
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N - 1; y++) {
      if (CollGem[x][y] <= 0 || !CollOpen(x, y + 1)) continue;
      if (std::fabs(CollOffsetY[x][y]) >= FALL_STEP) continue;
      CollGem[x][y + 1] = CollGem[x][y];
      CollOffsetY[x][y + 1] = CollOffsetY[x][y] + COLL_CELL;
      CollAlpha[x][y + 1] = CollAlpha[x][y];
      CollGem[x][y] = 0;
      CollOffsetY[x][y] = 0;
    }
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      if (!HasFloor(x, y)) continue;
      // A gem lands exactly on its cell, never below it.
      if (CollOffsetY[x][y] > 0) CollOffsetY[x][y] = std::max(0.0f, CollOffsetY[x][y] - FALL_STEP);
      CollAlpha[x][y] = std::min(1.0f, CollAlpha[x][y] + FADE_IN_STEP);
      if (CollDelay[x][y] > 0) CollDelay[x][y] -= 1;
    }
}

void CollRefill() {
  for (int x = 0; x < N; x++)
    if (HasFloor(x, 0) && CollOpen(x, 0)) Spawn(x, 0);
  // Gravity cannot feed a cell under a shelter, so it makes its own gems. Once the obstacle or
  // item above is gone, gems arrive from above again.
  for (int x = 0; x < N; x++)
    for (int y = 1; y < N; y++)
      if (Shelter(x, y - 1) && HasFloor(x, y) && CollOpen(x, y)) Spawn(x, y);
}

// Rockets run before beams: a beam set off by a rocket starts in this call, a rocket set off by a
// beam in the next. The animation counter wraps after 89 calls.
void CollUpdateBonus() {
  TRoket::UpdateAll();
  TLight::UpdateAll();
  CollAnimFrame += ANIM_STEP;
  if (CollAnimFrame >= ANIM_FRAMES) CollAnimFrame = 0;
}

// Looking right and down is enough, since each pair is then seen from its left or upper gem. A
// board without gems also returns 1.
int CollNoMoves() {
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      const int c = CollGem[x][y];
      if (c <= 0) continue;
      if ((x + 1 < N && CollGem[x + 1][y] == c) || (y + 1 < N && CollGem[x][y + 1] == c)) return 0;
    }
  return 1;
}

void CollClearOneColour() {
  for (int x = 0; x < N; x++)
    for (int y = N - 1; y >= 0; y--) {
      const int colour = CollGem[x][y];
      if (colour <= 0) continue;
      // No CollDelay is set, so these cells can be filled again at once.
      for (int cx = 0; cx < N; cx++)
        for (int cy = 0; cy < N; cy++)
          if (CollGem[cx][cy] == colour) CollGem[cx][cy] = 0;
      return;
    }
}

// Must not be called from a member's Update or a hook it fires, because UpdateList still holds an
// iterator into the list.
void CollClearLists() {
  TRoket::List.clear();
  TLight::List.clear();
}

// ---- rockets ----

std::shared_ptr<TRoket> TRoket::Create(int x, int y, uint8_t dir) {
  auto roket = std::make_shared<TRoket>();
  roket->x = CollCellCentreX(x);
  roket->y = CollCellCentreY(y);
  roket->dir = dir;
  List.push_back(roket);
  return roket;
}

void TRoket::UpdateAll() {
  UpdateList(List);
}

// Acts once per column, when the centre enters it; at 5 pixels a call no 46-pixel column is
// skipped. Outside the board it hits nothing but flies on until it passes an exit limit.
void TRoket::Update() {
  const bool inside = x > CollBoardX && x < CollBoardX + COLL_PIXELS && y > CollBoardY &&
                      y < CollBoardY + COLL_PIXELS;
  if (inside) {
    const int column = (x - CollBoardX) / COLL_CELL, row = (y - CollBoardY) / COLL_CELL;
    if (column != last) {
      CollRemoveGem(column, row, 1);
      CollHitBlock(column, row, 1);
      // Items go off while the rocket is still one column away. Its own item was cleared when it
      // was launched, so it does not set itself off.
      for (int side : {column - 1, column + 1})
        if (CollOnBoard(side, row) && CollItem[side][row] != ITEM_NONE) CollActivateItem(side, row);
      last = column;
    }
  }
  if (x > ROKET_GONE_RIGHT || x < ROKET_GONE_LEFT) {
    Complete = 1;
    return;
  }
  x += dir == 0 ? -ROKET_SPEED : ROKET_SPEED;
  Fire(CollHooks.RoketTrail, dir == 0 ? x + 20 : x - 20, y - 5);
}

// ---- lightning beams ----

std::shared_ptr<TLight> TLight::Create(uint8_t mx, uint8_t my) {
  auto beam = std::make_shared<TLight>();
  beam->mx = mx;
  beam->my = my;
  beam->x = CollCellCentreX(mx);
  beam->y = CollBoardY + 256;
  beam->Timer = BEAM_FRAMES;
  List.push_back(beam);
  return beam;
}

void TLight::UpdateAll() {
  UpdateList(List);
}

// The column is struck as it stands when Timer reaches 3, including gems that fell in since the
// item went off. The last updates only let the beam finish.
void TLight::Update() {
  Timer -= 1;
  Frame += 0.2f;
  if (Frame >= 2.0f) Frame = 0;
  if (Timer == BEAM_STRIKE_AT) {
    CollItem[mx][my] = ITEM_NONE;
    Fire(CollHooks.BeamStrike, x, y);
    for (int row = 0; row < N; row++) Strike(mx, row);
  }
  if (Timer == 0) Complete = 1;
}
