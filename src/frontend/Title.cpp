/*
 * Shows the title with its butterfly, the logo sequence, and the prompt that waits for a key or
 * click. ShowLogos runs its own frame loop until the static LogoList is used up, each logo passing
 * from the list to Current and through its fades. The title and the intro are advanced by calls to
 * Update and Draw instead, and the intro opens the next table itself before it sets Complete.
 */
#include "frontend/Title.h"

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "data/Xml.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/Widgets.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "side/ClickToContinue.h"

// ---- the title and its butterfly ----

TTitleButterfly::TTitleButterfly() : timer(static_cast<int>(rnd::RandF(300.0f, 1000.0f))) {}

void TTitleButterfly::Update() {
  if (!active) return;
  // The pause goes on counting during a flap. It is at least 300 frames long, so a flap of 60 is
  // over before the next is due.
  if (timer > 0 && --timer == 0) {
    timer = rnd::Rand(300, 1000);
    anim = 1;
  }
  if (anim <= 0) return;
  frame += anim_speed;
  // The tolerance keeps a flap at exactly 12 / 0.2 = 60 frames despite the summed rounding.
  const int frames = image ? image->Frames() : 12;
  if (frame + 1e-4f >= static_cast<float>(frames)) {
    frame = 0.0f;
    --anim;
  }
}

void TTitleButterfly::Draw() {
  if (active && image) gfx::DrawImage(*image, x, y, static_cast<int>(frame));
}

void TPmTitle::InitFromXml(const std::string& url) {
  xml::Doc doc = LoadXml(url);
  xmlNode* root = doc ? xml::Root(doc) : nullptr;
  // A file that cannot be read or has another root leaves the positions as they were.
  if (!root || text::Lower(xml::Name(root)) != "pmtitle") return;
  for (xmlNode* node : xml::Elements(root)) {
    const std::string name = text::Lower(xml::Name(node));
    if (name == "title") {
      x = xml::AttrInt(node, "x");
      y = xml::AttrInt(node, "y");
    } else if (name == "butterfly") {
      butterfly->x = xml::AttrInt(node, "x");
      butterfly->y = xml::AttrInt(node, "y");
      butterfly->active = xml::AttrInt(node, "active");
    }
  }
}

void TPmTitle::Update() {
  butterfly->Update();
}

void TPmTitle::Draw() {
  if (image) gfx::DrawImage(*image, x, y);
  butterfly->Draw();
}

// ---- the logo sequence ----

void TLogo::LoadFromXml(const std::string& url) {
  xml::Doc doc = LoadXml(url);
  xmlNode* root = doc ? xml::Root(doc) : nullptr;
  if (!root || text::Lower(xml::Name(root)) != "root") return;
  for (xmlNode* node : xml::Elements(root))
    if (xml::Name(node) == "logo") Create(xml::Attr(node, "image"), xml::AttrInt(node, "time"));
}

void TLogo::Create(const std::string& url, int time) {
  gfx::ImageRef image = gfx::LoadImage(url);
  if (!image) return;  // a logo without its picture is skipped
  image->MidHandle();
  auto logo = std::make_shared<TLogo>();
  logo->Image = std::move(image);
  // A duration for now; Get turns it into a point in time.
  logo->Timer = time;
  LogoList.push_back(std::move(logo));
}

void TLogo::Get() {
  Current = nullptr;
  if (LogoList.empty()) return;
  Current = LogoList.front();
  LogoList.pop_front();
  // Counted from the moment the logo is taken: 3000 taken at 10000 ends at 13000. Added at
  // loading, it would let the earlier logos use up the time of the later ones.
  Current->Timer += sys::Millisecs();
  LogoDone = 0;
  LogoState = 0;
  LogoAlpha = 0.0f;
}

void TLogo::Update() {
  constexpr float FADE = 0.035f;
  // The states run 0 fading in, 2 holding, 1 fading out. The fade-in takes 29 steps of 0.035 and
  // counts toward the logo's time; if that ends sooner, the fade-out starts from the alpha reached
  // so far.
  if (LogoState == 0) {
    if (LogoAlpha >= 1.0f) {
      LogoAlpha = 1.0f;
      LogoState = 2;
    } else {
      LogoAlpha += FADE;
    }
  }
  if (LogoState == 1) {
    if (LogoAlpha > 0.0f) {
      LogoAlpha -= FADE;
    } else {
      LogoAlpha = 0.0f;
      LogoDone = 1;
    }
  }
  // A key or a held button skips the rest of the logo, also during its fade-in.
  if (LogoState != 1 && (sys::Millisecs() >= Timer || AnyKeyOrClick())) LogoState = 1;
}

void TLogo::Draw() {
  gfx::SetAlpha(LogoAlpha);
  gfx::DrawImage(*Image, 400, 300);
  gfx::SetAlpha(1.0f);
}

void ShowLogos(const std::string& url) {
  gfx::SetBlend(gfx::ALPHABLEND);
  TLogo::LoadFromXml(url);
  TLogo::Get();
  while (TLogo::Current) {
    // The logo may be taken out of the holder by Get below; keep it alive for this frame.
    std::shared_ptr<TLogo> logo = TLogo::Current;
    logo->Draw();
    logo->Update();
    if (TLogo::LogoDone) TLogo::Get();
    WaitFrame();  // paced to the frame rate, then flipped
    gfx::Cls();
  }
}

// ---- the intro of the first menu visit ----

void TIntro::Update() {
  // The loading bar slides off the bottom of the screen, accelerating.
  if (LoadBar && LoadBar->y < 650) {
    // The cast drops the fraction, so the step grows by one pixel about every fifth frame.
    LoadBar->y += static_cast<int>(LoadBarDelta);
    LoadBarDelta += 0.2f;
  }
  // The angle runs 0, 3, ... 180 and starts over, a cycle of 61 frames.
  IntroAngle += 3;
  if (IntroAngle > 180) IntroAngle = 0;
  const PromptBreath breath = BreathAt(IntroAngle);
  IntroScale = breath.scale;
  IntroAlpha = breath.glow;

  if (!GetMouseHit(1) && !GetMouseHit(2) && !ContinueKeyHit()) return;
  if (PlayerName.empty())
    ShowNewPlayerTable();
  else
    ShowMenuTable();
  OfferPaceChoice();
  Sound::Play(ClickSound);
  if (LoadingEmitter) LoadingEmitter->CreateParticle(100);
  // Draw tests all three for null, so calling it after this point draws nothing of the prompt.
  LoadBar = nullptr;
  ImgIntroClick1 = nullptr;
  ImgIntroClick2 = nullptr;
  Complete = 1;
}

void TIntro::Draw() {
  if (LoadBar && LoadBar->y < 650) LoadBar->Draw();
  gfx::SetScale(IntroScale, IntroScale);
  if (ImgIntroClick1) gfx::DrawImage(*ImgIntroClick1, 400, 550);
  if (ImgIntroClick2) {
    // Alpha, blend and scale stay in force for later drawing, so each is put back after use.
    gfx::SetAlpha(IntroAlpha);
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::DrawImage(*ImgIntroClick2, 400, 550);
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetAlpha(1.0f);
  }
  gfx::SetScale(1.0f, 1.0f);
}
