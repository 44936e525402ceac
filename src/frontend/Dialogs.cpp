#include "frontend/Dialogs.h"

#include <algorithm>
#include <vector>

#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "data/Resources.h"

ButtonRef CreateDialogButton(gfx::ImageRef image, int x, int y) {
  auto b = TButton::Create(std::move(image), x, y);
  b->SetCollideRect(2, 5, 126, 38);
  return b;
}

void TDialog::Init(gfx::ImageRef image, int nx, int ny, audio::SoundRef sound) {
  Image = std::move(image);
  SetPosition(nx, ny);
  ActivateSound = std::move(sound);
  Font = TutorialFont;
  SetTransformCenter(ImageW() / 2, ImageH() / 2);
  if (Image && (Image->HandleX() != 0 || Image->HandleY() != 0)) Image->SetHandle(0, 0);
}

void TDialog::Start() {
  Alpha = 0.0f;
  State = 1;
  Active = 1;
  Complete = 0;
}

void TDialog::SetText(const std::string& text, int tx, int ty) {
  Text = text;
  Laid.clear();
  Text_X = tx;
  Text_Y = ty;
}

void TDialog::SetPosition(int nx, int ny) {
  x = nx;
  y = ny;
  if (x + ImageW() > 800) x = 800 - ImageW();
  if (y + ImageH() > 600) y = 600 - ImageH();
  if (x < 0) x = 0;
  if (y < 0) y = 0;
}

void TDialog::SetCenterPosition(int cx, int cy) {
  SetPosition(cx - ImageW() / 2, cy - ImageH() / 2);
}

namespace {

// The rims of a box picture, kept whole when the box is fitted to its text: the bottom one
// holds a speech box's tail, the sides its tail's root and a tip box's corner leaf.
constexpr int BOX_TOP = 30, BOX_BOTTOM = 50, BOX_SIDE = 70;
// The fitted box's middle never vanishes, or its rims would meet at a seam.
constexpr int BOX_MIDDLE_MIN = 10;
// A box picture's drop shadow at its right: a fitted box is that much wider than its text and
// margins, so the text stays as clear of the right rim as of the left.
constexpr int BOX_SHADOW = 8;

// One axis of a fitted picture: a part's place in the picture and in the box, and its scale.
struct Slice {
  int from, size;
  float at, scale;
};

// The picture's `full` pixels laid out over `fitted` ones: the rims as drawn, the middle
// squeezed between them; a picture drawn at its own size is one slice.
std::vector<Slice> Slices(int full, int fitted, int head, int tail) {
  if (fitted == full) return {{0, full, 0.0f, 1.0f}};
  const int middle = full - head - tail;
  return {{0, head, 0.0f, 1.0f},
          {head, middle, float(head), float(fitted - head - tail) / float(middle)},
          {full - tail, tail, float(fitted - tail), 1.0f}};
}

// The picture fitted to w x h at (x, y); (sx, sy) is the scale the box is drawn at.
void DrawBox(const gfx::Image& img, float x, float y, int w, int h, float sx, float sy) {
  for (const Slice& row : Slices(img.Height(), h, BOX_TOP, BOX_BOTTOM))
    for (const Slice& column : Slices(img.Width(), w, BOX_SIDE, BOX_SIDE)) {
      gfx::SetScale(sx * column.scale, sy * row.scale);
      gfx::DrawImageRect(img, x + column.at * sx, y + row.at * sy, column.from, row.from,
                         column.size, row.size);
    }
  gfx::SetScale(sx, sy);
}

int LineCount(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

std::string WrapEvenly(TBitmapFont& font, const std::string& text, int room) {
  std::string words = text;
  std::replace(words.begin(), words.end(), '\n', ' ');
  const int lines = LineCount(WrapText(font, words, room));
  // The narrowest measure that keeps the line count.
  int narrow = 1, wide = room;
  while (narrow < wide) {
    const int mid = (narrow + wide) / 2;
    if (LineCount(WrapText(font, words, mid)) <= lines)
      wide = mid;
    else
      narrow = mid + 1;
  }
  return WrapText(font, words, wide);
}

int TextRoom(int width, int textX) {
  return width - 2 * textX - BOX_SHADOW;
}

void TDialog::FitToText(int roomBelow, int minWidth) {
  BoxW = BoxH = 0;
  Laid.clear();
  if (!Image || !Font || Text.empty()) return;
  Laid = WrapEvenly(*Font, Text, static_cast<int>(TextRoom(Image->Width(), Text_X) / TextScaleX));
  const int w = 2 * Text_X + BOX_SHADOW + static_cast<int>(Font->TextWidth(Laid) * TextScaleX);
  const int h = Text_Y + static_cast<int>(Font->TextHeight(Laid) * TextScaleY) + roomBelow;
  const int least = std::max(2 * BOX_SIDE + BOX_MIDDLE_MIN, minWidth);
  if (w < Image->Width()) BoxW = std::min(std::max(w, least), Image->Width());
  if (h < Image->Height())
    BoxH = std::min(std::max(h, BOX_TOP + BOX_BOTTOM + BOX_MIDDLE_MIN), Image->Height());
}

void TDialog::SetImage(gfx::ImageRef image) {
  if (image) Image = std::move(image);
}

void TDialog::UpdateAnim() {
  if (State == 1) {
    if (Alpha >= 1.0f) {
      State = 0;
      Alpha = 1.0f;
      if (ActivateSound) Sound::Play(ActivateSound);
    } else {
      Alpha += AlphaInSpeed;
    }
  } else if (State == 2) {
    if (Alpha > 0.0f) {
      Alpha -= AlphaOutSpeed;
    } else {
      Complete = 1;
      Alpha = 0.0f;
      Active = 0;
    }
  }
}

void TDialog::Update() {
  if (Active && State != 0) UpdateAnim();
}

void TDialog::Draw() {
  if (!Active) return;
  gfx::SetAlpha(Alpha);
  float sx, sy;
  gfx::GetScale(sx, sy);
  const int cutX = Image && BoxW && FitFromLeft ? Image->Width() - BoxW : 0;
  const int cutY = Image && BoxH && FitFromTop ? Image->Height() - BoxH : 0;
  const int dx = static_cast<int>(x + Handle_x * (1.0f - sx) + cutX * sx);
  const int dy = static_cast<int>(y + Handle_y * (1.0f - sy) + cutY * sy);
  if (Image) DrawBox(*Image, dx, dy, ImageW(), ImageH(), sx, sy);
  const std::string& text = ShownText();
  if (Font && !text.empty()) {
    int tx = Text_X, ty = Text_Y;
    if (TextCentered == 1) tx = ImageW() / 2, ty = (ImageH() - Font->TextHeight(text)) / 2;
    tx = static_cast<int>(tx * sx);
    ty = static_cast<int>(ty * sy);
    // A text wider than the box leaves it drawn smaller, never over the box's edge.
    const float room = static_cast<float>(ImageW() - 2 * (TextCentered == 1 ? 10 : Text_X));
    const float wide = static_cast<float>(Font->TextWidth(text)) * TextScaleX;
    const float fit = wide > room && room > 0 ? room / wide : 1.0f;
    gfx::SetScale(TextScaleX * fit * sx, TextScaleY * fit * sy);
    Font->Draw(text, dx + tx, dy + ty, TextCentered);
    gfx::SetScale(sx, sy);
  }
  gfx::SetAlpha(1.0f);
}

void TDialog::DrawButton(TButton* button) const {
  if (!button) return;
  gfx::SetAlpha(Alpha);
  button->Draw();
  gfx::SetAlpha(1.0f);
}

// ---- TDialogOk ----

std::shared_ptr<TDialogOk> TDialogOk::Create(gfx::ImageRef image, int x, int y) {
  auto d = std::make_shared<TDialogOk>();
  d->Init(std::move(image), x, y, TipsSound);
  d->Start();
  return d;
}

void TDialogOk::SetPosition(int nx, int ny) {
  TDialog::SetPosition(nx, ny);
  if (btn) btn->SetPosition(x + btn_ox, y + btn_oy);
}

void TDialogOk::SetButton(gfx::ImageRef image, int ox, int oy) {
  btn_ox = ox;
  btn_oy = oy;
  btn = CreateDialogButton(std::move(image), x + ox, y + oy);
}

void TDialogOk::Update() {
  if (!Active) return;
  if (State != 0) {
    UpdateAnim();
    return;
  }
  if (!btn) return;
  Focus.Set({btn.get()}, btn.get());
  Focus.Update();
  btn->Update();
  if (btn->Pressed()) Close();
}

void TDialogOk::Draw() {
  if (!Active) return;
  TDialog::Draw();
  DrawButton(btn.get());
}

// ---- TDialogYesNo ----

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(gfx::ImageRef image, int x, int y) {
  auto d = std::make_shared<TDialogYesNo>();
  d->Init(std::move(image), x, y, TipsSound);
  d->Start();
  return d;
}

void TDialogYesNo::SetPosition(int nx, int ny) {
  TDialog::SetPosition(nx, ny);
  if (btn1) btn1->SetPosition(x + btn1_ox, y + btn1_oy);
  if (btn2) btn2->SetPosition(x + btn2_ox, y + btn2_oy);
}

void TDialogYesNo::SetButton1(gfx::ImageRef image, int ox, int oy) {
  btn1_ox = ox;
  btn1_oy = oy;
  btn1 = CreateDialogButton(std::move(image), x + ox, y + oy);
}

void TDialogYesNo::SetButton2(gfx::ImageRef image, int ox, int oy) {
  btn2_ox = ox;
  btn2_oy = oy;
  btn2 = CreateDialogButton(std::move(image), x + ox, y + oy);
}

void TDialogYesNo::Update() {
  if (!Active) return;
  if (State != 0) {
    UpdateAnim();
    return;
  }
  Focus.Set({btn1.get(), btn2.get()}, btn2.get());  // Escape says no
  Focus.Update();
  if (btn1) btn1->Update();
  if (btn2) btn2->Update();
}

void TDialogYesNo::Draw() {
  if (!Active) return;
  TDialog::Draw();
  DrawButton(btn1.get());
  DrawButton(btn2.get());
}
