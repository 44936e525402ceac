/*
 * Runs two shared lists of board effects, shines and score pop-ups. Creating an effect appends it
 * to its list, UpdateAll advances the fades, DrawAll draws them, and an effect calls Remove on
 * itself when its fade ends.
 */
#include "effects/BoardFX.h"

#include "data/BitmapFont.h"

std::shared_ptr<TShineFX> TShineFX::Create(int x, int y, gfx::ImageRef image, float maxAlpha,
                                           float speed, int delay) {
  return Spawn<TShineFX>(x, y, std::move(image), maxAlpha, speed, delay);
}

void TShineFX::UpdateAll() {
  UpdateFxList(ShineList);
}

void TShineFX::DrawAll() {
  gfx::SetBlend(gfx::LIGHTBLEND);
  DrawFxList(ShineList);
  // Puts back normal blending and full alpha for whatever is drawn next.
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetAlpha(1);
}

void TShineFX::Clear() {
  ShineList.clear();
}

void TShineFX::Init(int px, int py, gfx::ImageRef image, float maximum, float speed, int delay) {
  x = px, y = py;
  Image = std::move(image);
  maxAlpha = maximum;
  Speed = speed;
  Timer = delay;
  Alpha = 0;
  State = 0;
}

void TShineFX::OnStart() {
  Timer = 0;
}

void TShineFX::Update() {
  // With a delay of 3, two updates only count down; the third reaches 0, calls OnStart and already
  // begins the rise.
  if (Timer > 0) {
    Timer--;
    if (Timer > 0) return;
    OnStart();
  }
  if (State == 0) {
    Alpha += Speed;
    if (Alpha >= maxAlpha) {
      Alpha = maxAlpha;
      State = 1;
    }
  } else {
    Alpha -= Speed;
    if (Alpha <= 0) Remove();
  }
}

void TShineFX::Draw() {
  // A shine still waiting out its delay is not drawn.
  if (Timer != 0 || !Image) return;
  gfx::SetAlpha(Alpha);
  gfx::DrawImage(*Image, static_cast<float>(x), static_cast<float>(y));
}

std::shared_ptr<TScoreFX> TScoreFX::Create(std::shared_ptr<TBitmapFont> font, int x, int y,
                                           const std::string& text, float speed) {
  auto fx = std::make_shared<TScoreFX>();
  fx->Font = std::move(font);
  fx->x = x, fx->y = y;
  fx->Score = text;
  fx->Alpha = 1;
  fx->Speed = speed;
  fx->Timer = 20;
  ScoreList.push_back(fx);
  return fx;
}

void TScoreFX::UpdateAll() {
  UpdateFxList(ScoreList);
}

void TScoreFX::DrawAll() {
  DrawFxList(ScoreList);
  gfx::SetAlpha(1);
}

void TScoreFX::Clear() {
  ScoreList.clear();
}

void TScoreFX::Update() {
  y -= 1;
  if (Timer > 0) Timer--;
  // The 20th update brings Timer to 0 and takes the first step of the fade.
  if (Timer < 1 && Alpha > 0) Alpha -= Speed;
  if (Alpha <= 0) Remove();
}

void TScoreFX::Draw() {
  if (!Font) return;
  gfx::SetAlpha(Alpha);
  Font->Draw(Score, x, y, 1);
}
