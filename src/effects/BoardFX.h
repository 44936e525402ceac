// Board effects: light-blended shines, rising score pop-ups, and the goal-glow sweeps
// that the grid boards specialise.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/FxList.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

class TBitmapFont;

// A sprite that fades in to maxAlpha and out again, optionally after a delay.
class TShineFX : public TFxMember {
 public:
  int x = 0, y = 0;
  gfx::ImageRef Image;
  float Alpha = 0;
  float maxAlpha = 0;
  float Speed = 0;
  uint8_t State = 0;  // 0 rising, 1 falling
  int Timer = 0;      // frames of delay before it starts

  static inline FxList<TShineFX> ShineList;

  static std::shared_ptr<TShineFX> Create(int x, int y, gfx::ImageRef image, float maxAlpha,
                                          float speed, int delay);
  static void UpdateAll();
  static void DrawAll();
  static void Clear();

  // Makes a shine of a subclass, set up by Init and appended to the list.
  template <class T>
  static std::shared_ptr<T> Spawn(int x, int y, gfx::ImageRef image, float maxAlpha, float speed,
                                  int delay) {
    auto shine = std::make_shared<T>();
    shine->Init(x, y, std::move(image), maxAlpha, speed, delay);
    ShineList.push_back(shine);
    return shine;
  }

  virtual void Init(int x, int y, gfx::ImageRef image, float maxAlpha, float speed, int delay);
  // Called in the frame the delay runs out (never for a shine without delay).
  virtual void OnStart();
  virtual void Update();
  virtual void Draw();
};

// A text such as "+35" that rises one pixel per frame and fades after a short stay.
class TScoreFX : public TFxMember {
 public:
  std::shared_ptr<TBitmapFont> Font;
  int x = 0, y = 0;
  float Alpha = 1;
  float Speed = 0;
  std::string Score;
  int Timer = 0;  // frames at full opacity

  static inline FxList<TScoreFX> ScoreList;

  static std::shared_ptr<TScoreFX> Create(std::shared_ptr<TBitmapFont> font, int x, int y,
                                          const std::string& text, float speed);
  static void UpdateAll();
  static void DrawAll();
  static void Clear();

  virtual void Update();
  virtual void Draw();
};

// A glow countdown: at 0 it fires and restarts from lo..hi frames, otherwise it counts down.
inline bool GlowCountdown(int& timer, int lo, int hi) {
  if (timer > 0) {
    timer--;
    return false;
  }
  timer = rnd::Rand(lo, hi);
  return true;
}

// One shine of a grid sweep; it vanishes silently if its cell no longer holds the target
// when its delay runs out.
template <class Board>
class TGridGlowFx : public TShineFX {
 public:
  int id = 0;
  int tx = 0, ty = 0;

  void OnStart() override {
    if (!Board::Possible(tx, ty, id)) Remove();
  }
};

// The two sweeps of a grid board, reminding the player of the targets left. A board
// specialises it by deriving with itself as Board and giving:
//   static constexpr int CELLS;                          cells per row and column
//   static constexpr int GLOW_TILE, GLOW_ICE;            its numbering of the two kinds
//   static int Possible(int x, int y, int kind);         1 while the cell holds the target
//   static void CellCentre(int x, int y, int& cx, int& cy);
//   static gfx::ImageRef GlowImage();
template <class Board>
class TGridGlow {
 public:
  using Fx = TGridGlowFx<Board>;

  static inline int Glow1Timer = 0;
  static inline int Glow2Timer = 0;

  static void Reset() {
    Glow2Timer = rnd::Rand(800, 1800);
    Glow1Timer = rnd::Rand(1500, 2500);
  }

  static void Update() {
    if (GlowCountdown(Glow1Timer, 1500, 2300)) Board::Glow1();
    if (GlowCountdown(Glow2Timer, 1000, 1700)) Board::Glow2();
  }

  // A diagonal wave over the floor targets from the top-left corner.
  static void Glow1() {
    for (int x = 0; x < Board::CELLS; x++)
      for (int y = 0; y < Board::CELLS; y++)
        if (Board::Possible(x, y, Board::GLOW_TILE))
          AddGlow(x, y, Board::GLOW_TILE, 0.04f, 8 * (x + y));
  }

  // The ice cells row by row, 4 frames apart.
  static void Glow2() {
    int delay = 0;
    for (int y = 0; y < Board::CELLS; y++)
      for (int x = 0; x < Board::CELLS; x++)
        if (Board::Possible(x, y, Board::GLOW_ICE)) {
          AddGlow(x, y, Board::GLOW_ICE, 0.08f, delay);
          delay += 4;
        }
  }

 private:
  static void AddGlow(int x, int y, int kind, float speed, int delay) {
    int cx = 0, cy = 0;
    Board::CellCentre(x, y, cx, cy);
    auto fx = TShineFX::Spawn<Fx>(cx, cy, Board::GlowImage(), 1.0f, speed, delay);
    fx->id = kind;
    fx->tx = x;
    fx->ty = y;
  }
};
