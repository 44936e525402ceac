/*
 * Runs the adventure's book: XML is turned into pages of pieces, and the page for the current
 * stage is drawn with its animations. OpenNewPiece starts a piece's flight, and Refresh holds back
 * the page change until that page is still. Each TBook::Update advances the page, then the
 * cross-fade, then the artefact's presentation. A landing piece pays its coins, makes the page's
 * active pieces flash and, on a complete page, hands the book an artefact animation.
 * TAdventure::Stage is the shared state that decides which pieces show, which page is current and
 * when the book is finished.
 */
#include "adventure/Book.h"

#include <algorithm>
#include <cmath>

#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/UpperCase.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "data/Xml.h"
#include "effects/BoardFX.h"
#include "effects/Text.h"
#include "platform/System.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int FrameCount(const gfx::ImageRef& image) {
  return image ? image->Frames() : 0;
}

}  // namespace

// ---- TAnimPieceFound ----

std::shared_ptr<TAnimPieceFound> TAnimPieceFound::Create(TPagePiece* piece) {
  auto anim = std::make_shared<TAnimPieceFound>();
  anim->Piece = piece;
  return anim;
}

void TAnimPieceFound::Update() {
  if (Complete) return;
  // The flight stands still while the delay runs down. The sound plays on the frame the count
  // reaches zero, and movement begins on the next update.
  if (DelayTime >= 1) {
    DelayTime -= 1;
    if (DelayTime == 0) Sound::Play(MagicSound);
    return;
  }
  if (ArtPieceEmitter) {
    ArtPieceEmitter->SetPosition(static_cast<int>(x - 15), static_cast<int>(y - 15));
    ArtPieceEmitter->CreateParticle(0);
  }
  // The cast drops the fraction, so a whole value of 2 or more falls by 2 a frame, not 1.5: 100
  // becomes 98.5, then 98.
  Steps = static_cast<int>(Steps - 1.5);
  if (Steps < 1) {
    Complete = 1;
    return;
  }
  // A cosine eases the flight at both ends: Steps 180 gives t = 0, 90 gives 0.5, and near 0 it
  // approaches 1.
  const float t = static_cast<float>((std::cos(Steps * kPi / 180.0) + 1.0) * 0.5);
  Timer = t;
  const float u = 1.0f - t;
  // A quadratic Bezier curve from (450, 280) to the piece's place on the page. The middle factors
  // 400 and 800 are twice the control point (200, 400). Over the same t the scale shrinks from 1.7
  // to 1 and the piece makes one full turn.
  x = 450 * u * u + 400 * u * t + Piece->x * t * t;
  y = 280 * u * u + 800 * u * t + Piece->y * t * t;
  Scale = 1.7f - 0.7f * t;
  Angle = static_cast<int>(360 * t);
}

void TAnimPieceFound::Draw() {
  if (!Piece->Image) return;
  gfx::SetRotation(static_cast<float>(Angle));
  gfx::SetScale(Scale, Scale);
  gfx::DrawImage(*Piece->Image, x, y, Piece->Frame);
  // Scale and rotation are drawing state that outlives the call, so both go back to neutral or
  // later draws would inherit them.
  gfx::SetScale(1.0f, 1.0f);
  gfx::SetRotation(0.0f);
}

// ---- TAnimPieceBlik ----

std::shared_ptr<TAnimPieceBlik> TAnimPieceBlik::Create(TPagePiece* piece) {
  auto anim = std::make_shared<TAnimPieceBlik>();
  anim->Piece = piece;
  anim->Counter = 180;
  return anim;
}

void TAnimPieceBlik::Update() {
  if (Counter <= 0) {
    Complete = 1;
    return;
  }
  // Half a sine wave: 180 down to 0 in steps of 3 takes 60 updates, brightest at 90. The update
  // after that sets Complete.
  Counter -= 3;
  Alpha = static_cast<float>(std::sin(Counter * kPi / 180.0));
}

void TAnimPieceBlik::Draw() {
  if (!Piece->Image) return;
  const gfx::Image& image = *Piece->Image;
  // TPagePiece::Draw leaves the drawing to the animation while one exists, so the plain picture
  // has to be drawn here under the additive copy.
  gfx::DrawImage(image, static_cast<float>(Piece->x), static_cast<float>(Piece->y), Piece->Frame);
  if (Counter <= 0) return;
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::SetAlpha(Alpha);
  gfx::DrawImage(image, static_cast<float>(Piece->x), static_cast<float>(Piece->y), Piece->Frame);
  gfx::SetAlpha(1.0f);
  gfx::SetBlend(gfx::ALPHABLEND);
}

// ---- TAnimArtefactFound ----

std::shared_ptr<TAnimArtefactFound> TAnimArtefactFound::Create(const TPage& page) {
  auto anim = std::make_shared<TAnimArtefactFound>();
  anim->image = page.ArtefactImage;
  anim->sp = {static_cast<float>(page.x), static_cast<float>(page.y)};
  anim->pos = anim->sp;
  anim->alpha = 0;
  if (ArtefactEmitter) ArtefactEmitter->SetPosition(page.x, page.y);
  return anim;
}

void TAnimArtefactFound::Appear() {
  const std::string title = UpperCase(GameText.Find("NEW_ARTIFACT"));
  if (StartFont) {
    Text = TText::Create(StartFont, title, 400, 120, 0);
    Text->Timer = 250;
    // Only this presentation updates and draws its title.
    TText::TextList.clear();
  }
  Sound::Play(MagicSound);
  HelpText = GameText.Find("NEW_ARTIFACT_TEXT");
  HelpState = 1;
  HelpAlpha = 0;
  cp1 = {177, 414};
  cp2 = {324, 347};
  ep = {400, 290};
  // The curve starts at sp, which Create set to the artefact's place on the page, and ends at
  // (400, 290).
  SetSteps(70);
  scale = 1;
  alpha = 1;
  State = 1;
}

void TAnimArtefactFound::StartFlyAway() {
  State = 3;
  del = 0;
  // Starts where the first curve ended, so the artefact leaves without a jump. The timer restarts
  // at 0 because State 3 derives fade, turn and scale from it.
  sp = {400, 290};
  cp1 = {385, 165};
  cp2 = {250, 70};
  ep = {100, 20};
  timer = 0;
  HelpState = 2;
  SetSteps(75);
  if (Text && !Text->Destroy) Text->Timer = 0;
}

// HelpState 1 fades the text in and 2 fades it out, about 20 updates each. State 0 holds the
// current HelpAlpha, whether shown or hidden.
void TAnimArtefactFound::UpdateHelp() {
  if (HelpState == 1) {
    HelpAlpha += 0.05f;
    if (HelpAlpha >= 1) {
      HelpAlpha = 1;
      HelpState = 0;
    }
  } else if (HelpState == 2) {
    HelpAlpha -= 0.05f;
    if (HelpAlpha <= 0) {
      HelpAlpha = 0;
      HelpState = 0;
    }
  }
}

void TAnimArtefactFound::Update() {
  // Sampled before this frame creates particles. State 0 waits for both full alpha and an empty
  // emitter before the artefact takes off.
  const bool emitting = ArtefactEmitter && !ArtefactEmitter->Particle_List.empty();
  switch (State) {
    case 0:
      if (alpha < 1) alpha += 0.01f;
      // During the first half of the fade-in one particle is made every 5 updates; the second half
      // gives them time to die out.
      if (alpha < 0.5f && ArtefactEmitter) {
        ArtefactEmitter->emmTimer -= 1;
        if (ArtefactEmitter->emmTimer <= 0) {
          ArtefactEmitter->emmTimer = 5;
          ArtefactEmitter->CreateParticle(1);
        }
      }
      if (alpha >= 1 && !emitting) Appear();
      break;
    case 1:
      scale = 1 + 0.5f * timer;
      ScrAlpha = 0.25f * timer;
      if (timer == 1.0f) State = 2;
      break;
    case 2:
      // The artefact rests in the middle until the player continues or 270 updates have passed.
      del += 1;
      if (ContinueHit() || del >= 270) StartFlyAway();
      break;
    case 3:
      timer += 0.005f;
      alpha = 1 - 0.3f * timer;
      ScrAlpha = 0.25f - 0.25f * timer;
      angle = 360 * timer;
      // Picks up from the values State 1 ended on, scale 1.5 and shade 0.25, and runs to scale
      // 0.2, shade 0 and alpha 0.7.
      scale = 1.5f - 1.3f * timer;
      if (timer >= 1) Complete = 1;
      break;
  }
  TCubicBezier::Update();
  if (Text) Text->UpdateChars();
  UpdateHelp();
  if ((State == 1 || State == 3) && ArtPieceEmitter) {
    ArtPieceEmitter->SetPosition(static_cast<int>(pos.x), static_cast<int>(pos.y));
    ArtPieceEmitter->CreateParticle(0);
  }
  if (ArtefactEmitter && !ArtefactEmitter->Particle_List.empty()) ArtefactEmitter->Update();
}

void TAnimArtefactFound::Draw() {
  if (ArtefactEmitter && !ArtefactEmitter->Particle_List.empty()) ArtefactEmitter->Draw();
  // The order matters: the shade darkens the page and the particles already drawn, while the
  // artefact and its texts come after it and stay bright.
  if (ScrAlpha > 0) {
    gfx::SetColor(0, 0, 0);
    gfx::SetAlpha(ScrAlpha);
    gfx::DrawRect(0, 0, 800, 600);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
  }
  TCubicBezier::Draw();
  if (Text) Text->DrawChars();
  if (HelpAlpha > 0 && TutorialFont) {
    gfx::SetAlpha(HelpAlpha);
    TutorialFont->Draw(HelpText, 400, 420, 1);
    gfx::SetAlpha(1.0f);
  }
}

// ---- TPagePiece ----

int TPagePiece::IsActive() const {
  return TAdventure::Stage >= Stage ? 1 : 0;
}

int TPagePiece::IsAnim() const {
  return AnimFound || AnimBlik ? 1 : 0;
}

void TPagePiece::CreateAnimFound() {
  AnimFound = TAnimPieceFound::Create(this);
}

void TPagePiece::CreateAnimBlik() {
  AnimBlik = TAnimPieceBlik::Create(this);
}

// A flash is simply dropped, but a flight carries the reward, so it is paid at once with 0 frames.
// Clearing AnimFound afterwards keeps a second call from paying again.
void TPagePiece::AnimStop() {
  AnimBlik = nullptr;
  if (!AnimFound) return;
  Pay(0);  // a piece cut short in flight is still paid
  AnimFound = nullptr;
}

void TPagePiece::Pay(int frames) {
  Coin::Plus(Cost, frames);
  StageCompleted = 0;  // the stage's reward is in: saved together with the coins
  SaveProfile();
}

void TPagePiece::Landed() {
  // Cleared first, so a later AnimStop does not take the piece for one still in flight and pay it
  // twice.
  AnimFound = nullptr;
  Sound::Play(NewPieceSound);
  TCoinFX::Create(7);
  Pay(150);
  TScoreFX::Create(ProfileFont, 120, 400, "+" + std::to_string(Cost), 0.015f);
  // The landed piece is active too, so it flashes along with the others.
  for (const PieceRef& other : Page->PieceList)
    if (other->IsActive()) other->CreateAnimBlik();
  if (Page->IsComplete() && Page->Owner)
    Page->Owner->ArtefactAnim = TAnimArtefactFound::Create(*Page);
}

void TPagePiece::Update() {
  if (AnimFound) {
    AnimFound->Update();
    if (AnimFound->Complete) Landed();
  } else if (AnimBlik) {
    AnimBlik->Update();
    if (AnimBlik->Complete) AnimBlik = nullptr;
  }
}

void TPagePiece::Draw() {
  if (AnimFound) {
    AnimFound->Draw();
  } else if (AnimBlik) {
    AnimBlik->Draw();
  } else if (Image) {
    gfx::DrawImage(*Image, static_cast<float>(x), static_cast<float>(y), Frame);
  }
}

// ---- TPage ----

void TPage::AddPiece(PieceRef piece) {
  if (!piece) return;
  MaxStage = std::max(MaxStage, piece->Stage);
  MinStage = std::min(MinStage, piece->Stage);
  PieceList.push_back(std::move(piece));
}

// Judged by the stage alone: a page counts as complete once the stage reaches its highest piece,
// even if that piece is still flying.
int TPage::IsComplete() const {
  return TAdventure::Stage >= MaxStage ? 1 : 0;
}

int TPage::IsAnim() const {
  return std::any_of(PieceList.begin(), PieceList.end(),
                     [](const PieceRef& p) { return p->IsActive() && p->IsAnim(); })
             ? 1
             : 0;
}

void TPage::AnimStop() {
  for (const PieceRef& p : PieceList)
    if (p->IsActive() && p->IsAnim()) p->AnimStop();
}

void TPage::Update() {
  for (const PieceRef& p : PieceList)
    if (p->IsActive()) p->Update();
}

void TPage::Draw() {
  if (PageImage)
    gfx::DrawImage(*PageImage, static_cast<float>(TBook::PAGE_X),
                   static_cast<float>(TBook::PAGE_Y));
  gfx::DrawImage(TitleImage, static_cast<float>(TBook::PAGE_X), static_cast<float>(TBook::PAGE_Y));
  for (const PieceRef& p : PieceList)
    if (p->IsActive()) p->Draw();
}

// ---- TBook ----

void TBook::LoadFromXml(const std::string& url) {
  const xml::Doc doc = LoadOptionalXml(url);
  const xmlNode* root = doc ? xml::Root(doc) : nullptr;
  if (!root) {
    sys::DebugLog(url + " - Not Load");
    return;
  }
  if (text::Lower(xml::Name(root)) != "book") {
    sys::DebugLog(url + " - bad root element");
    return;
  }
  const int lastStage = TAdventure::GetMaxStage() + 1;  // the piece of the last stage's win
  int i = 0;
  for (const xmlNode* pageNode : xml::Elements(root)) {
    if (text::Lower(xml::Name(pageNode)) != "page") continue;
    if (i >= MAX_PAGES) {
      sys::DebugLog(url + " - more than " + std::to_string(MAX_PAGES) + " pages, the rest skipped");
      break;
    }
    auto page = std::make_shared<TPage>();
    page->x = xml::AttrInt(pageNode, "x");
    page->y = xml::AttrInt(pageNode, "y");
    page->Name = xml::Attr(pageNode, "name");
    // The picture arrays are read from index 1, so the first page node takes entry 1. Nodes with
    // other names do not use up a number.
    page->PageImage = ImgPage[i + 1];
    page->TitleImage = ImgPageTitle[i + 1];
    page->ArtefactImage = ImgArtefact[i + 1];
    const gfx::ImageRef& parts = ImgParts[i + 1];
    int k = 0;
    for (const xmlNode* pieceNode : xml::Elements(pageNode)) {
      if (text::Lower(xml::Name(pieceNode)) != "piece") continue;
      auto piece = std::make_shared<TPagePiece>();
      piece->x = xml::AttrInt(pieceNode, "x");
      piece->y = xml::AttrInt(pieceNode, "y");
      piece->Stage = xml::AttrInt(pieceNode, "stage");
      piece->Cost = std::max(0, xml::AttrInt(pieceNode, "cost"));
      piece->Image = parts;
      piece->Frame = static_cast<uint8_t>(k);
      // A plain pointer back to the page: the page owns its pieces, and a shared pointer here
      // would form a cycle that never frees.
      piece->Page = page.get();
      const std::string where =
          url + " page " + std::to_string(i + 1) + " piece " + std::to_string(k + 1);
      // Counted before the checks below, so a skipped piece still uses up its frame: if the second
      // is left out, the third keeps frame 2.
      ++k;
      // A piece the page's picture cannot show, or that no stage can open, would stall the
      // page: it is left out.
      if (parts && piece->Frame >= FrameCount(parts)) {
        sys::DebugLog(where + " - no such frame in the page's pieces, skipped");
        continue;
      }
      if (piece->Stage < 1 || piece->Stage > lastStage) {
        sys::DebugLog(where + " - stage " + std::to_string(piece->Stage) +
                      " is outside the adventure, skipped");
        continue;
      }
      page->AddPiece(piece);
    }
    AddPage(page);
    ++i;
  }
}

void TBook::AddPage(PageRef page) {
  if (!page) return;
  // Pages keep this raw pointer to reach ArtefactAnim, so the book must stay at the same address
  // while its pages are in use.
  page->Owner = this;
  PageList.push_back(std::move(page));
}

// Returns 1 when a page fits the stage or the adventure is over, and 0 when a stage within the
// adventure has no page, leaving the book as it was. With fade set, the old page is kept in Fade
// to dissolve over the new one.
int TBook::RefreshPage(int fade) {
  for (const PageRef& page : PageList) {
    if (!page->IsCurrentFor(TAdventure::Stage)) continue;
    if (Complete == 1) Complete = 0;
    if (page == Page) return 1;
    if (fade == 1 && Page) {
      FadeAlpha = 1;
      Fade = Page;
    }
    Page = page;
    return 1;
  }
  if (TAdventure::Stage <= TAdventure::GetMaxStage()) return 0;
  if (fade == 1 && Page) {
    FadeAlpha = 1;
    Fade = Page;
  }
  Complete = 1;
  return 1;
}

int TBook::OpenNewPiece() {
  for (const PageRef& page : PageList) {
    for (const PieceRef& piece : page->PieceList) {
      if (piece->Stage != TAdventure::Stage) continue;
      piece->CreateAnimFound();
      // Page updates run only while Complete is 0, so without this the piece of the final stage
      // would never fly. The later refresh restores the finished state.
      Complete = 0;
      Refresh = 1;
      Page = page;
      return 1;
    }
  }
  return 0;
}

int TBook::IsAnim() const {
  return (Page && Page->IsAnim()) || ArtefactAnim ? 1 : 0;
}

void TBook::AnimStop() {
  if (Page) Page->AnimStop();
  ArtefactAnim = nullptr;
}

void TBook::UpdateAnim() {
  if (!ArtefactAnim) return;
  ArtefactAnim->Update();
  if (ArtefactAnim && ArtefactAnim->Complete) ArtefactAnim = nullptr;
}

void TBook::DrawAnim() {
  if (ArtefactAnim) ArtefactAnim->Draw();
}

void TBook::Update() {
  if (Complete == 0 && Page) Page->Update();
  // Waits for flight and flashes on the page to end, but not for the artefact's presentation,
  // which can go on while the page fades to the next.
  if (Refresh == 1 && !(Page && Page->IsAnim())) {
    RefreshPage(1);
    Refresh = 0;
  }
  if (Fade) {
    // From 1 the fade takes 34 updates to fall to zero or below; the next one lets go of the old
    // page.
    if (FadeAlpha > 0)
      FadeAlpha -= 0.03f;
    else
      Fade = nullptr;
  }
  UpdateAnim();
}

void TBook::Draw() {
  // A finished book shows picture 8 in place of a page. The fading page is drawn last, over
  // whatever replaces it.
  if (Complete == 1) {
    for (const ImageRef& picture : {ImgPage[8], ImgPageTitle[8]})
      gfx::DrawImage(picture, static_cast<float>(PAGE_X), static_cast<float>(PAGE_Y));
  } else if (Page) {
    Page->Draw();
  }
  if (Fade) {
    gfx::SetAlpha(FadeAlpha);
    Fade->Draw();
    gfx::SetAlpha(1.0f);
  }
}
