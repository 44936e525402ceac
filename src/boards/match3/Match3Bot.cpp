/*
 * Plays a match3 level without a screen and picks moves by trying them on the real board. Each
 * candidate is applied to the global arrays, scored against a snapshot and undone, so the rules
 * themselves decide what a move does. Play drives the board frame by frame, acting only after it
 * has stood still for a while, and prefers a charged hammer to a swap. Hooks feed score and charge
 * back to the bot, and are emptied during trials so that a trial earns nothing.
 */
#include "boards/match3/Match3Bot.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "boards/frame/BoardScreen.h"
#include "boards/match3/Match3Board.h"

namespace {

constexpr int N = MATCH3_SIZE;
constexpr int IDLE_LIMIT = 1000;
constexpr float TIME_PER_FRAME = 0.012f;
// Has to match the constant of the same name behind the real hammer bar, or the bot's strikes land
// at a different moment from the player's.
constexpr int HAMMER_FRAMES = 5;

// Everything a trial move may change, so it can be undone.
struct Snapshot {
  // The arrays need the element types and sizes of the board's own, since Take and Restore copy
  // them as raw bytes. A global that a trial starts to change must be added to both methods.
  int tile[N][N], kind[N][N], delay[N][N], slide[N][N];
  float value[N][N], alpha[N][N], offX[N][N], offY[N][N], speed[N][N];
  int goal, idle, selectX, selectY, targetX, targetY, swapping;
  uint8_t check, sounds[4];
  std::list<TGem_Match3> swaps, falls;
  // Copies the pointers, not the beams. Restoring drops the beams a trial started, but would not
  // undo a change inside one already running, so a trial must not update beams.
  std::list<std::shared_ptr<TFlash_Match3>> beams;

  void Take() {
    std::memcpy(tile, Match3Tile, sizeof tile);
    std::memcpy(kind, Match3Kind, sizeof kind);
    std::memcpy(delay, Match3Delay, sizeof delay);
    std::memcpy(slide, Match3Slide, sizeof slide);
    std::memcpy(value, Match3Value, sizeof value);
    std::memcpy(alpha, Match3Alpha, sizeof alpha);
    std::memcpy(offX, Match3OffsetX, sizeof offX);
    std::memcpy(offY, Match3OffsetY, sizeof offY);
    std::memcpy(speed, Match3Speed, sizeof speed);
    goal = Match3Goal, idle = Match3IdleTimer, check = Match3Check, swapping = Match3Swapping;
    selectX = Match3SelectX, selectY = Match3SelectY;
    targetX = Match3TargetX, targetY = Match3TargetY;
    sounds[0] = Match3SoundPiece, sounds[1] = Match3SoundIce;
    sounds[2] = Match3SoundBox, sounds[3] = Match3SoundTile;
    swaps = Match3SwapList, falls = Match3FallList, beams = TFlash_Match3::List;
  }

  void Restore() const {
    std::memcpy(Match3Tile, tile, sizeof tile);
    std::memcpy(Match3Kind, kind, sizeof kind);
    std::memcpy(Match3Delay, delay, sizeof delay);
    std::memcpy(Match3Slide, slide, sizeof slide);
    std::memcpy(Match3Value, value, sizeof value);
    std::memcpy(Match3Alpha, alpha, sizeof alpha);
    std::memcpy(Match3OffsetX, offX, sizeof offX);
    std::memcpy(Match3OffsetY, offY, sizeof offY);
    std::memcpy(Match3Speed, speed, sizeof speed);
    Match3Goal = goal, Match3IdleTimer = idle, Match3Check = check, Match3Swapping = swapping;
    Match3SelectX = selectX, Match3SelectY = selectY;
    Match3TargetX = targetX, Match3TargetY = targetY;
    Match3SoundPiece = sounds[0], Match3SoundIce = sounds[1];
    Match3SoundBox = sounds[2], Match3SoundTile = sounds[3];
    Match3SwapList = swaps, Match3FallList = falls, TFlash_Match3::List = beams;
  }
};

bool IsSpecial(int kind) {
  return kind >= CELL_BOMB;
}

// Hits a cell still needs: floors, ice and boxes.
int GoalAt(int x, int y) {
  // A floor of 1 or less needs nothing more. A floor of 3 under a box of value 2 needs 2 + 2 = 4
  // hits.
  int need = std::max(0, Match3Tile[x][y] - 1);
  if (Match3Kind[x][y] == CELL_ICE) need += 1;
  if (Match3Kind[x][y] == CELL_BOX) need += static_cast<int>(Match3Value[x][y]);
  return need;
}

// Goal a beam in column x will take when it strikes, roughly.
int BeamValue(int x) {
  // A cell counts once however many hits it needs, because a beam strikes it once. A floor under
  // an empty cell is left out.
  int value = 0;
  for (int y = 0; y < N; y++) {
    if (!Match3Playable(x, y)) continue;
    int kind = Match3Kind[x][y];
    if ((Match3Tile[x][y] > 1 && kind != CELL_EMPTY) || kind == CELL_ICE || kind == CELL_BOX)
      value++;
  }
  return value;
}

// How good the board change since `before` is: goal taken, specials made and set off,
// and gems cleared near what is still to be done.
double Judge(const Snapshot& before) {
  // Goal already taken weighs 100 a point. A beam strikes long after the trial is over, so its
  // expected goal is estimated instead, at 80 a cell.
  double score = 100.0 * (before.goal - Match3Goal);
  size_t oldBeams = before.beams.size();
  // Skipping the first oldBeams entries picks out the new beams, which relies on beams being added
  // at the back of the list.
  size_t i = 0;
  for (const auto& beam : TFlash_Match3::List)
    if (i++ >= oldBeams) score += 80.0 * BeamValue(beam->mx);
  std::vector<std::pair<int, int>> targets;
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++)
      if (GoalAt(x, y) > 0) targets.emplace_back(x, y);
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      if (Match3Kind[x][y] == before.kind[x][y]) continue;
      if (IsSpecial(Match3Kind[x][y])) score += 40;
      // Starts above the largest possible distance, 20 on an 11 by 11 board, so it also serves
      // when no targets are left. A changed cell in row 10, one step from a target, earns 8 / 2 +
      // 2 = 6.
      int nearest = 2 * N;
      for (auto [tx, ty] : targets)
        nearest = std::min(nearest, std::abs(tx - x) + std::abs(ty - y));
      score += 8.0 / (1 + nearest) + 0.2 * y;  // low moves stir more of the board
    }
  return score;
}

// The bar's charge and strike without its drawing or input. aimLeft counts down the frames the bot
// spends aiming.
struct Hammer {
  float Procent = 0;
  bool Active = false, Kick = false;
  float CursorFrame = 0;
  int aimLeft = 0, tileX = -1, tileY = -1;

  void AddEnergy() {
    if (Active || Procent >= 100) return;
    Procent += 1.8f;
    if (Procent >= 100) Procent = 100;
  }
};

class Bot {
 public:
  explicit Bot(const Match3BotOptions& o) : opt(o) {}

  static bool BestMove(int& ax, int& ay, int& bx, int& by);

  Match3BotResult Play() {
    // Starts from empty hooks, so nothing is shown or played. The two lambdas hold this bot's
    // address and must be replaced before it is destroyed.
    Match3Hooks = Match3Events{};
    Match3Hooks.AddEnergy = [this] { hammer.AddEnergy(); };
    Match3Hooks.AddScore = [this](int points) { result.score += points; };
    ResetLevel();
    // Assigns just the TBotRun base, so what Match3BotResult itself adds keeps the values gathered
    // during the run.
    static_cast<TBotRun&>(result) = RunBotFrames(
        opt, TIME_PER_FRAME, [this] { Frame(); },
        [this] { return completeTimer > COMPLETE_FRAMES; });
    result.goalLeft = Match3Goal;
    return result;
  }

 private:
  Match3BotOptions opt;
  Match3BotResult result;
  Hammer hammer;
  TBotNoMoves noMoves;
  int stillFrames = 0, completeTimer = 0;

  static void ResetLevel() {
    Match3ClearLists();
    Match3HoverX = Match3HoverY = Match3SelectX = Match3SelectY = -1;
    Match3TargetX = Match3TargetY = -1;
    Match3Swapping = Match3IdleTimer = Match3Reshuffle = Match3CompleteTimer = Match3Frame = 0;
    // Asks for a line scan on the first update, as the fill may leave lines on the board.
    Match3Check = 1;
    Match3InitBoard();
  }

  // One frame in the order of the screen's logic frame.
  void Frame() {
    if (Match3Goal != 0) Input();
    Match3UpdateBoard();
    Match3Gravity();
    Match3Refill();
    NoMoreMoves();
    UpdateHammer();
    if (Match3Goal == 0) completeTimer++;
    Match3Frame += 1;
  }

  // The colour is cleared only once the announcement is over. The search for a move runs when the
  // idle count reaches 1001, and then the count starts again whatever the result.
  void NoMoreMoves() {
    if (noMoves.TextGone(Match3Reshuffle)) Match3ClearOneColour();
    if (++Match3IdleTimer <= IDLE_LIMIT) return;
    Match3IdleTimer = 0;
    int x, y, dir;
    if (Match3FindMove(x, y, dir)) return;  // the hint arrow; nothing changes on the board
    noMoves.Announce(Match3Reshuffle, opt.noMovesTextFrames, result.reshuffles);
  }

  void UpdateHammer() {
    // When no target is found aimLeft stays at or below zero, so the strike is tried again on the
    // next frame.
    if (hammer.Active && --hammer.aimLeft <= 0) Strike();
    if (!hammer.Kick) return;
    hammer.CursorFrame += 0.2f;
    if (hammer.CursorFrame > HAMMER_FRAMES) {
      Match3RemoveLine(hammer.tileX, hammer.tileY, 1, DIR_RIGHT, 0);
      hammer.CursorFrame = 0;
      hammer.Kick = false;
      result.strikes++;
    }
  }

  void Strike() {
    if (!BestStrike(hammer.tileX, hammer.tileY)) return;  // nothing to strike: keep aiming
    hammer.Active = false;
    hammer.Kick = true;
  }

  // Swaps, falls, pending delays, running beams and an outstanding line check all count as
  // movement. Judging a move before they settle would score a board that is about to change.
  static bool Still() {
    if (Match3IsFalling() || Match3IsSliding() || Match3Swapping || Match3Check) return false;
    if (!TFlash_Match3::List.empty()) return false;
    for (int x = 0; x < N; x++)
      for (int y = 0; y < N; y++)
        if (Match3Playable(x, y) && Match3Delay[x][y] > 0) return false;
    return true;
  }

  void Input() {
    stillFrames = Still() ? stillFrames + 1 : 0;
    // The still frames must be consecutive: with thinkFrames at 10, a single moving frame after
    // nine still ones starts the count over. If no move is found below, the bot waits the same
    // time before looking again.
    if (stillFrames < opt.thinkFrames || hammer.Active || hammer.Kick) return;
    stillFrames = 0;
    if (hammer.Procent >= 100) {
      hammer.Active = true;
      hammer.Procent = 0;
      hammer.aimLeft = opt.aimFrames;
      return;
    }
    int ax = -1, ay = -1, bx = -1, by = -1;
    if (BestMove(ax, ay, bx, by)) {
      Match3StartSwap(ax, ay, bx, by);
      result.moves++;
    }
  }

  static bool Legal(int ax, int ay, int bx, int by) {
    if (!Match3CanSelect(ax, ay) || !Match3CanSelect(bx, by)) return false;
    if (IsSpecial(Match3Kind[ax][ay]) || IsSpecial(Match3Kind[bx][by])) return true;
    // Counts the neighbours without the cell itself, so 2 means a line of three. With matching
    // gems at x - 1 and x - 2 and none to the right, h = 2 + 0 and the swap is legal.
    auto lineAt = [](int x, int y) {
      uint8_t c = static_cast<uint8_t>(static_cast<int>(Match3Value[x][y]));
      int h = Match3CountLine(x - 1, y, c, DIR_LEFT) + Match3CountLine(x + 1, y, c, DIR_RIGHT);
      int v = Match3CountLine(x, y - 1, c, DIR_UP) + Match3CountLine(x, y + 1, c, DIR_DOWN);
      return h >= 2 || v >= 2;
    };
    // Swapping the values is enough, as both cells hold plain gems by now. They are swapped back
    // before returning, which leaves the board unchanged.
    std::swap(Match3Value[ax][ay], Match3Value[bx][by]);
    bool legal = lineAt(ax, ay) || lineAt(bx, by);
    std::swap(Match3Value[ax][ay], Match3Value[bx][by]);
    return legal;
  }

  // The resolution of a swap, done at once (the slide changes nothing else).
  static void Resolve(int ax, int ay, int bx, int by) {
    // Both cells change places first, so a special that began at b is set off from a. Two gems are
    // each checked for lines at their new cells. When both are specials, only the one now at a is
    // hit directly.
    std::swap(Match3Kind[ax][ay], Match3Kind[bx][by]);
    std::swap(Match3Value[ax][ay], Match3Value[bx][by]);
    if (Match3Kind[ax][ay] == CELL_GEM && Match3Kind[bx][by] == CELL_GEM) {
      Match3CheckSwap(ax, ay);
      Match3CheckSwap(bx, by);
    } else if (IsSpecial(Match3Kind[ax][ay])) {
      Match3HitCell(ax, ay);
    } else {
      Match3HitCell(bx, by);
    }
  }

  // Tries a change on the board and undoes it; returns how good it was.
  template <class Change>
  static double Try(Change change) {
    // The real hooks would add score and hammer charge for moves that are never made. Judge has to
    // run before Restore, because it reads the changed board.
    Match3Events hooks = Match3Hooks;
    Match3Hooks = Match3Events{};
    Snapshot s;
    s.Take();
    change();
    double score = Judge(s);
    s.Restore();
    Match3Hooks = hooks;
    return score;
  }

  static bool BestStrike(int& sx, int& sy);
};

// Each pair of neighbours is tried from both sides, which matters for two specials since Resolve
// treats a and b differently. Ties keep the first move found. Without a legal move it returns
// false and leaves the arguments as they were.
bool Bot::BestMove(int& ax, int& ay, int& bx, int& by) {
  static const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  double best = -std::numeric_limits<double>::infinity();
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++)
      for (const auto& d : step) {
        int nx = x + d[0], ny = y + d[1];
        if (!Match3OnBoard(nx, ny) || !Legal(x, y, nx, ny)) continue;
        double score = Try([&] { Resolve(x, y, nx, ny); });
        if (score > best) best = score, ax = x, ay = y, bx = nx, by = ny;
      }
  return best > -std::numeric_limits<double>::infinity();
}

bool Bot::BestStrike(int& sx, int& sy) {
  double best = -std::numeric_limits<double>::infinity();
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      // The same condition the player's hammer has: a playable cell that is not empty.
      if (!Match3Playable(x, y) || Match3Kind[x][y] == CELL_EMPTY) continue;
      double score = Try([&] { Match3RemoveLine(x, y, 1, DIR_RIGHT, 0); });
      if (score > best) best = score, sx = x, sy = y;
    }
  return best > -std::numeric_limits<double>::infinity();
}

}  // namespace

bool Match3BotMove(int& ax, int& ay, int& bx, int& by) {
  return Bot::BestMove(ax, ay, bx, by);
}

// Restores the caller's hooks, since those set by Play refer to a bot that is gone once its
// statement ends. The board globals are not restored and keep the state the level ended in.
Match3BotResult Match3PlayLevel(const Match3BotOptions& options) {
  Match3Events saved = Match3Hooks;
  Match3BotResult result = Bot(options).Play();
  Match3Hooks = saved;
  return result;
}
