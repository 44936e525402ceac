/*
 * Keeps the score and the coin total in static members, beside the text or running figure that
 * displays them, and flies coin pictures to the counter. The coin total changes at once; only the
 * displayed figure lags and catches up, one step per Coin::Update. The flying coins are pure show:
 * they wait in CoinList, move with each UpdateAll and leave the list on landing, without touching
 * the total.
 */
#include "adventure/ScoreCoin.h"

#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "effects/FxResources.h"

namespace {

constexpr int SCORE_DIGITS = 6;
constexpr int COIN_DELAY = 12;  // frames between two coins leaving
constexpr int COIN_STEPS = 35;
constexpr int SPARKLE_EVERY = 3;  // flight frames between two sparkle bursts

void Sparkle(int x, int y, int count) {
  if (!ArtPieceEmitter) return;
  ArtPieceEmitter->SetPosition(x, y);
  ArtPieceEmitter->CreateParticle(count);
}

}  // namespace

void Score::Plus(int n) {
  value += n;
  Update();
}

void Score::Set(int n) {
  value = n;
  Update();
}

void Score::SetTemp() {
  temp = value;
  Update();
}

// Pads with zeros on the left, so 1250 becomes 001250; a value of seven digits or more is kept
// whole.
void Score::Update() {
  text = std::to_string(value);
  if (text.size() < SCORE_DIGITS) text.insert(0, SCORE_DIGITS - text.size(), '0');
}

void Score::Draw() {
  if (Font32) Font32->Draw(text, 105, 192, 1);
}

void Coin::Plus(int n, int frames) {
  coins += n;
  if (frames <= 0) {
    AnimStop();
    return;
  }
  framesLeft = frames;
  // Measured from the figure on screen, so a change made while the counter still runs is absorbed:
  // shown 100, coins 70 and 60 frames give -0.5 a frame.
  step = (coins - shown) / frames;
}

void Coin::PlusNoAnim(int n) {
  Plus(n, 0);
}

void Coin::Set(int n) {
  coins = n;
  AnimStop();
}

int Coin::Get() {
  return coins;
}

int Coin::IsAnim() {
  return framesLeft;
}

void Coin::AnimStop() {
  framesLeft = 0;
  shown = static_cast<float>(coins);
}

void Coin::Update() {
  if (framesLeft <= 0) return;
  framesLeft--;
  shown += step;
  // Ending on the exact total drops the rounding error that the added steps collect.
  if (framesLeft == 0) AnimStop();
}

void Coin::Draw() {
  if (!TutorialFont) return;
  gfx::SetScale(1.1f, 1.15f);
  TutorialFont->Draw(std::to_string(static_cast<int>(shown)), 75, 10, 0);
  gfx::SetScale(1, 1);
}

void TCoinFX::Create(int n) {
  for (int k = 0; k < n; k++) {
    auto coin = std::make_shared<TCoinFX>();
    // Three coins leave at frames 0, 12 and 24.
    coin->DelayCount = COIN_DELAY * k;
    coin->Bezier = TBezier::Create(MapCoinImage, 130, 405, 250, 350, 45, 30, COIN_STEPS, 0);
    CoinList.push_back(coin);
  }
}

void TCoinFX::UpdateAll() {
  for (auto it = CoinList.begin(); it != CoinList.end();) {
    const std::shared_ptr<TCoinFX> coin = *it;
    it = coin->Update() ? std::next(it) : CoinList.erase(it);
  }
}

void TCoinFX::DrawAll() {
  for (const auto& coin : CoinList) coin->Draw();
}

void TCoinFX::Clear() {
  CoinList.clear();
}

void TCoinFX::UpdateFrame() {
  const int frames = Bezier->image ? Bezier->image->Frames() : 1;
  Bezier->frame = Bezier->frame + 1 >= frames ? 0 : Bezier->frame + 1;
}

bool TCoinFX::Update() {
  if (DelayCount > 0) {
    DelayCount--;
    return true;
  }
  if (Bezier->timer < 1.0f) {
    Bezier->Update();
    UpdateFrame();
    UpdateCount++;
    if (UpdateCount % SPARKLE_EVERY == 0)
      Sparkle(static_cast<int>(Bezier->pos.x - 15), static_cast<int>(Bezier->pos.y - 15), 2);
    return true;
  }
  Sound::Play(CoinSound);
  Sparkle(35, 15, 3);
  return false;
}

void TCoinFX::Draw() {
  if (DelayCount <= 0) Bezier->Draw();
}
