/*
 * Runs announcement texts whose letters each have their own position, opacity and countdown.
 * Create lays the letters out and puts the text in the shared TextList, which the static Update
 * and Draw walk. A text passes through a delay, a staggered appearance, a stay and a staggered
 * exit, and leaves the list when its last letter is gone.
 */
#include "effects/Text.h"

#include <vector>

#include "data/BitmapFont.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr float LEAVE_GRAVITY = 0.3f;
constexpr float APPEAR_STEP = 0.04f;  // scale and opacity change per frame while appearing
constexpr int APPEAR_GAP = 5;         // frames between two letters appearing
constexpr int LEAVE_GAP = 4;          // frames between two letters leaving
constexpr int STAY_FRAMES = 80;
constexpr float FLOOR_Y = 830;  // letters that fall below this are gone

// The text split into its characters, each kept as its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> chars;
  for (unsigned char byte : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For the bytes C3 A9, C3 starts a character
    // and A9 is appended to it.
    const bool continuation = (byte & 0xC0) == 0x80;
    if (continuation && !chars.empty())
      chars.back() += static_cast<char>(byte);
    else
      chars.emplace_back(1, static_cast<char>(byte));
  }
  return chars;
}

}  // namespace

std::shared_ptr<TText> TText::Create(std::shared_ptr<TBitmapFont> font, const std::string& text,
                                     int x, int y, int del) {
  auto t = std::make_shared<TText>();
  t->font = std::move(font);
  t->x = x, t->y = y;
  t->Del = del;
  t->CreateChar(text);
  // Needs CharCount, so it follows CreateChar. Three letters give 5 * 3 + 80 = 95 frames, counted
  // from the end of the delay.
  t->Timer = APPEAR_GAP * t->CharCount + STAY_FRAMES;
  TextList.push_back(t);
  return t;
}

void TText::Update() {
  for (auto it = TextList.begin(); it != TextList.end();) {
    const std::shared_ptr<TText> text = *it;
    it = text->UpdateChars() ? std::next(it) : TextList.erase(it);
  }
}

void TText::Draw() {
  for (const auto& text : TextList) text->DrawChars();
}

void TText::CreateChar(const std::string& text) {
  // The font must be set by now, since the line is measured to centre it on x.
  int cx = x - font->TextWidth(text, -1) / 2;
  int i = 0;
  for (const std::string& ch : Characters(text)) {
    TChar c;
    c.Char = ch;
    c.x = static_cast<float>(cx);
    c.y = static_cast<float>(y);
    c.Speed = -rnd::RandF(1.5f, 4.0f);
    c.Gravity = LEAVE_GRAVITY;
    c.Alpha = 0;
    c.AlphaDelta = rnd::RandF(0.005f, 0.02f);
    c.Scale = 2;
    c.Timer = APPEAR_GAP * i++;
    CharList.push_back(c);
    CharCount++;
    cx += font->TextWidth(ch, -1) + font->PaddingH;
  }
}

// While appearing, a letter takes about 25 frames (1 / 0.04) to shrink from scale 2 to 1 and
// become opaque. When leaving, its negative speed lifts it until gravity turns it downward.
void TText::StepLetter(TChar& c) const {
  if (c.Timer > 0) c.Timer--;
  if (c.Timer > 0) return;
  if (Destroy == 0) {
    if (c.Scale > 1) c.Scale -= APPEAR_STEP;
    if (c.Alpha < 1) c.Alpha += APPEAR_STEP;
  } else {
    c.y += c.Speed;
    c.Speed += c.Gravity;
    c.Alpha -= c.AlphaDelta;
  }
}

void TText::StartLeaving() {
  int wait = 0;
  for (TChar& c : CharList) {
    c.Timer += wait;
    wait += LEAVE_GAP;
  }
  Destroy = 1;
}

bool TText::UpdateChars() {
  if (Del > 0) {
    Del--;
    return true;
  }
  for (auto it = CharList.begin(); it != CharList.end();) {
    StepLetter(*it);
    // Letters still waiting to appear also have Alpha 0, so invisibility counts as gone only once
    // the text is leaving.
    if (Destroy == 1 && (it->Alpha <= 0 || it->y > FLOOR_Y)) {
      it = CharList.erase(it);
      CharCount--;
    } else {
      ++it;
    }
  }
  if (Destroy == 0) {
    if (Timer > 0) Timer--;
    if (Timer <= 0) StartLeaving();
  }
  return CharCount > 0;
}

void TText::DrawChars() const {
  if (Del >= 1) return;
  for (const TChar& c : CharList) {
    if (c.Alpha <= 0) continue;
    gfx::SetAlpha(c.Alpha);
    gfx::SetScale(c.Scale, c.Scale);
    font->Draw(c.Char, static_cast<int>(c.x), static_cast<int>(c.y), 0);
  }
  gfx::SetAlpha(1);
  gfx::SetScale(1, 1);
}
