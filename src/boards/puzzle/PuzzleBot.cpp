#include "boards/puzzle/PuzzleBot.h"

#include <algorithm>
#include <array>
#include <functional>

#include "app/FrameLoop.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeIsUp.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "data/Profile.h"
#include "platform/Input.h"

namespace {

using Counts = std::array<int, PUZZLE_PICTURES>;

constexpr int BUTTON_X = 770, BUTTON_Y = 581;
constexpr int DROP_X = 200, DROP_Y = 520;  // empty space: a carried piece put back falls from here
constexpr int BONUS_OLD = 850;             // frames after which a waiting bonus is used anyway

// Pieces every unfinished tile still needs, by picture (two for a thick gold tile).
Counts Demand() {
  Counts need{};
  for (const TileRef& t : TTile::TileList)
    if (t->image != 0) need[t->frame] += t->image == 3 ? 2 : 1;
  return need;
}

// Pieces on their way, by picture: on the conveyor, carried, or flying home.
Counts Supply() {
  Counts have{};
  for (const PieceRef& p : TPiece::PieceList)
    if (!p->bonus) have[static_cast<int>(p->frame)]++;
  if (PuzzleHeld >= 0) have[PuzzleHeld]++;
  for (const auto& fly : TBonus_MagicWant::List)
    if (!fly->Removed()) have[fly->tile->frame]++;
  return have;
}

// An open tile that takes this picture now and has started to show.
TileRef TileFor(int picture) {
  for (const TileRef& t : TTile::TileList)
    if (t->Takes() && t->frame == picture && t->timer == 0) return t;
  return nullptr;
}

bool BinReady() {
  return PuzzleBin && PuzzleBin->Timer == 0;
}

void DeliverClick(int x, int y) {
  input::OnMouseMove(x, y);
  input::OnMouseButton(1, true);
  input::OnMouseButton(1, false);
}

class Bot {
 public:
  using Click = std::function<void(int x, int y)>;
  explicit Bot(const PuzzleBotOptions& o, Click click = DeliverClick)
      : options(o), ClickAt(std::move(click)) {}

  // What the bot does with the mouse in this frame, before the board's steps run.
  void Act() {
    if (wait > 0) {
      wait--;
      return;
    }
    if (Decide()) wait = options.clickFrames;
  }

  // One click, when the board as it stands calls for one.
  bool Decide() { return PuzzleHeld >= 0 ? ActCarrying() : ActFree(); }

  PuzzleBotResult result;

 private:
  bool ActCarrying() {
    if (TileRef t = TileFor(PuzzleHeld)) {
      ClickAt(t->x, t->y);
      result.placed++;
      return true;
    }
    const Counts need = Demand(), have = Supply();
    if (have[PuzzleHeld] > need[PuzzleHeld] && BinReady()) {
      ClickAt(PuzzleBin->Bin->x + 42, PuzzleBin->Bin->y + 48);
      result.binned++;
      return true;
    }
    // Holding a piece no tile takes yet keeps it off the conveyor, unless a better one waits.
    for (const PieceRef& p : TPiece::PieceList)
      if (!p->bonus && TileFor(static_cast<int>(p->frame))) {
        ClickAt(DROP_X, DROP_Y);
        return true;
      }
    return false;
  }

  bool UseBonus() {
    for (const PieceRef& p : TPiece::PieceList) {
      if (!p->bonus || p->bonus_ice) continue;
      if (p->bonus == 3 && TPiece::PieceCount < 6 && p->bonus_timer < BONUS_OLD) continue;
      ClickAt(static_cast<int>(p->x), static_cast<int>(p->y));
      result.bonuses++;
      return true;
    }
    return false;
  }

  bool ActFree() {
    if (UseBonus()) return true;
    for (const PieceRef& p : TPiece::PieceList)
      if (!p->bonus && TileFor(static_cast<int>(p->frame))) {
        ClickAt(static_cast<int>(p->x), static_cast<int>(p->y));
        return true;
      }
    const Counts need = Demand(), have = Supply();
    if (BinReady())
      for (const PieceRef& p : TPiece::PieceList) {
        const int picture = static_cast<int>(p->frame);
        if (!p->bonus && p->Landed() && have[picture] > need[picture]) {
          ClickAt(static_cast<int>(p->x), static_cast<int>(p->y));
          return true;
        }
      }
    if (TPiece::PieceCount <= 1 && PuzzleSpawnTimer > options.clickFrames) {
      ClickAt(BUTTON_X, BUTTON_Y);
      result.presses++;
      return true;
    }
    return false;
  }

  PuzzleBotOptions options;
  Click ClickAt;
  int wait = 0;
};

}  // namespace

PuzzleBotResult PuzzlePlayLevel(const PuzzleBotOptions& options) {
  const uint8_t relax = RelaxMode;
  RelaxMode = options.relaxed ? 1 : 0;
  Bot bot(options);
  PuzzleBotResult& r = bot.result;
  while (r.frames < options.maxFrames && !LevelStatistic && !TimeIsUp) {
    bot.Act();
    UpdateMouse();
    PuzzleUpdateBoard();
    r.mostWaiting = std::max(r.mostWaiting, TPiece::PieceCount);
    r.frames++;
  }
  r.won = TTile::TileTotal < 1;
  r.lost = TimeIsUp != nullptr;
  r.tilesLeft = TTile::TileTotal;
  RelaxMode = relax;
  return r;
}

bool PuzzleBotClick(int& x, int& y) {
  bool click = false;
  Bot bot({}, [&](int cx, int cy) { x = cx, y = cy, click = true; });
  bot.Decide();
  return click;
}
