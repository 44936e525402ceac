/*
 * Turns polled mouse and key state into widget state once per frame: an Update leaves its result
 * in fields such as State, Activ or ActivItem, and Draw paints from them. TFocus holds raw
 * pointers to buttons and steers them by writing Focus and KeyPress, so its Update has to run
 * before the buttons read those flags. The check box and the slider join in through an embedded
 * TButton that they keep over their own rectangle. Drawing helpers change the global colour,
 * alpha, blend and viewport and set them back before they return.
 */
#include "frontend/Widgets.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "platform/Input.h"

bool MouseInRect(int x, int y, int w, int h) {
  return RectsOverlap(x, y, w, h, input::MouseX(), input::MouseY(), 1, 1) != 0;
}

bool LeftClicked() {
  return GetMouseHit(1) > 0;
}

bool ContinueKeyHit() {
  // Reading OK into a variable first means both actions are queried on every call; a plain ||
  // would skip the second query whenever the first one hit.
  const bool ok = input::ActionHit(input::ACT_OK) > 0;
  return input::ActionHit(input::ACT_BACK) > 0 || ok;
}

bool ContinueHit() {
  return LeftClicked() || ContinueKeyHit();
}

// ---- TButton ----

std::shared_ptr<TButton> TButton::Create(gfx::ImageRef image, int x, int y) {
  auto b = std::make_shared<TButton>();
  b->Init(std::move(image), x, y);
  return b;
}

void TButton::Init(gfx::ImageRef img, int nx, int ny) {
  image = std::move(img);
  x = nx;
  y = ny;
  // Without a picture the frame count and the hit rectangle keep their former values, which are
  // zero in a new button.
  if (!image) return;
  ImageFrames = image->Frames();
  coll_w = image->Width();
  coll_h = image->Height();
}

void TButton::Update() {
  if (!Activ) return;
  const bool over = MouseInRect(x + coll_x, y + coll_y, coll_w, coll_h);
  // Taking KeyPress also clears it, so one key press yields State 2 for a single frame.
  const bool pressed = (over && LeftClicked()) || std::exchange(KeyPress, 0) != 0;
  // While keys lead, only the focused button wears the hover look.
  const bool lit = PointedAt(*this, over);
  if (lit || pressed) {
    State = pressed ? 2 : 1;
    // The highlight fades in by 0.15 a frame. From zero, the seventh lit frame gives about 1.05
    // and the eighth settles on exactly 1.
    Alpha = Alpha >= 1.0f ? 1.0f : Alpha + 0.15f;
  } else {
    State = 0;
    Alpha = Alpha <= 0.0f ? 0.0f : Alpha - 0.1f;
  }
}

void TButton::Draw() {
  if (!image) return;
  // Frame 0 is the base. Frame 1 is blended over it by Alpha for the highlight, and frame 2, the
  // disabled look, is used only when the picture has more than two frames.
  gfx::DrawImage(*image, x, y, 0);
  if (Activ && Alpha > 0.0f) {
    gfx::SetAlpha(Alpha);
    gfx::DrawImage(*image, x, y, 1);
    gfx::SetAlpha(1.0f);
  } else if (!Activ && ImageFrames > 2) {
    gfx::DrawImage(*image, x, y, 2);
  }
}

void TButton::SetCollideRect(int cx, int cy, int cw, int ch) {
  coll_x = cx, coll_y = cy, coll_w = cw, coll_h = ch;
}

void TButton::SetActiv(uint8_t flag) {
  Activ = flag;
  // A button that is switched on again fades in from nothing instead of resuming an old highlight.
  Alpha = 0.0f;
}

// ---- TFocus ----

namespace {

bool Usable(const TButton* b) {
  return b && b->Activ;
}

int CentreX(const TButton& b) {
  return b.x + b.coll_x + b.coll_w / 2;
}
int CentreY(const TButton& b) {
  return b.y + b.coll_y + b.coll_h / 2;
}

}  // namespace

void TFocus::Set(std::vector<TButton*> ring, TButton* backButton, TButton* first) {
  // Taken before the list is replaced, because Current indexes the old list. The pointer is only
  // compared, never dereferenced. With B focused in A, B, C, a new ring B, C gives index 0, still
  // B.
  TButton* keep = Current();
  // With the nulls gone, a null keep or first matches nothing and the focus falls to index 0.
  std::erase(ring, nullptr);
  buttons = std::move(ring);
  back = backButton;
  auto it = std::find(buttons.begin(), buttons.end(), keep);
  if (it == buttons.end()) it = std::find(buttons.begin(), buttons.end(), first);
  current = it == buttons.end() ? 0 : static_cast<size_t>(it - buttons.begin());
}

TButton* TFocus::Current() const {
  return current < buttons.size() ? buttons[current] : nullptr;
}

void TFocus::Step(int delta) {
  const int n = static_cast<int>(buttons.size());
  for (int i = 1; i <= n; ++i) {
    // Adding n before the second modulo keeps the index positive: with 4 buttons, current 0 and
    // delta -1, it is (-1 + 4) % 4 = 3. The last try, i = n, comes back to the current button, and
    // if none is usable the focus stays put. An empty ring never reaches the division.
    const size_t next = static_cast<size_t>(((static_cast<int>(current) + delta * i) % n + n) % n);
    if (Usable(buttons[next])) {
      current = next;
      return;
    }
  }
}

int NearestToward(int x, int y, const std::vector<std::pair<int, int>>& points, int dx, int dy) {
  int best = INT_MAX, found = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    const int ox = points[i].first - x, oy = points[i].second - y;
    // For a unit direction these are the distance along it and across it. Going right from (0, 0),
    // the point (100, 10) scores 100 + 2 * 10 = 120 and beats (60, 40) with 60 + 2 * 40 = 140. On
    // a tie the earlier point stays.
    const int ahead = ox * dx + oy * dy, aside = std::abs(ox * dy) + std::abs(oy * dx);
    if (ahead <= 0 || ahead + 2 * aside >= best) continue;
    best = ahead + 2 * aside;
    found = static_cast<int>(i);
  }
  return found;
}

// The nearest usable button that way; with none that way the focus wraps along the ring.
void TFocus::Toward(int dx, int dy) {
  std::vector<std::pair<int, int>> centres;
  // Maps a position in the filtered centres back to its position in the ring, since skipped
  // buttons shift the two apart.
  std::vector<size_t> index;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (i == current || !Usable(buttons[i])) continue;
    centres.emplace_back(CentreX(*buttons[i]), CentreY(*buttons[i]));
    index.push_back(i);
  }
  // Needs a non-empty ring, which Update checks before it calls this.
  const TButton& from = *buttons[current];
  // When nothing is found, dx + dy is -1 for up and left and 1 for down and right, which makes it
  // the step along the ring.
  const int found = NearestToward(CentreX(from), CentreY(from), centres, dx, dy);
  if (found >= 0)
    current = index[static_cast<size_t>(found)];
  else
    Step(dx + dy);
}

void TFocus::Update() {
  if (buttons.empty()) return;
  // A button switched off keeps the focus (unlit) until a key moves it: a name's OK is off
  // until the name is valid, and Enter must still find it there.
  for (TButton* b : buttons) b->Focus = 0;
  using namespace input;
  // The hit count is used, so two Tab presses within one frame move the focus two places.
  for (int n = ActionHit(ACT_NEXT); n > 0; --n) Step(1);
  for (int n = ActionHit(ACT_PREV); n > 0; --n) Step(-1);
  static constexpr struct {
    Action action;
    int dx, dy;
  } moves[] = {{ACT_UP, 0, -1}, {ACT_DOWN, 0, 1}, {ACT_LEFT, -1, 0}, {ACT_RIGHT, 1, 0}};
  for (const auto& m : moves) {
    // Checked anew for each move, after Up and Down were applied, so Left and Right are judged
    // against the button that now has the focus. A slider reads them itself in its own Update.
    if (m.dx && Usable(Current()) && Current()->Sideways) continue;
    for (int n = ActionHit(m.action); n > 0; --n) Toward(m.dx, m.dy);
  }
  TButton* focused = Current();
  if (!Usable(focused)) return;
  focused->Focus = 1;
  if (ActionHit(ACT_OK)) focused->KeyPress = 1;
  if (ActionHit(ACT_BACK) && Usable(back)) back->KeyPress = 1;
}

void PlaceKey(TButton& key, int x, int y, int w, int h) {
  key.SetPosition(x, y);
  // A zero offset makes the hit rectangle the widget's own, so the centres used for arrow moves
  // and the focus frame both match what is on screen.
  key.SetCollideRect(0, 0, w, h);
}

bool PointedAt(const TButton& key, bool over) {
  return input::FocusShown() ? key.Focus != 0 : over;
}

namespace {

bool FocusedByKeys(const TButton& key) {
  return key.Focus && input::FocusShown();
}

// A square ring `t` pixels thick inside the rectangle; the corners are left out, which
// rounds it.
void Ring(float x, float y, float w, float h, float t) {
  // The four bars do not overlap, so a translucent colour is not blended twice anywhere. For w =
  // 100 and t = 4 the top and bottom bars are 92 wide.
  gfx::DrawRect(x + t, y, w - 2 * t, t);
  gfx::DrawRect(x + t, y + h - t, w - 2 * t, t);
  gfx::DrawRect(x, y + t, t, h - 2 * t);
  gfx::DrawRect(x + w - t, y + t, t, h - 2 * t);
}

// The focus frame around a widget, pulsing with the frames it is drawn in.
void DrawWidgetFocus(const TButton& key) {
  // One counter serves all widgets and advances only past the focus check below. A cycle takes 60
  // draws: glow peaks at 1 when pulse is 15 and falls to 0 at 45.
  static int pulse = 0;
  if (!FocusedByKeys(key)) return;
  pulse = (pulse + 1) % 60;
  const float glow = 0.5f + 0.5f * std::sin(static_cast<float>(pulse) * 6.2832f / 60.0f);
  DrawFocusFrame(static_cast<float>(key.x - 6), static_cast<float>(key.y - 6),
                 static_cast<float>(key.coll_w + 12), static_cast<float>(key.coll_h + 12), glow);
}

}  // namespace

void DrawFocusFrame(float x, float y, float w, float h, float glow) {
  // Every alpha below is scaled by the caller's, so the frame fades along with its screen. Alpha
  // is restored at the end, while the blend mode is left at ALPHABLEND and the colour at white
  // whatever they were before.
  const float alpha = gfx::GetAlpha();
  gfx::SetBlend(gfx::LIGHTBLEND);  // a warm light over the place
  gfx::SetColor(255, 213, 74);
  gfx::SetAlpha(alpha * (0.12f + 0.1f * glow));
  gfx::DrawRect(x + 3, y + 3, w - 6, h - 6);
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetColor(107, 63, 29);  // carved dark wood around the gold
  gfx::SetAlpha(alpha * 0.8f);
  Ring(x - 2, y - 2, w + 4, h + 4, 2);
  Ring(x + 4, y + 4, w - 8, h - 8, 1);
  gfx::SetColor(255, 213, 74);
  gfx::SetAlpha(alpha * (0.75f + 0.25f * glow));
  // The gold band covers 4 pixels inward from the edge; the dark rings above fill the 2 pixels
  // outside it and the 1 pixel just inside it.
  Ring(x, y, w, h, 4);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(alpha);
}

// ---- TCheckBox ----

std::shared_ptr<TCheckBox> TCheckBox::Create(gfx::ImageRef image, int x, int y) {
  auto c = std::make_shared<TCheckBox>();
  c->image = std::move(image);
  c->x = x;
  c->y = y;
  if (c->image) c->w = c->image->Width(), c->h = c->image->Height();
  return c;
}

void TCheckBox::Update() {
  Activ = 0;
  // Repeated each frame so that the key follows SetPosition and direct changes to the fields.
  PlaceKey(Key, x, y, w, h);
  if ((MouseInRect(x, y, w, h) && LeftClicked()) || std::exchange(Key.KeyPress, 0)) {
    state = state ? 0 : 1;
    Activ = 1;
  }
}

void TCheckBox::Draw() {
  // The state doubles as the picture's frame: 0 is unchecked, 1 is checked.
  if (image) gfx::DrawImage(*image, x, y, state);
  DrawWidgetFocus(Key);
}

// ---- TTextField ----

std::shared_ptr<TTextField> TTextField::Create(FontRef font, int x, int y,
                                               const std::string& text) {
  auto t = std::make_shared<TTextField>();
  t->font = std::move(font);
  t->x = x;
  t->y = y;
  t->SetText(text);
  return t;
}

void TTextField::SetText(const std::string& t) {
  text = t;
  // Counted in decoded characters, not bytes: a two-byte UTF-8 letter moves the caret by one. New
  // text puts the caret at its end.
  carret = static_cast<int>(text::Decode(text).size());
}

void TTextField::Update() {
  // Runs from 0 to 59, and Draw shows the caret while it is at most 30. Edits and caret moves
  // reset it to 0, so the caret is visible right after them.
  if (++carretTime >= 60) carretTime = 0;
  std::u32string chars = text::Decode(text);
  // The text is a public field and may have been shortened from outside; the clamp keeps the erase
  // and insert positions below in range.
  carret = std::clamp(carret, 0, static_cast<int>(chars.size()));
  // The branches exclude each other, so a frame that handles an editing key reads no typed
  // characters.
  if (input::KeyHit(input::KEY_BACKSPACE)) {
    if (!chars.empty() && carret > 0) {
      chars.erase(static_cast<size_t>(carret - 1), 1);
      carret--;
      carretTime = 0;
    }
    input::FlushKeys();
  } else if (input::KeyHit(input::KEY_DELETE)) {
    if (carret < static_cast<int>(chars.size())) {
      chars.erase(static_cast<size_t>(carret), 1);
      carretTime = 0;
    }
    input::FlushKeys();
  } else if (input::KeyHit(input::KEY_LEFT)) {
    carret = std::max(0, carret - 1);
    carretTime = 0;
    input::FlushKeys();
  } else if (input::KeyHit(input::KEY_RIGHT)) {
    carret = std::min(static_cast<int>(chars.size()), carret + 1);
    carretTime = 0;
    input::FlushKeys();
  } else {
    // Every character typed since the last frame: an Enter read after this finds them all.
    while (chars.size() < MAX_CHAR) {
      // The limit counts characters, so multi-byte letters cost one each. Once the field is full,
      // GetChar is not called at all.
      const int c = input::GetChar();
      if (!c) break;
      chars.insert(chars.begin() + carret, static_cast<char32_t>(c));
      carret++;
    }
  }
  text = text::Encode(chars);
}

void TTextField::Draw() {
  if (!font) return;
  font->Draw(text, x, y, 0);
  if (carretTime <= 30) {
    std::u32string chars = text::Decode(text);
    // Only the part left of the caret is measured, and its width gives the bar's position.
    std::string left = text::Encode(std::u32string_view(chars).substr(0, carret));
    font->Draw("|", x + font->TextWidth(left, -1) - 2, y, 0);
  }
}

// ---- TTextBox ----

std::shared_ptr<TTextBox> TTextBox::Create(FontRef font, int x, int y, int item_w, int item_h,
                                           uint8_t max_item) {
  auto b = std::make_shared<TTextBox>();
  b->font = std::move(font);
  b->x = x;
  b->y = y;
  b->item_w = item_w;
  b->item_h = item_h;
  b->max_item = max_item;
  return b;
}

std::string TTextBox::GetItemNum(int i) const {
  return i >= 0 && i < static_cast<int>(itemList.size()) ? itemList[i] : std::string();
}

void TTextBox::AddItem(const std::string& s) {
  // A full list takes no new item. The SetItem call then changes the selection only if an equal
  // item is already there.
  if (itemList.size() < max_item) itemList.push_back(s);
  SetItem(s);
}

void TTextBox::SetItem(const std::string& s) {
  if (std::find(itemList.begin(), itemList.end(), s) != itemList.end()) ActivItem = s;
}

void TTextBox::DeleteItem(const std::string& s) {
  auto it = std::find(itemList.begin(), itemList.end(), s);
  if (it != itemList.end()) itemList.erase(it);
  // The selection goes to the first remaining item whichever one was removed, or to an empty
  // string when none is left.
  ActivItem = itemList.empty() ? std::string() : itemList.front();
}

void TTextBox::Update() {
  // Without a click the selection stays as it is. The loop does not stop at a match, so if two
  // adjacent rows both match, the lower one wins.
  if (itemList.empty() || !LeftClicked()) return;
  for (size_t i = 0; i < itemList.size(); ++i)
    if (MouseInRect(x, y + static_cast<int>(i) * item_h, item_w, item_h)) ActivItem = itemList[i];
}

void TTextBox::Draw() {
  for (size_t i = 0; i < itemList.size(); ++i) {
    int rowY = y + static_cast<int>(i) * item_h;
    // Rows are compared by text, so equal items are highlighted together.
    if (itemList[i] == ActivItem) {
      gfx::SetColor(144, 103, 62);
      gfx::DrawRect(x, rowY, item_w, item_h);
      gfx::SetColor(255, 255, 255);
    }
    if (font) font->Draw(itemList[i], x + item_w / 2, rowY + (item_h - font->FontSize) / 2, 1);
  }
}

// ---- TProgressBar ----

std::shared_ptr<TProgressBar> TProgressBar::Create(gfx::ImageRef fon, gfx::ImageRef bar, int x,
                                                   int y, int vertical, int prcAmount) {
  auto p = std::make_shared<TProgressBar>();
  p->fon_img = std::move(fon);
  p->bar_img = std::move(bar);
  p->x = x;
  p->y = y;
  p->vertical = vertical;
  p->prcAmount = prcAmount;
  // With the handle in the middle, x and y name the bar's centre, which is why Draw subtracts half
  // the size to find the corner.
  if (p->fon_img) p->fon_img->MidHandle();
  if (p->bar_img) {
    p->bar_img->MidHandle();
    int extent = vertical ? p->bar_img->Height() : p->bar_img->Width();
    // Pixels per unit: a bar 200 long with prcAmount 100 gives 2, so 30 units fill 60 pixels.
    // prcAmount must be above zero, both for this division and as the upper bound in Set.
    p->coeff = static_cast<float>(extent) / static_cast<float>(prcAmount);
  }
  return p;
}

void TProgressBar::Set(int n) {
  procent = std::clamp(n, 0, prcAmount);
}

void TProgressBar::Draw() {
  if (fon_img) gfx::DrawImage(*fon_img, x, y, 0);
  if (!bar_img) return;
  const int bw = bar_img->Width(), bh = bar_img->Height();
  const int left = x - bw / 2, top = y - bh / 2;
  const int fill = static_cast<int>(procent * coeff);
  // The viewport cuts the picture to the filled part. A vertical bar grows from the bottom: with
  // bh 120 and fill 30 it starts 90 below the top.
  if (vertical)
    gfx::SetViewport(left, top + bh - fill, bw, fill);
  else
    gfx::SetViewport(left, top, fill, bh);
  if (fill > 0) gfx::DrawImage(*bar_img, x, y, 0);
  // Sets the full screen rather than the previous viewport, so a caller's own clipping does not
  // survive this call.
  gfx::SetViewport(0, 0, 800, 600);
}

// ---- TSlider ----

std::shared_ptr<TSlider> TSlider::Create(gfx::ImageRef fon, gfx::ImageRef scroll, int x, int y,
                                         int l_step, int r_step, float value) {
  auto s = std::make_shared<TSlider>();
  s->fon_img = std::move(fon);
  s->scroll_img = std::move(scroll);
  s->x = x;
  s->y = y;
  s->l_step = l_step;
  s->r_step = r_step;
  s->value = value;
  if (s->fon_img) {
    // The knob's travel: the track's width less the margin at each end.
    s->size = s->fon_img->Width() - l_step - r_step;
    s->fon_img->MidHandle();
  }
  // The inverse of size turns pixels into a value, and a track with no travel gets 0 instead of a
  // division by zero.
  s->variable = s->size > 0 ? 1.0f / static_cast<float>(s->size) : 0.0f;
  if (s->scroll_img) s->scroll_img->MidHandle();
  return s;
}

void TSlider::SetValue(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
}

void TSlider::Update() {
  if (!fon_img) return;
  const int tw = fon_img->Width(), th = fon_img->Height();
  if (LeftClicked() && RectsOverlapCentered(x, y, tw, th, input::MouseX(), input::MouseY(), 1, 1))
    Activ = 1;
  // A drag goes on when the mouse leaves the track and ends on release. This also clears the flag
  // that a key step set in the previous frame.
  if (Activ && !input::MouseDown(1)) Activ = 0;
  // With width 220 and margins of 10, size is 200 and variable 0.005, so a mouse 60 pixels from
  // the left edge gives 50 * 0.005 = 0.25. Draw does the reverse to place the knob.
  if (Activ) SetValue((input::MouseX() - (x - tw / 2 + l_step)) * variable);
  PlaceKey(Key, x - tw / 2, y - th / 2, tw, th);
  Key.Sideways = 1;
  if (!FocusedByKeys(Key)) return;
  // Opposite presses within one frame cancel out, and several in one direction add up at 0.1 each.
  const int steps = input::ActionHit(input::ACT_RIGHT) - input::ActionHit(input::ACT_LEFT);
  if (!steps) return;
  SetValue(value + 0.1f * static_cast<float>(steps));
  Activ = 1;  // its owner applies the value as after a drag
}

void TSlider::Draw() {
  if (!fon_img) return;
  gfx::DrawImage(*fon_img, x, y, 0);
  if (scroll_img)
    gfx::DrawImage(*scroll_img, x + l_step + size * value - fon_img->Width() / 2, y, 0);
  DrawWidgetFocus(Key);
}
