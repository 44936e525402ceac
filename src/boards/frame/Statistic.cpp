/*
 * Runs the screen over a finished level in phases that each wait for the one before. The title
 * builds up and rises; once it rests, the result lines, fireworks and clicks come into play; a
 * click first brings up waiting lines, and a later one fades to black until Complete is set.
 * Update advances all of this state and Draw only shows it. Fonts and particle emitters are shared
 * globals that may be null, so their uses are guarded.
 */
#include "boards/frame/Statistic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/UpperCase.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Resources.h"
#include "frontend/Widgets.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "side/ClickToContinue.h"

namespace {

constexpr float TITLE_X = 410.0f;
constexpr float TITLE_START_Y = 270.0f;
// Height at which the rising title starts to brake; it stops higher up.
constexpr float TITLE_REST_Y = 150.0f;
constexpr int TITLE_LETTER_GAP = 5;  // frames between two letters dropping in
constexpr float TITLE_STEP = 0.05f;
constexpr float TITLE_ACCEL = 0.2f;
constexpr float TITLE_TOP_SPEED = -5.0f;

constexpr int LINE_TOP = 180;
constexpr int LINE_GAP = 50;        // pixels between two lines
constexpr int LINE_DELAY = 25;      // frames between two lines appearing
constexpr int LINE_BUMP_STEP = 15;  // degrees per frame: a line pops in over 12 frames
constexpr int COLUMN_GAP = 30;      // least room between a caption and its value
constexpr int TEXT_X = 270;
constexpr int VALUE_X = 500;

constexpr float DIM_STEP = 0.015f;
constexpr float DIM_MAX = 0.5f;
constexpr float BLACKOUT_STEP = 0.03f;

float SinDeg(int degrees) {
  return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0));
}

// A missing font counts as width 0, so layouts can be computed without one.
int Width(const FontRef& font, const std::string& s) {
  return font ? font->TextWidth(s) : 0;
}

// The text split into its characters, each kept as its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> chars;
  for (size_t pos = 0; pos < s.size();) {
    const size_t start = pos;
    // NextChar moves pos past one character, so the bytes from start up to pos are that character.
    text::NextChar(s, pos);
    chars.push_back(s.substr(start, pos - start));
  }
  return chars;
}

// Colour and alpha are drawing state that outlasts this call, so both go back to white and opaque
// for whatever is drawn next.
void DrawBlackLayer(float alpha) {
  gfx::SetColor(0, 0, 0);
  gfx::SetAlpha(alpha);
  gfx::DrawRect(0, 0, gfx::SCREEN_W, gfx::SCREEN_H);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(1.0f);
}

}  // namespace

// ---- TLevelCompleteText ----

std::shared_ptr<TLevelCompleteText> TLevelCompleteText::Create() {
  auto t = std::make_shared<TLevelCompleteText>();
  t->Text = UpperCase(GameText.Find("LEVEL_COMPLETE"));
  t->Char = Characters(t->Text);
  const size_t n = t->Char.size();
  // These arrays run parallel to Char and share its index; CharReset gives them their real
  // starting values.
  t->CharX.assign(n, 0.0f);
  t->CharScale.assign(n, 0.0f);
  t->CharAlpha.assign(n, 0.0f);
  t->CharTimer.assign(n, 0);
  return t;
}

void TLevelCompleteText::Reset() {
  State = BUILDING;
  Speed = 0.0f;
  Pos_y = TITLE_START_Y;
  // With 10 letters the last one starts after 45 frames and needs 20 more to settle, so it is done
  // at about frame 65 and the title holds still until frame 80.
  Timer = TITLE_LETTER_GAP * static_cast<int>(Char.size()) + 30;
  CharReset();
}

void TLevelCompleteText::CharReset() {
  const int padding = StartFont ? StartFont->PaddingH : 0;
  // The text is centred at full size, and each letter keeps the x it gets here while it shrinks
  // into place.
  float runX = TITLE_X - Width(StartFont, Text) / 2;
  for (size_t i = 0; i < Char.size(); ++i) {
    CharX[i] = runX;
    CharScale[i] = 2.0f;
    CharAlpha[i] = 0.0f;
    CharTimer[i] = TITLE_LETTER_GAP * static_cast<int>(i);
    runX += Width(StartFont, Char[i]) + padding;
  }
}

void TLevelCompleteText::Update() {
  if (State == BUILDING) {
    for (size_t i = 0; i < Char.size(); ++i) {
      if (CharTimer[i] > 0) {
        --CharTimer[i];
        continue;
      }
      // Fading in from 0 and shrinking from 2 both take 20 steps of 0.05, so a letter turns opaque
      // just as it reaches full size.
      CharAlpha[i] = std::min(1.0f, CharAlpha[i] + TITLE_STEP);
      if (CharScale[i] > 1.0f) CharScale[i] = std::max(1.0f, CharScale[i] - TITLE_STEP);
    }
    if (--Timer < 1) State = MOVE;
  } else if (State == MOVE) {
    if (Pos_y > TITLE_REST_Y) {
      // Rising means a negative speed. It reaches -5 after 25 frames, some 65 pixels above the
      // start.
      Speed = std::max(TITLE_TOP_SPEED, Speed - TITLE_ACCEL);
    } else {
      // Slowing from -5 by 0.2 a frame carries the title on by 4.8 + 4.6 + ... + 0.2, about 60
      // pixels. The first positive speed is cut to 0, so the title does not sink back.
      Speed += TITLE_ACCEL;
      if (Speed > 0.0f) {
        Speed = 0.0f;
        State = COMPLETE;
      }
    }
    Pos_y += Speed;
  }
}

void TLevelCompleteText::Draw() {
  if (!StartFont) return;
  for (size_t i = 0; i < Char.size(); ++i) {
    gfx::SetAlpha(CharAlpha[i]);
    // Each letter grows and shrinks about its own centre, so the big letters flying in keep
    // to their place and the gap between the words stays open.
    const float scale = CharScale[i], shrink = 1.0f - scale;
    gfx::SetScale(scale, scale);
    StartFont->Draw(Char[i], static_cast<int>(CharX[i] + Width(StartFont, Char[i]) * shrink / 2.0f),
                    static_cast<int>(Pos_y + StartFont->FontSize * shrink / 2.0f));
  }
  gfx::SetAlpha(1.0f);
  gfx::SetScale(1.0f, 1.0f);
}

// ---- TStatisticItem ----

std::shared_ptr<TStatisticItem> TStatisticItem::Create(int index, const std::string& text,
                                                       const std::string& value) {
  auto line = std::make_shared<TStatisticItem>();
  line->text = text;
  line->value = value;
  line->line_y = LINE_TOP + LINE_GAP * index;
  line->timer = LINE_DELAY * index + 1;
  line->CalckOffset();
  return line;
}

void TStatisticItem::Reset() {
  TextX = TEXT_X;
  ValueX = VALUE_X;
}

// Widths of 200 and 60 do not fit the default columns, as the value would start at 470 and needs
// 500. The pair, 290 wide with its gap, is centred on x = 400: the caption moves to 255 and the
// value's centre to 515. The columns are static, so lines added earlier move along.
void TStatisticItem::CalckOffset() {
  const int wT = Width(WelcomeFont, text);
  const int wV = Width(WelcomeFont, value);
  if (ValueX - wV / 2 >= TextX + wT + COLUMN_GAP) return;
  const int total = wT + COLUMN_GAP + wV;
  TextX = 400 - total / 2;
  ValueX = TextX + total - wV / 2;
}

// Only the wait is dropped: the line still plays its whole bump, with the sound at the end.
void TStatisticItem::Skip() {
  if (timer > 0) timer = 0;
}

// The bump follows half a sine wave: 11 frames from 15 to 165 degrees, then the frame at 180
// settles the line and sets off its particles and sound. The counter then stays at 180, so this
// happens once.
void TStatisticItem::Update() {
  if (timer > 0) --timer;
  if (timer > 0 || SinCounter >= 180) return;
  SinCounter += LINE_BUMP_STEP;
  if (SinCounter < 180) {
    const float s = SinDeg(SinCounter);
    // The sine falls again after 90 degrees; keeping the larger value stops the line from fading
    // back out.
    alpha = std::max(alpha, s);
    scale = 1.0f + 0.1f * s;
    // The shift equals the width gained by scaling, so the caption grows to the left and not
    // towards its value.
    text_step = 0.1f * s * Width(WelcomeFont, text);
    return;
  }
  alpha = 1.0f;
  scale = 1.0f;
  text_step = 0.0f;
  if (StatisticsEmitter) {
    StatisticsEmitter->SetPosition(TextX, line_y);
    StatisticsEmitter->CreateParticle(0);
  }
  Sound::Play(StatisticsItemSound);
}

void TStatisticItem::Draw() {
  if (timer != 0 || !WelcomeFont) return;
  gfx::SetAlpha(alpha);
  gfx::SetScale(scale, scale);
  WelcomeFont->Draw(text, static_cast<int>(TextX - text_step), line_y, 0);
  WelcomeFont->Draw(value, ValueX, line_y, 1);
  gfx::SetAlpha(1.0f);
  gfx::SetScale(1.0f, 1.0f);
}

// ---- TStatistic ----

void ShowStatistic(int count) {
  LevelStatistic = TStatistic::Create(StartFont, WelcomeFont, count);
}

std::shared_ptr<TStatistic> TStatistic::Create(FontRef, FontRef, int) {
  auto s = std::make_shared<TStatistic>();
  s->text = TLevelCompleteText::Create();
  s->ClickToContinue = TClickToContinue::Create(400, 570);
  // Reset uses the title and the click prompt without a check, so both must exist by now.
  s->Reset();
  return s;
}

TStatistic::TStatistic() {
  Music::ChangeVolume(0.5f, 500);
}

TStatistic::~TStatistic() {
  if (Firework1Emitter) Firework1Emitter->Clear();
  if (Firework2Emitter) Firework2Emitter->Clear();
  // The lines of this screen may have moved the shared columns; left there, they would displace
  // the lines of the next level.
  TStatisticItem::Reset();
  Music::ChangeVolume(1.0f, 700);
}

void TStatistic::Reset() {
  text->Reset();
  Alpha = 0.0f;
  Complete = 0;
  SoundPlay = 1;
  FadeScreen = 0;
  ClickToContinue->Reset();
}

// Add lines in rising index order: SkipStatistic takes the last one added as the one with the
// longest wait, and so as the sign that all are showing.
void TStatistic::SetItem(int index, const std::string& caption, const std::string& value) {
  item.push_back(TStatisticItem::Create(index, caption, value));
}

void TStatistic::SkipStatistic() {
  Sound::Play(ClickSound);
  const bool allShown = item.empty() || item.back()->timer < 1;
  if (!allShown) {
    for (const auto& line : item) line->Skip();
  } else if (!FadeScreen) {
    // A further click while the fade is running does not get here, so the fade cannot start over.
    Music::ChangeVolume(0.0f, 400);
    FadeScreen = 1;
    scrAlpha = 0.0f;
  }
}

void TStatistic::Update() {
  text->Update();
  // Steps of 0.015 pass 0.5 on the 34th frame, so the darkening ends at about 0.51.
  if (text->State != TLevelCompleteText::BUILDING && Alpha < DIM_MAX) Alpha += DIM_STEP;
  if (SoundPlay == 1) {
    Sound::Play(LevelCompleteSound);
    SoundPlay = 0;
  }
  if (text->State == TLevelCompleteText::COMPLETE) {
    for (const auto& line : item) line->Update();
    if (ContinueHit()) SkipStatistic();
    ClickToContinue->Update();
    UpdateFireworks();
  }
  if (FadeScreen == 1) {
    // Black is reached on the 34th step of 0.03, and only then may the player leave.
    scrAlpha += BLACKOUT_STEP;
    if (scrAlpha >= 1.0f) {
      scrAlpha = 1.0f;
      Complete = 1;
    }
  }
  if (StatisticsEmitter) StatisticsEmitter->Update();
}

// A burst at a random spot in the sky whenever the first emitter's countdown runs out.
void TStatistic::UpdateFireworks() {
  if (!Firework1Emitter || !Firework2Emitter) return;
  TEmitter& first = *Firework1Emitter;
  if (first.emmTimer < 1) {
    const int x = rnd::Rand(200, 600);
    const int y = rnd::Rand(50, 150);
    // The first emitter's timer drives both emitters, which burst at the same spot.
    for (TEmitter* e : {&first, Firework2Emitter.get()}) {
      e->SetPosition(x, y);
      e->CreateParticle(0);
    }
    first.emmTimer = rnd::Rand(first.emmTimerMin, first.emmTimerMax);
    // Taking the minimum off now and then lets the next burst follow closely.
    if (rnd::Rand(0, 10) < 3) first.emmTimer -= first.emmTimerMin;
    Sound::Play(FireworkSound);
  } else {
    --first.emmTimer;
  }
  first.Update();
  Firework2Emitter->Update();
}

// The drawing order is the layering: the dimming darkens the level but not the fireworks, title
// and lines, while the final black covers those too.
void TStatistic::Draw() {
  DrawBlackLayer(Alpha);
  if (Firework1Emitter) Firework1Emitter->Draw();
  if (Firework2Emitter) Firework2Emitter->Draw();
  text->Draw();
  if (text->State == TLevelCompleteText::COMPLETE) {
    for (const auto& line : item) line->Draw();
    ClickToContinue->Draw();
  }
  if (FadeScreen == 1) DrawBlackLayer(scrAlpha);
  if (StatisticsEmitter) StatisticsEmitter->Draw();
}
