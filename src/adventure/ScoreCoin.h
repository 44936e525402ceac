// The score and the coins: program-wide counters shown in the HUD and on the map, and
// the coins that fly from the book to the counter.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "effects/MotionPath.h"

class Score {
 public:
  static inline int value = 0;
  static inline std::string text;  // value as shown: at least six digits
  static inline int temp = 0;      // value when the current level started

  static void Plus(int n);
  static void Set(int n);
  static void SetTemp();
  static void Update();
  static void Draw();
};

class Coin {
 public:
  static inline int coins = 0;
  static inline float shown = 0;  // what the counter displays
  static inline int framesLeft = 0;
  static inline float step = 0;  // change of shown per frame while the counter runs

  // Adds n coins; the counter runs up to the new total over that many frames (0: at once).
  static void Plus(int n, int frames);
  static void PlusNoAnim(int n);
  static void Set(int n);
  static int Get();
  static int IsAnim();
  static void AnimStop();
  static void Update();
  static void Draw();
};

// One coin flying along its curve to the counter.
class TCoinFX {
 public:
  int DelayCount = 0;  // frames before it starts
  std::shared_ptr<TBezier> Bezier;
  int UpdateCount = 0;  // flight frames so far

  static inline std::list<std::shared_ptr<TCoinFX>> CoinList;

  static void Create(int n);
  static void UpdateAll();
  static void DrawAll();
  static void Clear();

  void UpdateFrame();
  // False once the coin has landed.
  bool Update();
  void Draw();
};
