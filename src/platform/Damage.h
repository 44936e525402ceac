// Platform-internal: which parts of the screen a frame has to draw anew. The screen is cut into
// tiles; a tile is drawn again only when the draws landing on it differ from the last frame's.
// Works in the pixels of the render target, so a larger target (finer art) gets finer tiles.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace gfx::internal {

class DamageTracker {
 public:
  static constexpr int TILE = 32;

  // A target of w x h pixels whose picture is unknown: the next frame is drawn whole.
  void Reset(int w, int h);
  // The target lost its picture (uncovered, resized, made anew): the next frame is drawn whole.
  void LosePicture() { whole = true; }
  // Off: every frame is drawn whole.
  void Enable(bool on) { enabled = on; }

  // One draw of the frame, in drawing order: `key` tells it apart from any other draw,
  // `bounds` holds every pixel it may touch, `covers` (rectangles that do not overlap) the
  // pixels it paints over whatever lay below. A tile it covers whole looks the same whatever
  // was drawn there before it. A draw that is not `clipSafe` gives other pixels when clipped,
  // so wherever it is drawn again it is drawn whole.
  void Add(uint64_t key, const SDL_Rect& bounds, std::span<const SDL_Rect> covers, bool clipSafe);
  void Add(uint64_t key, const SDL_Rect& bounds, const SDL_Rect& covers, bool clipSafe) {
    Add(key, bounds, std::span(&covers, SDL_RectEmpty(&covers) ? 0 : 1), clipSafe);
  }
  // Pixels that differ from the last frame whatever the draws say (a picture drawn anew).
  void Damage(const SDL_Rect& area);
  bool Empty() const { return draws == 0; }

  // The rectangles to draw anew, as few as the tiles allow; the frame becomes the last one.
  // A tile no draw covered is drawn anew each time: what lies below it is last frame's.
  std::vector<SDL_Rect> Settle();

 private:
  template <typename Visit>
  void ForTiles(const SDL_Rect& area, Visit visit);
  bool AnyDamaged(const SDL_Rect& area);
  std::vector<SDL_Rect> Rectangles() const;

  int w = 0, h = 0, cols = 0, rows = 0;
  bool enabled = true, whole = true;
  int draws = 0;
  std::vector<uint64_t> last, now;
  std::vector<uint8_t> covered, damaged;
  std::vector<int> coverArea;         // of each tile, by the draw being added
  std::vector<size_t> coverTiles;     // the tiles whose coverArea is not 0
  std::vector<SDL_Rect> unclippable;  // the bounds of this frame's draws that are not clip-safe
};

// A 64-bit hash built from a draw's parameters, one value after another.
class DrawKey {
 public:
  template <typename T>
  DrawKey& Add(T value) {
    static_assert(std::is_arithmetic_v<T>);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    hash = (hash ^ bits) * 0x100000001b3ULL;
    hash ^= hash >> 29;
    return *this;
  }
  DrawKey& Add(const SDL_Rect& r) { return Add(r.x).Add(r.y).Add(r.w).Add(r.h); }
  uint64_t Value() const { return hash; }

 private:
  uint64_t hash = 0xcbf29ce484222325ULL;
};

}  // namespace gfx::internal
