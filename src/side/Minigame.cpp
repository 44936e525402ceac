/*
 * Runs the bonus game between boards: pieces fall from the top, a click or the OK key catches one,
 * and it flies along a curve into the chest while the bar fills. MinigameLoop reads the settings
 * first, then calls Init and LoadResourse, and runs Update and Draw until the game state changes.
 * Update lets one thing act at a time: pause table, statistics, Play / Skip dialog, opening text
 * or the falling pieces. When the last piece is gone, UpdateLevel pays coins and opens the
 * statistics, after which the next board or the map follows. The base class holds what does not
 * depend on the pieces: background, chest, dialog and exits.
 */
#include "side/Minigame.h"

#include <cmath>
#include <cstdio>
#include <list>

#include "adventure/ScoreCoin.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeBar.h"
#include "boards/frame/UpperCase.h"
#include "boards/match3/Match3Resources.h"
#include "boards/puzzle/PuzzleResources.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "data/Xml.h"
#include "effects/BoardFX.h"
#include "effects/Emitter.h"
#include "effects/MotionPath.h"
#include "effects/Text.h"
#include "frontend/Dialogs.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

constexpr int DIALOG_FRAME = 229;  // the Play / Skip dialog opens on this frame of a minigame
// Must stay above DIALOG_FRAME: the counter stops here, past the opening frame, so the dialog
// opens once per game.
constexpr int DIALOG_TIMER_END = 230;
constexpr float FALLEN_Y = 830;  // a piece below this has left the screen
constexpr int PIECE_W = 48, PIECE_H = 52, PIECE_FRAMES = 9;
constexpr int CHEST_X = 725, CHEST_Y = 524;
constexpr float CHEST_X_TARGET = 720, CHEST_Y_TARGET = 525;
constexpr int FLIGHT_STEPS = 50;
constexpr float GLOW_STEP = 0.07f;
constexpr float SPIN_LIMIT = 5;

// The animated background of each game; collapse and puzzle join once their screens exist.
struct TFonSet {
  // The sets below are filled by position, so this order of members must match their initialisers.
  void (*Load)();
  void (*Update)();
  void (*Draw)();
  void (*Free)();
};

// The falling piece a key catches: the one on screen nearest the chest.
const TMiniGamePiece* NearestToChest(const std::list<MiniGamePieceRef>& pieces) {
  // The result is a borrowed pointer, good only while the piece stays in the list, and null when
  // no piece qualifies.
  const TMiniGamePiece* nearest = nullptr;
  float best = 0;
  for (const MiniGamePieceRef& p : pieces) {
    const float d = std::hypot(p->x - CHEST_X_TARGET, p->y - CHEST_Y_TARGET);
    // Pieces whose centre is still above the screen do not count. On equal distance the piece made
    // earlier is kept.
    if (p->y < 0 || (nearest && d >= best)) continue;
    nearest = p.get();
    best = d;
  }
  return nearest;
}

// Gives null for a missing level or another game name, and the callers then simply go without a
// background.
const TFonSet* FonOf(const LevelRef& level) {
  static const TFonSet match3{LoadMatch3Fon, UpdateMatch3Fon, DrawMatch3Fon, FreeMatch3Fon};
  static const TFonSet collapse{LoadCollapseFon, UpdateCollapseFon, DrawCollapseFon,
                                FreeCollapseFon};
  static const TFonSet puzzle{LoadPuzzleFon, UpdatePuzzleFon, DrawPuzzleFon, FreePuzzleFon};
  if (level && level->Game == "match3") return &match3;
  if (level && level->Game == "collapse") return &collapse;
  if (level && level->Game == "puzzle") return &puzzle;
  return nullptr;
}

int PieceW() {
  return MinigamePieceImage ? MinigamePieceImage->Width() : PIECE_W;
}
int PieceH() {
  return MinigamePieceImage ? MinigamePieceImage->Height() : PIECE_H;
}

// A number after a sign ("+70", "$12"); formatted directly, which also keeps GCC 12 from a
// false overlap warning on string concatenation.
std::string Prefixed(const char* sign, int n) {
  // Room for a short sign and any int; snprintf would cut a longer text rather than overrun the
  // buffer.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%d", sign, n);
  return buf;
}

void Emit(const EmitterRef& e) {
  if (e) e->Update();
}

}  // namespace

// ---- TSunduk ----

std::shared_ptr<TSunduk> TSunduk::Create(gfx::ImageRef image, int x, int y) {
  auto s = std::make_shared<TSunduk>();
  s->image = std::move(image);
  s->x = x, s->y = y;
  return s;
}

void TSunduk::Free() {
  image = nullptr;
}

// The glow rises while trigger is 1, falls while it is 2, and rests at 0. From 0, fifteen steps of
// 0.07 reach 1.05, the next frame clamps the value to 1 and turns it round, and the fall ends the
// same way with a clamp to 0.
void TSunduk::Update() {
  if (trigger == 1) {
    if (value >= 1) {
      value = 1;
      trigger = 2;
    } else {
      value += GLOW_STEP;
    }
  } else if (trigger == 2) {
    if (value > 0) {
      value -= GLOW_STEP;
    } else {
      value = 0;
      trigger = 0;
    }
  }
}

void TSunduk::Draw() {
  if (!image) return;
  gfx::DrawImage(*image, x, y, 0);
  // The glow is the second frame of the picture, so a picture with a single frame shows none.
  if (value <= 0 || image->Frames() < 2) return;
  // The lit frame swells with its opacity, by 3% at most: a value of 0.5 gives a scale of 1.015.
  const float s = 1 + 0.03f * value;
  gfx::SetAlpha(value);
  gfx::SetScale(s, s);
  gfx::DrawImage(*image, x, y, 1);
  gfx::SetScale(1, 1);
  gfx::SetAlpha(1);
}

// ---- TBaseMinigame ----

void TBaseMinigame::Set(LevelRef level, LevelRef next) {
  Level = std::move(level);
  NextLevel = std::move(next);
}

void TBaseMinigame::ExitToMap(int fade) {
  if (fade)
    ChangeState(STATE_MAP, 1);
  else
    SetState(STATE_MAP);
}

void TBaseMinigame::ExitToGame(int fade) {
  const int state = NextLevel ? BoardStateOf(NextLevel->Game) : -1;
  // A next level of no known game is never started: the adventure goes on from the map.
  if (state < 0) return ExitToMap(fade);
  // Set only once the next level is known to be playable; leaving for the map keeps CurrentLevel
  // as it was.
  CurrentLevel = NextLevel;
  if (fade)
    ChangeState(static_cast<uint8_t>(state), 1);
  else
    SetState(static_cast<uint8_t>(state));
}

void TBaseMinigame::CreateDialog() {
  if (DialogTimer >= DIALOG_TIMER_END) return;
  // Counts calls since Init: the 229th opens the dialog, the 230th brings the counter to its end,
  // and later calls return above.
  if (++DialogTimer != DIALOG_FRAME) return;
  Dialog = TDialogYesNo::Create(ImgTipTable1, 310, 190);
  Dialog->SetText(DialogText, 25, 25);
  Dialog->SetButton1(ImgBtnPlay, 30, 110);
  Dialog->SetButton2(ImgBtnSkip, 190, 110);
}

// Play only starts closing the dialog, and TMinigame::Update drops it once it is Complete. Skip
// starts the fade to the next board and leaves the dialog in place meanwhile.
void TBaseMinigame::UpdateDialog() {
  if (NextState != GameState) return;  // skipped: nothing acts while the screen fades out
  Dialog->Update();
  if (Dialog->btn1 && Dialog->btn1->Pressed()) {
    Dialog->Close();
    Dialog->btn1->Reset();
    Sound::Play(ClickSound);
  } else if (Dialog->btn2 && Dialog->btn2->Pressed()) {
    Dialog->btn2->Reset();
    ExitToGame(1);
    Sound::Play(ClickSound);
  }
}

void TBaseMinigame::UpdateHud() {
  UpdatePauseButton();
}

void TBaseMinigame::DrawHud() {
  DrawLevelPanel();
}

void TBaseMinigame::LoadResourse() {
  if (const TFonSet* fon = FonOf(Level)) fon->Load();
  TimeBar = CreateTimeBar(485, 573);
  // The centring mode is a global setting that applies to pictures as they are loaded. It is
  // switched on for the chest, whose position is its centre, and then put back for other loads.
  const bool mid = gfx::AutoMidHandleOn();
  gfx::AutoMidHandle(true);
  Sunduk = TSunduk::Create(gfx::LoadAnimImage("pak::Data/Minigame/sunduk.png", 134, 134, 0, 2),
                           CHEST_X, CHEST_Y);
  gfx::AutoMidHandle(mid);
}

void TBaseMinigame::RemoveResourse() {
  // The background is looked up through Level, so it has to be freed before Level is cleared at
  // the end.
  if (const TFonSet* fon = FonOf(Level)) fon->Free();
  TimeBar = nullptr;
  if (Sunduk) Sunduk->Free();
  Sunduk = nullptr;
  Dialog = nullptr;
  NextLevel = nullptr;
  Level = nullptr;
}

void TBaseMinigame::UpdateFon() {
  if (const TFonSet* fon = FonOf(Level)) fon->Update();
}

void TBaseMinigame::DrawFon() {
  if (const TFonSet* fon = FonOf(Level)) fon->Draw();
}

// ---- TMinigame ----

void TMinigame::Init() {
  PieceList.clear();
  BezierList.clear();
  BonusLevelText = TText::Create(StartFont, UpperCase(GameText.Find("BONUS_LEVEL")), 440, 270, 0);
  DialogText = GameText.Find("MINIGAME_TUTORIAL");
  Sound::Play(StartLevelSound);
  PieceCollect = 0;
  PieceCounter = 0;
  DialogTimer = 0;
  // UpdateLevel takes Score::value minus Score::temp as this game's score, so this has to run
  // before any piece is caught.
  Score::SetTemp();
  // PieceTimer keeps what the last minigame left: only the first one drops a piece at once.
}

void TMinigame::Free() {
  PieceList.clear();
  BezierList.clear();
  BonusLevelText = nullptr;
  // The text list is shared by all texts, so this removes every text in it, not just the opening
  // one.
  TText::TextList.clear();
}

// LoadLevel must have succeeded first, because Max_Piece is the divisor for the bar step. A bar
// picture 200 wide and 40 pieces give 5 per caught piece; without a bar picture the step is 0.
void TMinigame::LoadResourse() {
  ShowLoading();
  TBaseMinigame::LoadResourse();
  const bool mid = gfx::AutoMidHandleOn();
  gfx::AutoMidHandle(true);
  MinigamePieceImage =
      gfx::LoadAnimImage("pak::Data/Minigame/piece.png", PIECE_W, PIECE_H, 0, PIECE_FRAMES);
  gfx::AutoMidHandle(mid);
  TimeBar->Value = 0;  // the bar fills as pieces are caught
  // The bar is full when every piece has been caught.
  BarMultiply = static_cast<float>(TimeBar->bar_img ? TimeBar->bar_img->Width() : 0) /
                static_cast<float>(Max_Piece);
}

void TMinigame::RemoveResourse() {
  TBaseMinigame::RemoveResourse();
  MinigamePieceImage = nullptr;
}

bool TMinigame::LoadLevel() {
  if (!Level) return false;
  const xml::Doc doc = LoadOptionalXml(MINIGAME_LEVELS);
  const xmlNode* root = doc ? xml::Root(doc) : nullptr;
  if (!root || text::Lower(xml::Name(root)) != "minigame") return false;
  const xmlNode* found = nullptr;  // the last "level" of that name wins
  for (const xmlNode* child : xml::Elements(root))
    if (xml::Name(child) == "level" && xml::Attr(child, "name") == Level->MiniGame) found = child;
  if (!found) return false;
  const int freqMin = xml::AttrInt(found, "freq_min"), freqMax = xml::AttrInt(found, "freq_max");
  const float speedMin = xml::AttrFloat(found, "speed_min");
  const float speedMax = xml::AttrFloat(found, "speed_max");
  const int maxPiece = xml::AttrInt(found, "max_piece");
  // Settings that could never finish a game: no pieces, a pause that never counts down,
  // or pieces that never fall out of sight.
  if (maxPiece < 1 || freqMin < 0 || freqMax < 0 || speedMin <= 0 || speedMax <= 0) return false;
  // The members are written only after every check has passed, so a rejected level leaves the
  // earlier settings whole.
  Freq_Min = freqMin, Freq_Max = freqMax;
  Speed_Min = speedMin, Speed_Max = speedMax;
  Max_Piece = maxPiece;
  return true;
}

// Background, effects, the dialog counter and texts advance whichever branch below is taken, so
// pieces already caught keep flying behind a table or dialog. The order of the branches is their
// priority: falling pieces and the chest stand still until all the others are gone.
void TMinigame::Update() {
  if (QuitShown == 1) return;
  UpdateFon();
  UpdateFX();
  CreateDialog();
  TText::Update();
  if (PauseTable) {
    PauseTable->Update();
    if (PauseTable->Complete) PauseTable = nullptr;
  } else if (LevelStatistic) {
    LevelStatistic->Update();
    if (LevelStatistic->Complete) {
      LevelStatistic = nullptr;
      ExitToGame(0);  // the statistics have already faded to black
      StartFade(0);
    }
  } else if (Dialog) {
    UpdateDialog();
    if (Dialog && Dialog->Complete) Dialog = nullptr;
  } else if (BonusLevelText) {
    UpdatePauseButton();
    if (BonusLevelText->CharCount <= 0) BonusLevelText = nullptr;
  } else {
    UpdatePiece();
    UpdateLevel();
    Sunduk->Update();
    UpdateHud();
  }
}

// The call order is the layering: falling pieces cover the chest and the caught pieces in flight,
// and tables and the dialog come last, on top.
void TMinigame::Draw() {
  gfx::Cls();
  DrawFon();
  Sunduk->Draw();
  DrawHud();
  DrawFX();
  DrawPiece();
  TText::Draw();
  if (PauseTable) PauseTable->Draw();
  if (LevelStatistic) LevelStatistic->Draw();
  if (Dialog) Dialog->Draw();
}

void TMinigame::UpdatePiece() {
  if (PieceCounter < Max_Piece) {
    // PieceTimer holds the frames left to the next drop: a pause of 30 drops the next piece 30
    // frames later, while 0 and 1 both drop one on the next frame. Once Max_Piece have been made,
    // no more follow.
    if (PieceTimer > 0) --PieceTimer;
    if (PieceTimer == 0) {
      PieceTimer = rnd::Rand(Freq_Min, Freq_Max);
      CreatePiece();
      ++PieceCounter;
    }
  }
  const bool click = GetMouseHit(1) > 0;
  // Chosen before the pieces move, and matched by address in the loop. If a click and the key come
  // together, whichever piece stands earlier in the list is caught.
  const TMiniGamePiece* keyed =
      input::ActionHit(input::ACT_OK) ? NearestToChest(PieceList) : nullptr;
  const int mx = input::MouseX(), my = input::MouseY();
  for (auto it = PieceList.begin(); it != PieceList.end();) {
    TMiniGamePiece& p = **it;
    p.y += p.speed;
    p.angle += p.rotation;
    // The hit box follows the drawn size but not the rotation, and the mouse counts as a box of
    // one pixel.
    const bool underMouse =
        click && RectsOverlapCentered(static_cast<int>(p.x), static_cast<int>(p.y),
                                      static_cast<int>(PieceW() * p.scale),
                                      static_cast<int>(PieceH() * p.scale), mx, my, 1, 1, 0);
    if (underMouse || &p == keyed) {
      // Smaller pieces are worth more: scale 1.2 gives 70 points, 1.0 gives 84 and 0.77 gives 100,
      // with the fraction cut off.
      const int points = static_cast<int>(70 * (2.2f - p.scale));
      ++PieceCollect;
      Score::Plus(points);
      CreateBezier(p);
      TScoreFX::Create(ScoreFont, static_cast<int>(p.x), static_cast<int>(p.y),
                       Prefixed("+", points), 0.03f);
      Sound::Play(Piece3Sound);
      // Erasing can destroy the piece, so everything that reads p has to come before this.
      PieceList.erase(it);
      return;  // one click catches one piece, the earliest made under the mouse
    }
    // A missed piece costs no points but lowers the accuracy. It must leave the list, because the
    // level ends only when the list is empty.
    it = p.y > FALLEN_Y ? PieceList.erase(it) : std::next(it);
  }
}

void TMinigame::DrawPiece() {
  if (!MinigamePieceImage) return;
  for (const MiniGamePieceRef& p : PieceList) {
    gfx::SetScale(p->scale, p->scale);
    gfx::SetRotation(p->angle);
    gfx::DrawImage(*MinigamePieceImage, p->x, p->y, p->frame);
  }
  // Scale and rotation are global drawing state; left as they are, they would distort whatever is
  // drawn next.
  gfx::SetRotation(0);
  gfx::SetScale(1, 1);
}

void TMinigame::CreatePiece() {
  auto p = std::make_shared<TMiniGamePiece>();
  const int frames = MinigamePieceImage ? MinigamePieceImage->Frames() : PIECE_FRAMES;
  p->x = static_cast<float>(rnd::Rand(285, 750));
  // Half a piece above the top edge, so it slides into view: with a height of 52 the centre starts
  // at -26.
  p->y = static_cast<float>(-(PieceH() / 2));
  // Frames are numbered from 0, hence the draw from 1 shifted down by one.
  p->frame = static_cast<uint8_t>(rnd::Rand(1, frames) - 1);
  p->speed = rnd::RandF(Speed_Min, Speed_Max);
  p->scale = rnd::RandF(0.77f, 1.2f);
  p->angle = 0;
  p->rotation = rnd::RandF(-5, 5);
  PieceList.push_back(p);
}

void TMinigame::UpdateLevel() {
  // Both tests are needed: the list can also be empty between two drops. This passes once per
  // game, because the statistics opened below take over Update and keep the coins from being paid
  // again.
  if (PieceCounter != Max_Piece || !PieceList.empty()) return;
  // Cut to a whole percent: 33 of 40 pieces is 82.5 and shows as 82%.
  const int accuracy = static_cast<int>(PieceCollect * (100.0f / Max_Piece));
  const int levelScore = Score::value - Score::temp;
  // Ten points make a coin and the rest is dropped, so 845 points pay 84.
  const int coins = levelScore / 10;
  // The statistics promise these coins, so they are paid like a board's.
  Coin::Plus(coins, 0);
  // Saved after the coins are added, so that they are part of the saved profile.
  SaveProfile();
  ShowStatistic(4);
  LevelStatistic->SetItem(0, GameText.Find("ACCURACY"), std::to_string(accuracy) + "%");
  LevelStatistic->SetItem(1, GameText.Find("PIECE_COLLECT"),
                          std::to_string(PieceCollect) + "/" + std::to_string(Max_Piece));
  LevelStatistic->SetItem(2, GameText.Find("LEVEL_SCORE"), std::to_string(levelScore));
  LevelStatistic->SetItem(3, GameText.Find("LEVEL_COIN"), Prefixed("$", coins));
}

// The flight bends through a point 100 to the left of the piece and 50 below it. Each draw takes
// off one hundredth of the piece's starting scale, so about 50 steps halve it, for example from
// 1.2 to 0.6. The flight takes over the piece's frame, angle and spin, so the change from falling
// to flying does not show.
void TMinigame::CreateBezier(const TMiniGamePiece& piece) {
  auto b = TBezier::Create(MinigamePieceImage, piece.x, piece.y, piece.x - 100, piece.y + 50,
                           CHEST_X_TARGET, CHEST_Y_TARGET, FLIGHT_STEPS, piece.frame);
  b->angle = piece.angle;
  b->scale = piece.scale;
  b->AlphaDelta = piece.scale * 0.01f;
  b->ScaleDelta = piece.scale * 0.01f;
  b->AngleDelta = piece.rotation;
  BezierList.push_back(b);
}

void TMinigame::UpdateBizier() {
  for (auto it = BezierList.begin(); it != BezierList.end();) {
    TBezier& b = **it;
    b.Update();
    if (MagicWantEmitter) {
      // One emitter serves all flights: it is moved to each in turn and leaves two particles
      // there.
      MagicWantEmitter->SetPosition(static_cast<int>(b.pos.x), static_cast<int>(b.pos.y));
      MagicWantEmitter->CreateParticle(2);
    }
    // The spin grows by half a degree per frame up to five degrees per frame.
    if (b.AngleDelta > 0 && b.AngleDelta < SPIN_LIMIT) b.AngleDelta += 0.5f;
    // The limit is tested before the step, so a spin of 3 settles at 5, but 4.8 ends at 5.3. A
    // spin of exactly 0 stays 0.
    if (b.AngleDelta < 0 && b.AngleDelta > -SPIN_LIMIT) b.AngleDelta -= 0.5f;
    // The exact comparison relies on the timer landing on 1.0f; a flight whose timer stepped past
    // it would stay in the list.
    if (b.timer == 1.0f) {
      if (Sunduk) Sunduk->SetGlow();
      it = BezierList.erase(it);
    } else {
      ++it;
    }
  }
}

// Drawing also advances the fade, shrink and spin, so it must run once per update: a second draw
// in a frame would speed them up, a skipped one would slow them.
void TMinigame::DrawBizier() {
  for (const auto& b : BezierList) {
    b->alpha -= b->AlphaDelta;
    b->scale -= b->ScaleDelta;
    b->angle += b->AngleDelta;
    b->Draw();
  }
}

void TMinigame::UpdateFX() {
  Emit(Sunduk2Emitter);
  Emit(MagicWantEmitter);
  UpdateBizier();
  TScoreFX::UpdateAll();
  Emit(TimerBoobleEmitter);
}

void TMinigame::DrawFX() {
  if (Sunduk2Emitter) Sunduk2Emitter->Draw();
  if (MagicWantEmitter) MagicWantEmitter->Draw();
  DrawBizier();
  TScoreFX::DrawAll();
}

void TMinigame::UpdateHud() {
  // Once the statistics are up (and the bonus saved), the pause table cannot open over them.
  if (!LevelStatistic) TBaseMinigame::UpdateHud();
  // Worked out afresh from the count rather than added to, so the bar cannot drift from the number
  // of pieces caught.
  TimeBar->Value = PieceCollect * BarMultiply;
}

void TMinigame::DrawHud() {
  TBaseMinigame::DrawHud();
  TimeBar->Draw();
}

// ---- the loop of STATE_MINIGAME ----

void MinigameLoop() {
  StartFade(0);
  // Missing or unusable settings skip the bonus: on to the next level or the map. They are
  // read first so that a skipped bonus loads nothing.
  if (!Minigame.LoadLevel()) {
    // ExitToGame reads NextLevel, so the levels may be cleared only after it.
    Minigame.ExitToGame(0);
    Minigame.Set(nullptr, nullptr);
    return;
  }
  Minigame.Init();
  Minigame.LoadResourse();
  Music::ChangeVolume(1.0f, 500);
  while (GameState == STATE_MINIGAME) {
    // While paused the game neither moves nor draws, but the frame functions below keep running.
    if (!Paused) {
      Minigame.Update();
      Minigame.Draw();
    }
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
  // Reached once something has changed the game state. This also lets go of both levels, so Set
  // has to supply them again before the next run.
  Minigame.RemoveResourse();
  Minigame.Free();
}
