// The bonus game after a won adventure level: pieces fall over the background of the game
// just played, a click catches one, and caught pieces fly into the chest and fill the bar.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "adventure/Level.h"
#include "platform/Graphics.h"

class TDialogYesNo;
class TTimeBar;
class TText;
class TBezier;

// One falling piece; (x, y) is its centre.
class TMiniGamePiece {
 public:
  float x = 0, y = 0;
  uint8_t frame = 0;
  float speed = 0;  // pixels per frame downwards
  float scale = 0;
  float angle = 0;     // degrees
  float rotation = 0;  // degrees added to angle per frame
};
using MiniGamePieceRef = std::shared_ptr<TMiniGamePiece>;

// The chest at the bottom right; frame 1 of its picture is the glow that flashes when a
// piece lands.
class TSunduk {
 public:
  gfx::ImageRef image;
  int x = 0, y = 0;     // centre
  float value = 0;      // glow strength 0 .. 1
  uint8_t trigger = 0;  // 0 still, 1 glow rising, 2 glow falling

  static std::shared_ptr<TSunduk> Create(gfx::ImageRef image, int x, int y);
  virtual ~TSunduk() = default;
  virtual void Free();
  virtual void Update();
  virtual void Draw();
  virtual void SetGlow() { trigger = 1; }
};

class TBaseMinigame {
 public:
  LevelRef NextLevel;  // started when the minigame ends; null: back to the map
  LevelRef Level;      // the level just won
  std::shared_ptr<TDialogYesNo> Dialog;
  int DialogTimer = 0;  // frames since Init, stops at 230
  std::string DialogText;
  std::shared_ptr<TSunduk> Sunduk;
  std::shared_ptr<TTimeBar> TimeBar;

  virtual ~TBaseMinigame() = default;
  virtual void Set(LevelRef level, LevelRef next);
  virtual void ExitToMap(int fade);
  virtual void ExitToGame(int fade);
  virtual void CreateDialog();
  virtual void UpdateDialog();
  virtual void UpdateHud();
  virtual void DrawHud();
  virtual void LoadResourse();
  virtual void RemoveResourse();
  virtual void UpdateFon();
  virtual void DrawFon();
};

class TMinigame : public TBaseMinigame {
 public:
  std::list<MiniGamePieceRef> PieceList;
  int PieceTimer = 0;    // frames until the next piece
  int PieceCollect = 0;  // caught so far
  int PieceCounter = 0;  // made so far
  std::shared_ptr<TText> BonusLevelText;
  std::list<std::shared_ptr<TBezier>> BezierList;
  float BarMultiply = 0;  // bar pixels per caught piece
  int Freq_Min = 0, Freq_Max = 0;
  float Speed_Min = 0, Speed_Max = 0;
  int Max_Piece = 0;

  virtual void Init();
  virtual void Free();
  virtual void Update();
  virtual void Draw();
  virtual void UpdatePiece();
  virtual void DrawPiece();
  virtual void CreatePiece();
  virtual void UpdateLevel();
  virtual void CreateBezier(const TMiniGamePiece& piece);
  virtual void UpdateBizier();
  virtual void DrawBizier();
  virtual void UpdateFX();
  virtual void DrawFX();
  // Reads the settings named by Level->MiniGame; false when the file or the name is missing
  // or the settings could never finish a game (then the minigame is skipped). Runs before
  // LoadResourse, which sizes the bar's steps from Max_Piece.
  virtual bool LoadLevel();
  void UpdateHud() override;
  void DrawHud() override;
  void LoadResourse() override;
  void RemoveResourse() override;
};

// Kept for the whole program; never destroyed, so nothing of it outlives the renderer.
inline TMinigame& Minigame = *new TMinigame;
inline gfx::ImageRef MinigamePieceImage;  // 9 frames of 48 x 52, loaded per minigame

inline constexpr const char* MINIGAME_LEVELS = "pak::Data\\Minigame\\levels.xml";
