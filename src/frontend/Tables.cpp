/*
 * Moves and fades the two kinds of panel. After Set and Show, Update brings the panel in, hands
 * over to UpdateTable while it is in place, and after Hide takes it out again. Once it is out,
 * each further Update sets Complete and calls ExitTable again, so ExitTable must bear being
 * repeated.
 */
#include "frontend/Tables.h"

#include "platform/Graphics.h"

namespace {

// Fades the dimming layer toward 0.5 while a table arrives.
void DimIn(float& alpha) {
  // Rounding may make the last step miss 0.5; a later call then sets it exactly, which the
  // equality test in Update needs. DimOut does the same at 0.
  alpha = alpha >= 0.5f ? 0.5f : alpha + 0.05f;
}
void DimOut(float& alpha) {
  alpha = alpha <= 0.0f ? 0.0f : alpha - 0.05f;
}

void DrawDimming(uint8_t blend, float alpha) {
  if (blend != 1) return;
  gfx::SetAlpha(alpha);
  gfx::SetColor(0, 0, 0);
  gfx::DrawRect(0, 0, 800, 600);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(1.0f);
}

}  // namespace

// ---- TTable_A ----

void TTable_A::Set(float a, float b, float c, uint8_t dim) {
  x = a;
  start_y = static_cast<int>(b);
  start_speed = c;
  blend = dim;
}

void TTable_A::Show() {
  state = 0;
  alpha = 0.0f;
  speed = start_speed;
  y = static_cast<float>(start_y);
}

void TTable_A::Hide() {
  state = 2;
  alpha = 0.5f;
  speed = 0.0f;
}

void TTable_A::Update() {
  switch (state) {
    case 0:
      // No resting place is stored: start_speed and the loss of 1.8 a frame alone decide how far
      // the panel falls, so changing either moves it.
      if (speed > 0.0f) {
        y += speed;
        speed -= 1.8f;
      } else {
        speed = 0.0f;
      }
      DimIn(alpha);
      if (speed == 0.0f && alpha == 0.5f) state = 1;
      break;
    case 1:
      UpdateTable();
      break;
    case 2:
      // start_y has to lie above the resting place; otherwise the panel jumps there at once
      // instead of sliding.
      if (y > start_y) {
        speed -= 2.5f;
        y += speed;
      } else {
        y = static_cast<float>(start_y);
      }
      DimOut(alpha);
      if (y == start_y && alpha == 0.0f) {
        Complete = 1;
        ExitTable();
      }
      break;
    default:
      break;
  }
}

void TTable_A::Draw() {
  gfx::SetBlend(gfx::ALPHABLEND);
  DrawDimming(blend, alpha);
  DrawTable();
}

// ---- TTable_B ----

void TTable_B::Set(float a, float b, float c, uint8_t dim) {
  start_x = static_cast<int>(a);
  y = b;
  start_speed = c;
  blend = dim;
}

void TTable_B::Show() {
  state = 0;
  alpha = 0.0f;
  speed = start_speed;
  x = static_cast<float>(start_x);
}

void TTable_B::Hide() {
  state = 2;
  alpha = 0.5f;
  speed = 0.0f;
}

void TTable_B::Update() {
  switch (state) {
    case 0:
      if (speed > 0.0f) {
        x += speed;
        speed -= 2.0f;
      } else {
        speed = 0.0f;
      }
      table_alpha = table_alpha >= 1.0f ? 1.0f : table_alpha + 0.04f;
      DimIn(alpha);
      if (speed == 0.0f && alpha == 0.5f && table_alpha == 1.0f) state = 1;
      break;
    case 1:
      UpdateTable();
      break;
    case 2:
      // The way out ends at the right edge of the 800-pixel screen, wherever the panel came from.
      if (x >= 800.0f) {
        x = 800.0f;
      } else {
        speed += 2.5f;
        x += speed;
      }
      DimOut(alpha);
      table_alpha = table_alpha <= 0.0f ? 0.0f : table_alpha - 0.05f;
      if (x == 800.0f && alpha == 0.0f && table_alpha == 0.0f) {
        Complete = 1;
        ExitTable();
      }
      break;
    default:
      break;
  }
}

void TTable_B::Draw() {
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetAlpha(alpha);
  if (blend == 1) {
    gfx::SetColor(0, 0, 0);
    gfx::DrawRect(0, 0, 800, 600);
    gfx::SetColor(255, 255, 255);
  }
  gfx::SetAlpha(table_alpha);
  DrawTable();
  gfx::SetAlpha(1.0f);
}
