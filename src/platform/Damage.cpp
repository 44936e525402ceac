#include "platform/Damage.h"

#include <algorithm>

namespace gfx::internal {

namespace {

constexpr uint64_t NO_DRAW = 0x9e3779b97f4a7c15ULL;  // a tile's key before any draw lands on it

}  // namespace

void DamageTracker::Reset(int width, int height) {
  w = width, h = height;
  cols = (w + TILE - 1) / TILE, rows = (h + TILE - 1) / TILE;
  last.assign(size_t(cols) * rows, NO_DRAW);
  now.assign(last.size(), NO_DRAW);
  covered.assign(last.size(), 0);
  coverArea.assign(last.size(), 0);
  damaged.assign(last.size(), 0);
  unclippable.clear();
  draws = 0;
  whole = true;
}

template <typename Visit>
void DamageTracker::ForTiles(const SDL_Rect& area, Visit visit) {
  const SDL_Rect target{0, 0, w, h};
  SDL_Rect in;
  if (!SDL_IntersectRect(&area, &target, &in)) return;
  const int c1 = (in.x + in.w - 1) / TILE, r1 = (in.y + in.h - 1) / TILE;
  for (int r = in.y / TILE; r <= r1; ++r)
    for (int c = in.x / TILE; c <= c1; ++c) {
      const SDL_Rect tile{c * TILE, r * TILE, std::min(TILE, w - c * TILE),
                          std::min(TILE, h - r * TILE)};
      visit(size_t(r) * cols + c, tile);
    }
}

void DamageTracker::Add(uint64_t key, const SDL_Rect& bounds, std::span<const SDL_Rect> covers,
                        bool clipSafe) {
  ++draws;
  if (!enabled) return;
  // The covering rectangles do not overlap: a tile is covered whole when their parts in it
  // add up to it.
  for (const SDL_Rect& c : covers)
    ForTiles(c, [&](size_t t, const SDL_Rect& tile) {
      SDL_Rect in;
      SDL_IntersectRect(&c, &tile, &in);
      if (coverArea[t] == 0) coverTiles.push_back(t);
      coverArea[t] += in.w * in.h;
    });
  ForTiles(bounds, [&](size_t t, const SDL_Rect& tile) {
    if (coverArea[t] == tile.w * tile.h) {
      covered[t] = 1;
      now[t] = NO_DRAW;  // what lay below no longer shows
    }
    now[t] = (now[t] ^ key) * 0x100000001b3ULL + 1;
  });
  for (size_t t : coverTiles) coverArea[t] = 0;
  coverTiles.clear();
  if (!clipSafe) unclippable.push_back(bounds);
}

void DamageTracker::Damage(const SDL_Rect& area) {
  ForTiles(area, [&](size_t t, const SDL_Rect&) { damaged[t] = 1; });
}

bool DamageTracker::AnyDamaged(const SDL_Rect& area) {
  bool any = false;
  ForTiles(area, [&](size_t t, const SDL_Rect&) { any = any || damaged[t]; });
  return any;
}

std::vector<SDL_Rect> DamageTracker::Settle() {
  if (!enabled || whole) {
    std::fill(damaged.begin(), damaged.end(), 1);
  } else {
    for (size_t t = 0; t < now.size(); ++t)
      damaged[t] = damaged[t] || now[t] != last[t] || !covered[t];
    // A draw that cannot be clipped is drawn whole wherever it is drawn, so every tile it
    // touches is drawn anew with it; that may bring in others.
    for (bool grew = true; grew;) {
      grew = false;
      for (const SDL_Rect& b : unclippable) {
        bool all = true;
        ForTiles(b, [&](size_t t, const SDL_Rect&) { all = all && damaged[t]; });
        if (all || !AnyDamaged(b)) continue;
        Damage(b);
        grew = true;
      }
    }
  }
  std::vector<SDL_Rect> rects = Rectangles();
  last.swap(now);
  std::fill(now.begin(), now.end(), NO_DRAW);
  std::fill(covered.begin(), covered.end(), 0);
  std::fill(damaged.begin(), damaged.end(), 0);
  unclippable.clear();
  draws = 0;
  whole = false;
  return rects;
}

// Runs of damaged tiles along each row, each joined with a run of the same columns just above.
std::vector<SDL_Rect> DamageTracker::Rectangles() const {
  std::vector<SDL_Rect> done, above, open;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols;) {
      if (!damaged[size_t(r) * cols + c]) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < cols && damaged[size_t(r) * cols + c]) ++c;
      SDL_Rect run{first * TILE, r * TILE, std::min(c * TILE, w) - first * TILE,
                   std::min(TILE, h - r * TILE)};
      const auto joined = std::find_if(above.begin(), above.end(),
                                       [&](auto& a) { return a.x == run.x && a.w == run.w; });
      if (joined != above.end()) {
        run.y = joined->y, run.h += joined->h;
        above.erase(joined);
      }
      open.push_back(run);
    }
    done.insert(done.end(), above.begin(), above.end());
    above.swap(open);
    open.clear();
  }
  done.insert(done.end(), above.begin(), above.end());
  return done;
}

}  // namespace gfx::internal
