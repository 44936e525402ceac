#include "boards/collapse/CollapseBot.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "boards/collapse/CollapseBoard.h"
#include "boards/frame/BoardScreen.h"

namespace {

constexpr int N = COLL_SIZE;
constexpr int IDLE_LIMIT = 300;
constexpr float TIME_PER_FRAME = 0.015f;
constexpr int SETTLE_FRAMES = 180;  // long enough for a rocket to cross the screen

// Everything a trial click may change, so it can be undone.
struct Snapshot {
  uint8_t tile[N][N], block[N][N], item[N][N], delay[N][N], mark[N][N];
  int gem[N][N];
  float offset[N][N], alpha[N][N], light[N][N];
  int goal, idle, groupSize, groupColour, hoverX, hoverY;
  float anim;
  std::list<std::shared_ptr<TRoket>> rokets;
  std::list<std::shared_ptr<TLight>> beams;

  void Take() {
    std::memcpy(tile, CollTile, sizeof tile);
    std::memcpy(block, CollBlock, sizeof block);
    std::memcpy(item, CollItem, sizeof item);
    std::memcpy(delay, CollDelay, sizeof delay);
    std::memcpy(mark, CollMark, sizeof mark);
    std::memcpy(gem, CollGem, sizeof gem);
    std::memcpy(offset, CollOffsetY, sizeof offset);
    std::memcpy(alpha, CollAlpha, sizeof alpha);
    std::memcpy(light, CollLight, sizeof light);
    goal = CollGoal, idle = CollIdleTimer, groupSize = CollGroupSize;
    groupColour = CollGroupColour, hoverX = CollHoverX, hoverY = CollHoverY;
    anim = CollAnimFrame;
    // Rockets and beams change as they fly: the trial runs on copies.
    rokets = TRoket::List, beams = TLight::List;
    for (auto& r : TRoket::List) r = std::make_shared<TRoket>(*r);
    for (auto& b : TLight::List) b = std::make_shared<TLight>(*b);
  }

  void Restore() const {
    std::memcpy(CollTile, tile, sizeof tile);
    std::memcpy(CollBlock, block, sizeof block);
    std::memcpy(CollItem, item, sizeof item);
    std::memcpy(CollDelay, delay, sizeof delay);
    std::memcpy(CollMark, mark, sizeof mark);
    std::memcpy(CollGem, gem, sizeof gem);
    std::memcpy(CollOffsetY, offset, sizeof offset);
    std::memcpy(CollAlpha, alpha, sizeof alpha);
    std::memcpy(CollLight, light, sizeof light);
    CollGoal = goal, CollIdleTimer = idle, CollGroupSize = groupSize;
    CollGroupColour = groupColour, CollHoverX = hoverX, CollHoverY = hoverY;
    CollAnimFrame = anim;
    TRoket::List = rokets, TLight::List = beams;
  }
};

// Hits a cell still needs: its floor and its obstacle.
int GoalAt(int x, int y) {
  int need = CollTile[x][y] >= 2 ? CollTile[x][y] - 1 : 0;
  const uint8_t block = CollBlock[x][y];
  if (block == BLOCK_ICE || block == BLOCK_BOARD_HIT) need += 1;
  if (block == BLOCK_BOARD) need += 2;
  return need;
}

// How close the group comes to the targets still to clear: 0 far away .. 1 touching.
double Nearness(const std::vector<std::pair<int, int>>& targets) {
  int nearest = 4 * N;
  for (int i = 0; i < COLL_QUEUE && CollQueueX[i] >= 0; i++)
    for (auto [tx, ty] : targets)
      nearest = std::min(nearest, std::abs(tx - CollQueueX[i]) + std::abs(ty - CollQueueY[i]));
  return 1.0 / (1 + nearest);
}

bool Passable(int x, int y) {
  return CollTile[x][y] != 0 && CollBlock[x][y] == BLOCK_NONE && CollItem[x][y] == ITEM_NONE;
}

// The gems as they will lie once everything has fallen; new gems are unknown (0).
void Settled(int gems[N][N]) {
  for (int x = 0; x < N; x++) {
    int y = N - 1;
    while (y >= 0) {
      if (!Passable(x, y)) {
        gems[x][y] = CollGem[x][y];
        y--;
        continue;
      }
      int land = y;  // the lowest free cell of this stretch of the column
      for (; y >= 0 && Passable(x, y); y--)
        if (CollGem[x][y] > 0) gems[x][land--] = CollGem[x][y];
      for (; land > y; land--) gems[x][land] = 0;
    }
  }
}

// Whether removing the group brings a new gem into (x, y): it takes that gem, or one under
// it in the same stretch of the column, so what lies above falls.
bool Stirs(const bool group[N][N], int x, int y) {
  if (!CollOnBoard(x, y)) return false;
  for (int below = y; below < N && Passable(x, below); below++)
    if (group[x][below]) return true;
  return false;
}

// How many of the targets still to clear get new gems beside them (or a new gem on them).
double Stir(const std::vector<std::pair<int, int>>& targets) {
  bool group[N][N] = {};
  for (int i = 0; i < COLL_QUEUE && CollQueueX[i] >= 0; i++)
    group[CollQueueX[i]][CollQueueY[i]] = true;
  double stir = 0;
  for (auto [tx, ty] : targets) {
    if (Passable(tx, ty) && Stirs(group, tx, ty + 1)) stir += 1;
    // Its neighbours, and further out the cells that could pair with them.
    for (int dx = -2; dx <= 2; dx++)
      for (int dy = -2; dy <= 2; dy++) {
        const int d = std::abs(dx) + std::abs(dy);
        if ((d == 1 || d == 2) && Stirs(group, tx + dx, ty + dy)) stir += d == 1 ? 1.0 : 0.25;
      }
  }
  return stir;
}

// Hits that the next click could take once the board has settled: targets whose gem has
// a partner, and obstacles beside a gem with one.
int ReadyHits() {
  int gems[N][N];
  Settled(gems);
  auto paired = [&](int x, int y) {
    const int c = gems[x][y];
    if (c <= 0 || !Passable(x, y)) return false;
    static const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : step) {
      const int nx = x + s[0], ny = y + s[1];
      if (CollOnBoard(nx, ny) && Passable(nx, ny) && gems[nx][ny] == c) return true;
    }
    return false;
  };
  int ready = 0;
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      if (CollTile[x][y] >= 2 && paired(x, y)) ready += 1;
      if (CollBlock[x][y] == BLOCK_NONE) continue;
      for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        if (CollOnBoard(nx, ny) && paired(nx, ny)) {
          ready += 1;
          break;
        }
    }
  return ready;
}

// A click on the group under the hover cell, with every flying rocket and beam run to
// its end; returns the goal it took.
int TryClick() {
  const int before = CollGoal;
  CollEvents hooks = std::move(CollHooks);
  CollHooks = CollEvents{};
  CollHooks.ClickHit = [] { return true; };
  CollClick();
  for (int f = 0; f < SETTLE_FRAMES && !(TRoket::List.empty() && TLight::List.empty()); f++)
    CollUpdateBonus();
  CollHooks = std::move(hooks);
  return before - CollGoal;
}

bool Choose(int& bestX, int& bestY) {
  std::vector<std::pair<int, int>> targets;
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++)
      if (GoalAt(x, y) > 0) targets.emplace_back(x, y);
  bool seen[N][N] = {};
  double best = -std::numeric_limits<double>::infinity();
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      if (seen[x][y] || CollGem[x][y] <= 0) continue;
      Snapshot s;
      s.Take();
      CollHoverX = x, CollHoverY = y;
      CollFindGroup();
      for (int i = 0; i < COLL_QUEUE && CollQueueX[i] >= 0; i++)
        seen[CollQueueX[i]][CollQueueY[i]] = true;
      double value = -std::numeric_limits<double>::infinity();
      if (CollGroupSize >= 2) {
        const double stir = Stir(targets), near = Nearness(targets);
        const int size = CollGroupSize;
        // Goal first; then what the fallen board offers next; then stirring the gems of
        // what is left, so new colours reach it.
        const int taken = TryClick();
        value =
            100.0 * taken + 30.0 * ReadyHits() + 20.0 * near + 8.0 * stir + 0.5 * size + 0.1 * y;
      }
      s.Restore();
      if (value > best) best = value, bestX = x, bestY = y;
    }
  return best > -std::numeric_limits<double>::infinity();
}

class Bot {
 public:
  explicit Bot(const CollBotOptions& o) : opt(o) {}

  CollBotResult Play() {
    CollHooks = CollEvents{};
    CollHooks.AddScore = [this](int points) { result.score += points; };
    CollHooks.ClickHit = [this] { return clickNow; };
    ResetLevel();
    static_cast<TBotRun&>(result) = RunBotFrames(
        opt, TIME_PER_FRAME, [this] { Frame(); },
        [this] { return completeTimer > COMPLETE_FRAMES; });
    result.goalLeft = CollGoal;
    return result;
  }

 private:
  CollBotOptions opt;
  CollBotResult result;
  TBotNoMoves noMoves;
  int stillFrames = 0, completeTimer = 0;
  bool clickNow = false;

  static void ResetLevel() {
    CollClearLists();
    CollInitBoard();
    CollHoverX = CollHoverY = -1;
    CollGroupSize = CollIdleTimer = CollReshuffle = CollCompleteTimer = 0;
    for (int x = 0; x < N; x++)
      for (int y = 0; y < N; y++) {
        CollOffsetY[x][y] = CollLight[x][y] = 0;
        CollAlpha[x][y] = 1;
        CollDelay[x][y] = CollMark[x][y] = 0;
      }
  }

  static bool Still() {
    if (!TRoket::List.empty() || !TLight::List.empty()) return false;
    for (int x = 0; x < N; x++)
      for (int y = 0; y < N; y++)
        if (CollTile[x][y] != 0 && (CollDelay[x][y] > 0 || CollOffsetY[x][y] > 0)) return false;
    return true;
  }

  // One frame in the order of the screen's logic frame.
  void Frame() {
    Aim();
    if (CollGoal > 0) CollFindGroup();
    CollClick();
    if (clickNow && CollGroupSize >= 2) result.clicks++;
    clickNow = false;
    CollGravity();
    CollRefill();
    if (CollGoal <= 0) completeTimer++;
    CollUpdateBonus();
    NoMoreMoves();
  }

  void Aim() {
    stillFrames = Still() ? stillFrames + 1 : 0;
    if (stillFrames < opt.thinkFrames || CollGoal <= 0 || CollReshuffle) return;
    stillFrames = 0;
    int x = -1, y = -1;
    if (!Choose(x, y)) return;
    CollHoverX = x, CollHoverY = y;
    clickNow = true;
  }

  void NoMoreMoves() {
    if (noMoves.TextGone(CollReshuffle)) CollClearOneColour();
    if (CollReshuffle == 1 || ++CollIdleTimer <= IDLE_LIMIT) return;
    CollIdleTimer = 0;
    if (CollNoMoves()) noMoves.Announce(CollReshuffle, opt.noMovesTextFrames, result.reshuffles);
  }
};

}  // namespace

bool CollBotChoice(int& x, int& y) {
  return Choose(x, y);
}

CollBotResult CollPlayLevel(const CollBotOptions& options) {
  CollEvents saved = CollHooks;
  CollBotResult result = Bot(options).Play();
  CollHooks = saved;
  return result;
}
