// Free play's level selection (three photos, one per game, arrows, preview and Play) and
// the small table that asks a new player for relaxed or timed play.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frontend/Tables.h"
#include "frontend/Widgets.h"

constexpr int CLICK_TIME = 20;  // frames within which a second click is a double click

// A photograph that rises from below the screen and then works as a button.
class TFoto {
 public:
  gfx::ImageRef image;
  int x = 0, y = 700;
  int speed = 20;
  uint8_t state = 0;  // 0 rising, 1 settling, 2 interactive, 3 lifting, 4 falling, 5 gone
  int timer = 0;
  int _delay = 0;
  uint8_t click = 0;
  uint8_t click2 = 0;
  int ClickCounter = 0;
  TButton Key;  // stands for the photo in the screen's focus; never drawn

  static std::shared_ptr<TFoto> Create(gfx::ImageRef image, int x, int delay);
  virtual ~TFoto() = default;
  virtual void Update();
  virtual void ButtonUpdate();
  virtual void Draw();
  virtual void Show();
  virtual void Hide();
  virtual bool Pressed() const { return click != 0; }
  virtual bool DoubleClick() const { return click2 != 0; }
};

// The preview picture of the active game's current level.
class TLevelImage {
 public:
  uint8_t Game = 0;
  uint8_t Level = 0;
  gfx::ImageRef Image;

  virtual ~TLevelImage() = default;
  virtual void Update();
  virtual void Draw();
};

class TSelectLevel {
 public:
  uint8_t SL_State = 0;  // 0 appearing, 1 interactive, 2 leaving
  float FonAlpha = 0.0f;
  float TableAlpha = 0.0f;
  std::shared_ptr<TFoto> Foto1, Foto2, Foto3;
  ButtonRef btnSLBack, btnSLPlay;
  ButtonRef btnArrowL, btnArrowR;
  std::shared_ptr<TLevelImage> LevelImage;
  std::string Level_txt;
  uint8_t Complete = 0;
  TFocus Focus;

  TSelectLevel();
  virtual ~TSelectLevel() = default;
  virtual void Reset();
  virtual void Update();
  virtual void Draw();

 private:
  void UpdateAppearing();
  void UpdateLeaving();
  void UpdateInteractive();
  void UpdateArrows(int c, int m);
  void StartLevel();
};

class TRelaxModeDialog : public TTable_A {
 public:
  ButtonRef btnRelax, btnTimed;
  std::string Text;
  uint8_t Complete = 0;  // its own flag, set by ExitTable

  TRelaxModeDialog();
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;

 private:
  // The pace is the player's from now on: it is saved and not asked again.
  void Choose(int relax);
};
