// The options, records and trophy tables that slide in over the menu, and the high-score
// list behind the records table.
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "frontend/Tables.h"
#include "frontend/Widgets.h"

// The options' rows, top to bottom, each centred on RowY(row) below the table's top; a new row
// goes before ROW_COUNT, and the table's picture grows by ROW_PITCH with it.
class TOptionsTable : public TTable_B {
 public:
  enum Row {
    ROW_SOUND,
    ROW_MUSIC,
    ROW_FULL_SCREEN,
    ROW_SHARP_PIXELS,
    ROW_RELAXED,
    ROW_LANGUAGE,
    ROW_COUNT
  };
  static constexpr int ROW_TOP = 94, ROW_PITCH = 48;
  static constexpr int RowY(int row) { return ROW_TOP + row * ROW_PITCH; }

  ButtonRef btnOk;
  std::shared_ptr<TSlider> SoundSlider, MusicSlider;
  std::shared_ptr<TCheckBox> FullScreenBox, SharpPixelsBox, RelaxModeBox;
  ButtonRef btnLanguageL, btnLanguageR;
  size_t Language = 0;  // index into GameLanguages(), shown in the language row
  size_t Spoken = 0;    // the one the game speaks, when the table opened

  TOptionsTable();
  void Show() override;
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;

 private:
  void PlaceWidgets();
  void UpdateLanguage();
  void DrawLanguage();
};

class TBitmapFont;

// A language's name as the options show it between the arrows: every name at one size, a name
// too wide for one line on two, and drawn smaller only where a single word is too wide even so.
struct TLanguageName {
  static constexpr float SIZE = 0.75f;
  std::string text;
  float scale = SIZE;
};
TLanguageName FitLanguageName(TBitmapFont& font, const std::string& name);

class TRecordsTable : public TTable_B {
 public:
  ButtonRef btnOk;

  TRecordsTable();
  void Show() override;
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;
};

// One trophy of the cabinet; x, y is its centre relative to the table.
class TTrophy {
 public:
  int x = 0, y = 0;
  gfx::ImageRef image;
  int stage = 0;  // earned once the player's stage is past this one
  std::string text;
  float alpha = 0.0f;  // of the name, raised while the mouse or the focus is on the trophy
  TButton Key;         // stands for an earned trophy in the table's focus; never drawn

  static std::shared_ptr<TTrophy> Create(gfx::ImageRef image, int x, int y, const std::string& text,
                                         int stage);
  virtual ~TTrophy() = default;
  virtual bool Active() const;
  virtual void Update(int tx, int ty);
  virtual void Draw(int tx, int ty);
};

class TTrophyTable : public TTable_B {
 public:
  ButtonRef btnOk;
  uint8_t Complete = 0;  // its own flag, set by ExitTable
  std::list<std::shared_ptr<TTrophy>> TrophyList;

  TTrophyTable();
  void Show() override;
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;
  virtual void AddTrophy(gfx::ImageRef image, int x, int y, const std::string& text, int stage);
};

constexpr int MAX_RECORDS = 4;  // index of the last of the five entries

// The five best scores, best first, kept in "Records.ini".
class TRecords {
 public:
  std::string file;
  std::array<std::string, MAX_RECORDS + 1> Name;
  std::array<int, MAX_RECORDS + 1> Score{};

  virtual ~TRecords() = default;
  virtual void Draw(const FontRef& font, int x, int y, int w, int h);
  virtual void Save();
  virtual void Load();
  virtual void Clear();
  virtual void Sort();
  // 1 when the score entered the list (which is then saved).
  virtual uint8_t Add(const std::string& name, int score);
};

inline TRecords Records;
