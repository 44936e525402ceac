// Modal panels that slide in, stay while used, and slide out.
#pragma once
#include <cstdint>

#include "frontend/Widgets.h"

// Falls from above, decelerating; leaves upward, accelerating.
class TTable_A {
 public:
  float x = 0.0f, y = 0.0f;
  int start_y = 0;
  float start_speed = 0.0f;
  uint8_t state = 0;  // 0 sliding in, 1 in place, 2 sliding out
  uint8_t blend = 0;
  float alpha = 0.0f;
  float speed = 0.0f;
  uint8_t Complete = 0;
  TFocus Focus;  // over the table's buttons; each table runs it first in its UpdateTable

  virtual ~TTable_A() = default;
  virtual void Set(float a, float b, float c, uint8_t dim);
  virtual void Update();
  virtual void Draw();
  virtual void Hide();
  virtual void Show();
  virtual void UpdateTable() {}
  virtual void DrawTable() {}
  virtual void ExitTable() {}
};

// Comes in from the left, decelerating; leaves to the right; its contents fade with it.
class TTable_B {
 public:
  float x = 0.0f, y = 0.0f;
  int start_x = 0;
  float start_speed = 0.0f;
  float table_alpha = 0.0f;
  uint8_t state = 0;
  uint8_t blend = 0;
  float alpha = 0.0f;
  float speed = 0.0f;
  uint8_t Complete = 0;
  TFocus Focus;

  virtual ~TTable_B() = default;
  virtual void Set(float a, float b, float c, uint8_t dim);
  virtual void Update();
  virtual void Draw();
  virtual void Hide();
  virtual void Show();
  virtual void UpdateTable() {}
  virtual void DrawTable() {}
  virtual void ExitTable() {}
};
