// Fading dialog boxes: plain, with one button, with two buttons.
#pragma once
#include <memory>
#include <string>

#include "frontend/Widgets.h"
#include "platform/AudioDevice.h"

class TDialog {
 public:
  int x = 0, y = 0;
  float Alpha = 0.0f;
  uint8_t State = 0;  // 0 shown, 1 fading in, 2 fading out
  uint8_t Active = 0;
  gfx::ImageRef Image;
  audio::SoundRef ActivateSound;
  uint8_t Complete = 0;
  std::string Text;
  int Text_X = 0, Text_Y = 0;
  uint8_t TextCentered = 0;
  float TextScaleX = 1.0f, TextScaleY = 1.0f;
  FontRef Font;
  int Handle_x = 0, Handle_y = 0;
  float AlphaInSpeed = 0.1f;
  float AlphaOutSpeed = 0.1f;
  TFocus Focus;  // over the dialog's buttons

  virtual ~TDialog() = default;
  virtual void Init(gfx::ImageRef image, int nx, int ny, audio::SoundRef sound);
  virtual void Start();
  virtual void SetText(const std::string& text, int tx, int ty);
  virtual void SetPosition(int nx, int ny);
  virtual void SetCenterPosition(int cx, int cy);
  virtual void SetImage(gfx::ImageRef image);
  virtual void SetTransformCenter(int hx, int hy) { Handle_x = hx, Handle_y = hy; }
  virtual void Close() { State = 2; }
  // Fits the box to its text as a comic's balloon fits its words: the words broken to an even
  // measure, the box as wide as the lines and as tall as they are with `roomBelow` pixels under
  // them (its buttons), never narrower than `minWidth` nor larger than the picture.
  void FitToText(int roomBelow, int minWidth = 0);
  virtual void UpdateAnim();
  virtual void Update();
  virtual void Draw();
  // The box as drawn: the picture's size, or the size fitted to the text.
  int ImageW() const { return BoxW ? BoxW : Image ? Image->Width() : 0; }
  int ImageH() const { return BoxH ? BoxH : Image ? Image->Height() : 0; }
  // The text as the box shows it.
  const std::string& ShownText() const { return Laid.empty() ? Text : Laid; }

  // A fitted box loses its top part, not its bottom, and its left part, not its right: the
  // side that holds a speech box's tail keeps pointing at the speaker.
  uint8_t FitFromTop = 0, FitFromLeft = 0;

 protected:
  int BoxW = 0, BoxH = 0;  // the fitted size, 0 for the picture's own
  std::string Laid;        // the text broken to the fitted measure, empty when not fitted

  // Draws a dialog's button at the dialog's opacity.
  void DrawButton(TButton* button) const;
};

class TDialogOk : public TDialog {
 public:
  ButtonRef btn;
  int btn_ox = 0, btn_oy = 0;

  static std::shared_ptr<TDialogOk> Create(gfx::ImageRef image, int x, int y);
  void SetPosition(int nx, int ny) override;
  void Update() override;
  void Draw() override;
  virtual void SetButton(gfx::ImageRef image, int ox, int oy);
};

class TDialogYesNo : public TDialog {
 public:
  ButtonRef btn1, btn2;
  int btn1_ox = 0, btn1_oy = 0, btn2_ox = 0, btn2_oy = 0;

  static std::shared_ptr<TDialogYesNo> Create(gfx::ImageRef image, int x, int y);
  void SetPosition(int nx, int ny) override;
  void Update() override;
  void Draw() override;
  virtual void SetButton1(gfx::ImageRef image, int ox, int oy);
  virtual void SetButton2(gfx::ImageRef image, int ox, int oy);
};

// The widest line of text that a fitted box `width` pixels wide holds, its text `textX` pixels
// in from the left.
int TextRoom(int width, int textX);

// The words of `text` broken into as few lines as fit `room` pixels, and those lines as even as
// that count allows; the text's own line breaks count as spaces.
std::string WrapEvenly(TBitmapFont& font, const std::string& text, int room);

// Dialog buttons react to a smaller rectangle than their picture.
ButtonRef CreateDialogButton(gfx::ImageRef image, int x, int y);
