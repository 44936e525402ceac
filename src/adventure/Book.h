// The book of artefacts in the lower left of the island map: pages with a drawing and empty
// places for their pieces, one piece per stage. A found piece flies onto its page and pays its
// coins; a completed page presents its artefact and the book turns to the next page.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "effects/MotionPath.h"
#include "platform/Graphics.h"

class TPage;
class TPagePiece;
class TText;
class TBook;

// A found piece flying from the middle of the screen onto its place.
class TAnimPieceFound {
 public:
  TPagePiece* Piece = nullptr;
  int Steps = 180;  // countdown of the flight
  float Timer = 0;  // curve parameter
  int DelayTime = 25;
  int Complete = 0;
  float x = 450, y = 280;
  float Scale = 1.7f;
  int Angle = 0;

  static std::shared_ptr<TAnimPieceFound> Create(TPagePiece* piece);
  virtual ~TAnimPieceFound() = default;
  virtual void Update();
  virtual void Draw();
};

// The light flash of the visible pieces of a page when a piece lands.
class TAnimPieceBlik {
 public:
  TPagePiece* Piece = nullptr;
  float Alpha = 0;
  int Counter = 180;
  int Complete = 0;

  static std::shared_ptr<TAnimPieceBlik> Create(TPagePiece* piece);
  virtual ~TAnimPieceBlik() = default;
  virtual void Update();
  virtual void Draw();
};

// The artefact of a completed page shown full-screen as a new find, then flying away.
class TAnimArtefactFound : public TCubicBezier {
 public:
  int State = 0;  // 0 appearing, 1 to the centre, 2 shown, 3 flying away
  int Complete = 0;
  int del = 0;  // frames shown in state 2
  std::shared_ptr<TText> Text;
  float ScrAlpha = 0;
  std::string HelpText;
  float HelpAlpha = 0;
  int HelpState = 0;  // 0 steady, 1 fading in, 2 fading out

  static std::shared_ptr<TAnimArtefactFound> Create(const TPage& page);
  void Update() override;
  void Draw() override;

 private:
  void Appear();
  void StartFlyAway();
  void UpdateHelp();
};

class TPagePiece {
 public:
  int x = 0, y = 0;  // centre on screen
  gfx::ImageRef Image;
  uint8_t Frame = 0;  // index within the page
  int Stage = 0;      // the stage whose reaching opens the piece
  int Cost = 0;       // coins paid when it is found
  TPage* Page = nullptr;
  std::shared_ptr<TAnimPieceFound> AnimFound;
  std::shared_ptr<TAnimPieceBlik> AnimBlik;

  virtual ~TPagePiece() = default;
  virtual void Update();
  virtual void Draw();
  virtual void CreateAnimFound();
  virtual void CreateAnimBlik();
  virtual int IsAnim() const;
  virtual void AnimStop();
  virtual int IsActive() const;

 private:
  void Landed();
  // The piece's coins, counted up over `frames` (0: at once), saved with the stage's reward.
  void Pay(int frames);
};
using PieceRef = std::shared_ptr<TPagePiece>;

class TPage {
 public:
  int x = 0, y = 0;  // where the artefact first shows
  std::string Name;
  gfx::ImageRef PageImage;
  gfx::ImageRef TitleImage;  // the page's name, over it
  gfx::ImageRef ArtefactImage;
  std::list<PieceRef> PieceList;
  int MinStage = 1000;
  int MaxStage = 0;
  TBook* Owner = nullptr;  // the book that presents the page's artefact

  virtual ~TPage() = default;
  virtual void AddPiece(PieceRef piece);
  virtual int IsComplete() const;
  virtual int IsAnim() const;
  virtual void AnimStop();
  virtual void Update();
  virtual void Draw();
  // Current for the stage: from one stage before its first piece up to its last piece.
  bool IsCurrentFor(int stage) const { return MinStage - 1 <= stage && stage < MaxStage; }
};
using PageRef = std::shared_ptr<TPage>;

class TBook {
 public:
  static constexpr int MAX_PAGES = 7;
  static constexpr int PAGE_X = 0, PAGE_Y = 282;  // top-left of the page drawings

  std::list<PageRef> PageList;
  float FadeAlpha = 0;
  PageRef Fade;
  PageRef Page;
  int Refresh = 0;
  std::shared_ptr<TAnimArtefactFound> ArtefactAnim;
  int Complete = 0;  // 1: past the last stage, the closing page is shown

  virtual ~TBook() = default;
  virtual void LoadFromXml(const std::string& url);
  virtual int RefreshPage(int fade);
  virtual int OpenNewPiece();
  virtual void AddPage(PageRef page);
  virtual int IsAnim() const;
  virtual void AnimStop();
  virtual void UpdateAnim();
  virtual void DrawAnim();
  virtual void Update();
  virtual void Draw();
};
