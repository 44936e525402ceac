// The island map and the menu as a player goes through them in an adventure: a new or a
// known player, the saved progress found again after a restart, the story clicked through,
// buildings bought as soon as the coins allow, and the program quit from the map or the menu.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "adventure/Book.h"
#include "adventure/Buildings.h"
#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/Scenes.h"
#include "adventure/ScoreCoin.h"
#include "adventure/Shop.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "e2e/GameRun.h"
#include "effects/BoardFX.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Title.h"
#include "side/Tips.h"

namespace e2e {

// What a run leaves in the profile and the next run must find.
struct Progress {
  int stage = 0, level = 0, coins = 0, score = 0, finished = 0, comix = 0;
  std::array<int, 16> built{};
  std::array<int, 5> scenes{};

  bool operator==(const Progress&) const = default;
  std::string Text() const {
    std::string t = "stage " + std::to_string(stage) + "-" + std::to_string(level) + ", " +
                    std::to_string(coins) + " coins, score " + std::to_string(score) +
                    ", finished " + std::to_string(finished) + ", comic " + std::to_string(comix) +
                    ", built ";
    for (int n = 1; n <= 15; ++n) t += std::to_string(built[n]);
    t += ", scenes ";
    for (int s : scenes) t += std::to_string(s);
    return t;
  }
};

inline Progress Current() {
  Progress now;
  now.stage = TAdventure::Stage;
  now.level = TAdventure::Level;
  now.coins = Coin::Get();
  now.score = Score::value;
  now.finished = GameFinished;
  now.comix = Comix;
  now.built = BuildingBuilt;
  for (size_t n = 0; n < now.scenes.size(); ++n) now.scenes[n] = ScenePending[n];
  return now;
}

// The progress of `player` in the settings folder's "Profile.ini".
inline Progress Stored(const std::string& folder, const std::string& player) {
  Progress saved;
  auto ini = TIniFile::Open(folder + "Profile.ini", 1);
  if (!ini) return saved;
  saved.stage = ini->ReadInt(player, "Stage", -1);
  saved.level = ini->ReadInt(player, "Level", -1);
  saved.coins = ini->ReadInt(player, "Coin", -1);
  saved.score = ini->ReadInt(player, "Score", -1);
  saved.finished = ini->ReadInt(player, "GameFinished", -1);
  saved.comix = ini->ReadInt(player, "Comix", -1);
  for (int n = 1; n <= 15; ++n)
    saved.built[n] = ini->ReadInt(player, "Building" + std::to_string(n), -1);
  for (size_t n = 0; n < saved.scenes.size(); ++n)
    saved.scenes[n] = ini->ReadInt(player, "Scene" + std::to_string(n), -1);
  return saved;
}

// The story on the map is clicked through as a player would: a tip's OK button when one is
// open, otherwise a click in the middle of the screen for each speech box and banner.
inline void ClickThroughScenes() {
  if (GameState != STATE_MAP || !GameMap || GameMap->SceneList.empty()) return;
  if (seams::FrameCount() % 15 != 0) return;
  TScene* scene = GameMap->SceneList.front().get();
  TTip* tip = nullptr;
  if (auto* first = dynamic_cast<TScene1*>(scene)) tip = first->Tip.get();
  if (auto* tutorial = dynamic_cast<TShopTutorial*>(scene)) tip = tutorial->Tip.get();
  if (tip && tip->Active && tip->State == 0 && tip->Button) {
    ScriptedPlayer::Press(*tip->Button);
    return;
  }
  ScriptedPlayer::ClickAt(400, 300);
}

inline bool MapReady() {
  return GameState == STATE_MAP && GetFadeAlpha() == 0.0f && GameMap &&
         GameMap->btnState == TGameMap::BTN_USABLE && !QuitShown;
}

// Nothing moves on the map: the book, the coins and every build are at rest.
inline bool MapCalm() {
  return MapReady() && !GameMap->Book->IsAnim() && !Coin::IsAnim() && TCoinFX::CoinList.empty() &&
         BuildingsAnimating == 0 && GameMap->SceneList.empty() && !GameMap->Dialog;
}

// The piece the book pays for reaching `stage`.
inline const TPagePiece* PieceOf(int stage) {
  for (const auto& page : GameMap->Book->PageList)
    for (const auto& piece : page->PieceList)
      if (piece->Stage == stage) return piece.get();
  return nullptr;
}

// The first building of the current shop that is for sale, when the coins allow it: shops
// sell in order, so a later item is never bought before an earlier one.
inline TShopItem* Affordable() {
  if (!GameMap->Shop || !GameMap->Shop->IsShow()) return nullptr;
  for (const auto& item : GameMap->Shop->Items) {
    if (item->Building->Active) continue;
    return item->Building->ReadyToBuy() ? item.get() : nullptr;
  }
  return nullptr;
}

// A click on the item: its hover area starts at its centre and reaches to its right.
inline void Buy(const TShopItem& item) {
  ScriptedPlayer::ClickAt(static_cast<int>(item.x) + 20, 585);
}

// A new player from the first start: the intro, the name typed, relaxed play chosen.
inline void NewPlayer(ScriptedPlayer& p, const std::string& name) {
  p.Then("the intro waits for a click", [] {
    if (!Dispatching || !IntroScreen || (LoadBar && LoadBar->y < 650)) return false;
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
  p.Then("the new-player table is in place", [name] {
    if (!InPlace(ProfileTable)) return false;
    ScriptedPlayer::Type(name);
    return true;
  });
  p.Then("the name is typed", [name] {
    if (!ProfileTable || ProfileTable->TextField->GetText() != name) return false;
    ScriptedPlayer::HitKey(input::KEY_ENTER);
    return true;
  });
  p.Then("relaxed play is chosen", [] {
    if (ProfileTable || !InPlace(RelaxModeDialog)) return false;
    ScriptedPlayer::Press(*RelaxModeDialog->btnRelax);
    return true;
  });
}

// The program started again finds the player and the progress the last run saved.
inline void KnownPlayer(ScriptedPlayer& p, const std::string& name, const Progress& saved) {
  p.Then("the intro waits for a click", [&p, name, saved] {
    if (!Dispatching || !IntroScreen) return false;
    p.Check(PlayerName == name, "the player is back");
    const Progress now = Current();
    p.Check(now == saved, "the progress is back: " + now.Text() + "; saved " + saved.Text());
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
}

// Start in the menu leads to the map (of a player who has seen the intro comic).
inline void OpenMap(ScriptedPlayer& p) {
  p.Then("the menu table is in place", [] {
    if (!InPlace(MenuTable)) return false;
    ScriptedPlayer::Press(*MenuTable->btnStart);
    return true;
  });
  p.Then("the map is ready", MapReady);
}

// The map as entered from the menu: the page of the position, nothing flying, the buildings
// of the profile standing, the current shop's bar risen; `withShop` when the position must
// have a shop at all.
inline void CheckMapFromMenu(ScriptedPlayer& p, const std::string& shot, bool withShop = false) {
  p.Then("the map shows the saved island", [&p, shot, withShop] {
    if (!MapCalm() || (GameMap->Shop ? !GameMap->Shop->IsShow() : withShop) || !seams::DrawsFrame())
      return false;
    const int stage = TAdventure::Stage;
    p.Check(GameMap->Book->Page && GameMap->Book->Page->IsCurrentFor(stage),
            "the book shows the page of stage " + std::to_string(stage));
    for (int s = 2; s <= stage; ++s)
      if (const TPagePiece* piece = PieceOf(s))
        p.Check(piece->IsActive() && !piece->IsAnim(),
                "the piece of stage " + std::to_string(s) + " is in place");
    int shown = 0;
    for (TBuilding* b : TBuilding::BuildingList) shown += b->Active;
    int saved = 0;
    for (int n = 1; n <= 15; ++n) saved += BuildingBuilt[n];
    p.Check(shown == saved, "the saved buildings stand on the island");
    p.Check(p.Shot(shot), "the map is drawn");
    return true;
  });
}

// From the menu (on whatever table it shows) out of the program through the quit table.
// True once Yes is pressed.
inline bool QuitFromMenu() {
  if (InPlace(QuitTable)) {
    ScriptedPlayer::Press(*std::static_pointer_cast<TQuitTable>(QuitTable)->btnYes);
    return true;
  }
  if (GameState != STATE_MENU || seams::FrameCount() % 10 != 0) return false;
  if (InPlace(RecordsTable))
    ScriptedPlayer::Press(*RecordsTable->btnOk);
  else if (InPlace(MenuTable))
    ScriptedPlayer::Press(*MenuTable->btnExit);
  return false;
}

}  // namespace e2e
