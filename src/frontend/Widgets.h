// The widget kit: image buttons, check box, text field, name list, progress bar, slider.
// Owners call Update and Draw once per frame and then ask what happened.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

class TBitmapFont;
using FontRef = std::shared_ptr<TBitmapFont>;

// Whether the mouse, as a 1 x 1 box, touches the rectangle (edges inclusive).
bool MouseInRect(int x, int y, int w, int h);
// A click of the left button latched this frame.
bool LeftClicked();
// Enter, Space, Escape, or a pad's A or B: what moves on a screen that waits for a click.
bool ContinueKeyHit();
// A left click or one of those keys.
bool ContinueHit();

class TButton {
 public:
  gfx::ImageRef image;
  int x = 0, y = 0;
  float Alpha = 0.0f;
  uint8_t State = 0;  // 0 idle, 1 mouse over, 2 clicked in this frame
  uint8_t Activ = 1;
  int ImageFrames = 0;
  int coll_x = 0, coll_y = 0, coll_w = 0, coll_h = 0;
  uint8_t Focus = 0;     // the keyboard focus is on it (lit while the focus is shown)
  uint8_t KeyPress = 0;  // pressed by a key or a pad; the next Update takes it
  uint8_t Sideways = 0;  // Left and Right are its own (a slider's), not the focus's

  static std::shared_ptr<TButton> Create(gfx::ImageRef image, int x, int y);
  virtual ~TButton() = default;
  // Sets the picture, the position and a hit rectangle covering the picture.
  void Init(gfx::ImageRef img, int nx, int ny);
  virtual void Update();
  virtual void Draw();
  virtual bool Pressed() const { return State == 2; }
  virtual void SetCollideRect(int cx, int cy, int cw, int ch);
  virtual void SetActiv(uint8_t flag);
  virtual uint8_t GetActiv() const { return Activ; }
  virtual void SetPosition(int nx, int ny) { x = nx, y = ny; }
  virtual void Reset() { Alpha = 0.0f, State = 0; }
};
using ButtonRef = std::shared_ptr<TButton>;

// Of the points, the nearest one that lies from (x, y) in the direction (dx, dy), sideways
// distance counting double; -1 when none lies that way.
int NearestToward(int x, int y, const std::vector<std::pair<int, int>>& points, int dx, int dy);

// The keyboard and pad focus over the buttons of one table, dialog or screen. The arrows move
// it to the nearest button that way (past the last one it wraps), Tab and Shift+Tab along the
// ring; Enter, Space or pad A press the focused button, Escape or pad B the back button. The
// press goes through the button's own Update, so a key does exactly what a click does there.
class TFocus {
 public:
  // The buttons in Tab order, the one Escape presses (or none), and the one focused when the
  // focused button is not among them (else the first). Keeps the focus when called again.
  void Set(std::vector<TButton*> ring, TButton* back = nullptr, TButton* first = nullptr);
  // Once per frame, before the buttons' own Update.
  void Update();
  TButton* Current() const;

 private:
  void Step(int delta);
  void Toward(int dx, int dy);
  std::vector<TButton*> buttons;
  TButton* back = nullptr;
  size_t current = 0;
};

// Keeps the stand-in button of a widget that is no button (a photo, a shop item, a trophy, a
// slider) over its rectangle, so the focus can reach it.
void PlaceKey(TButton& key, int x, int y, int w, int h);
// Whether a widget is pointed at: its stand-in's focus while keys lead, else the mouse `over`
// it.
bool PointedAt(const TButton& key, bool over);

// The focus shown on a widget without a hover look: a pulsing gold frame around the
// rectangle, `glow` (0 .. 1) its pulse.
void DrawFocusFrame(float x, float y, float w, float h, float glow);

class TCheckBox {
 public:
  gfx::ImageRef image;
  int x = 0, y = 0, w = 0, h = 0;
  uint8_t state = 0;
  uint8_t Activ = 0;  // 1 only in the frame a click toggled the box
  TButton Key;        // stands for the box in a focus; Enter toggles it

  static std::shared_ptr<TCheckBox> Create(gfx::ImageRef image, int x, int y);
  virtual ~TCheckBox() = default;
  virtual void Update();
  virtual void Draw();
  virtual bool IsChecked() const { return state != 0; }
  virtual void SetChecked(bool flag) { state = flag ? 1 : 0; }
  virtual void SetPosition(int nx, int ny) { x = nx, y = ny; }
};

constexpr uint8_t MAX_CHAR = 9;

class TTextField {
 public:
  int x = 0, y = 0;
  std::string text;  // UTF-8
  FontRef font;
  int carret = 0;  // characters left of the caret
  int carretTime = 0;

  static std::shared_ptr<TTextField> Create(FontRef font, int x, int y, const std::string& text);
  virtual ~TTextField() = default;
  virtual void Update();
  virtual void Draw();
  virtual std::string GetText() const { return text; }
  virtual void SetText(const std::string& t);
  virtual void SetPosition(int nx, int ny) { x = nx, y = ny; }
};

class TTextBox {
 public:
  uint8_t max_item = 0;
  int x = 0, y = 0;
  FontRef font;
  std::vector<std::string> itemList;
  int item_w = 0, item_h = 0;
  std::string ActivItem;

  static std::shared_ptr<TTextBox> Create(FontRef font, int x, int y, int item_w, int item_h,
                                          uint8_t max_item);
  virtual ~TTextBox() = default;
  virtual void Update();
  virtual void Draw();
  virtual std::string GetItem() const { return ActivItem; }
  virtual std::string GetItemNum(int i) const;
  virtual void AddItem(const std::string& s);
  virtual void SetItem(const std::string& s);
  virtual uint8_t GetItemCount() const { return static_cast<uint8_t>(itemList.size()); }
  virtual void DeleteItem(const std::string& s);
  virtual void SetPosition(int nx, int ny) { x = nx, y = ny; }
};

class TProgressBar {
 public:
  gfx::ImageRef fon_img, bar_img;
  int x = 0, y = 0;
  float coeff = 0.0f;
  int procent = 0;
  int vertical = 0;
  int prcAmount = 100;

  static std::shared_ptr<TProgressBar> Create(gfx::ImageRef fon, gfx::ImageRef bar, int x, int y,
                                              int vertical, int prcAmount);
  virtual ~TProgressBar() = default;
  virtual void Draw();
  virtual void Set(int n);
  virtual void SetPosition(int nx, int ny) { x = nx, y = ny; }
};

class TSlider {
 public:
  gfx::ImageRef fon_img, scroll_img;
  int x = 0, y = 0;
  float value = 0.0f;
  float variable = 0.0f;
  int size = 0;
  int l_step = 0, r_step = 0;
  uint8_t Activ = 0;  // dragged, or moved by a key in this frame
  TButton Key;        // stands for the slider in a focus; Left and Right move it

  static std::shared_ptr<TSlider> Create(gfx::ImageRef fon, gfx::ImageRef scroll, int x, int y,
                                         int l_step, int r_step, float value);
  virtual ~TSlider() = default;
  virtual void Update();
  virtual void Draw();
  virtual void SetValue(float v);
  virtual float GetValue() const { return value; }
  virtual void SetPosition(int nx, int ny) { x = nx, y = ny; }
};
