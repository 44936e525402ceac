#include "adventure/Level.h"

#include <algorithm>

#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/frame/PauseTable.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "data/Xml.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "side/Minigame.h"

namespace {

constexpr int NO_BOARD = -1;

// Starts CurrentLevel on the board of its game.
void StartBoard(const std::string& game) {
  const int state = BoardStateOf(game);
  if (state == NO_BOARD) return;  // a level of no known game is never started
  if (GameState == state) {
    // The same board keeps running and reloads CurrentLevel in its loop: the call point of
    // Match3LoadLevel and its collapse and puzzle twins once those screens exist.
    return;
  }
  SetState(static_cast<uint8_t>(state));
}

LevelRef MakeLevel(const xmlNode* node, const std::string& path) {
  auto level = std::make_shared<TLevel>();
  level->Name = xml::Attr(node, "name");
  level->Game = text::Lower(xml::Attr(node, "game"));
  level->File = path + xml::Attr(node, "file");
  level->MiniGame = xml::Attr(node, "mg");
  return level;
}

StageRef MakeStage(const xmlNode* node, const std::string& path) {
  auto stage = std::make_shared<TStage>();
  for (const xmlNode* child : xml::Elements(node))
    if (text::Lower(xml::Name(child)) == "level") stage->AddLevel(MakeLevel(child, path));
  return stage;
}

// Moves the position one level on; true when that ended a stage.
bool AdvancePosition() {
  int& stage = TAdventure::Stage;
  int& level = TAdventure::Level;
  if (++level <= TAdventure::GetMaxLevel(stage)) return false;
  level = 1;
  ++stage;
  return true;
}

// A won level's advance, made when its coins are paid and saved with them: a game ended
// before the statistics are dismissed neither pays the level twice nor plays it again.
struct WonLevel {
  bool settled = false;
  LevelRef finished;    // the adventure level won
  LevelRef next;        // what follows it in its stage; null when the stage is over
  bool opened = false;  // free play: the next level was opened
} Won;

void SettleAdventureLevel() {
  Won.finished = TAdventure::GetLevel(TAdventure::Stage, TAdventure::Level);
  bool stageEnded = AdvancePosition();
  // What cannot be played is passed over, so the finished board never runs on (and pays)
  // again and the player is never held anywhere by it.
  Won.next = stageEnded ? nullptr : TAdventure::PlayableInStage(stageEnded);
  if (stageEnded) StageCompleted = 1;
}

void NextAdventureLevel() {
  if (Won.finished && !Won.finished->MiniGame.empty()) {
    // The minigame starts next afterwards, or returns to the map when next is null.
    Minigame.Set(Won.finished, Won.next);
    SetState(STATE_MINIGAME);
  } else if (!Won.next) {
    SetState(STATE_MAP);
  } else {
    CurrentLevel = Won.next;
    StartBoard(Won.next->Game);
  }
}

// Why a level cannot be played, or empty when it can.
std::string Unplayable(const TLevel& level) {
  if (BoardStateOf(level.Game) == NO_BOARD) return "its game '" + level.Game + "' is unknown";
  for (TPakFile* pak : TPakFile::PakList)
    if (pak->Contains(level.File)) return {};
  return "its file '" + level.File + "' is not in the archive";
}

void NextFreePlayLevel() {
  if (Won.opened) {
    CurrentLevel = TFreePlay::GetLevel();
    StartBoard(CurrentLevel->Game);
    return;
  }
  // The last level was played: the menu opens on the level selection.
  SetState(STATE_MENU);
  ShowSelectLevel();
}

struct FreeGame {
  const char* game;
  const char* folder;
  int& active;
  int& highest;
};

// The sequence of a free-play game, or null for an unknown game number.
const FreeGame* FreeGameOf(uint8_t game) {
  static const FreeGame games[] = {
      {"match3", "Data/Levels/Match3/", TFreePlay::ActiveLevel1, TFreePlay::MaxLevel1},
      {"collapse", "Data/Levels/Collapse/", TFreePlay::ActiveLevel2, TFreePlay::MaxLevel2},
      {"puzzle", "Data/Levels/Puzzle/", TFreePlay::ActiveLevel3, TFreePlay::MaxLevel3}};
  return game < std::size(games) ? &games[game] : nullptr;
}

}  // namespace

// ---- TStage ----

void TStage::AddLevel(LevelRef level) {
  if (level) Levels.push_back(std::move(level));
}

LevelRef TStage::GetLevel(int i) const {
  return i >= 1 && i <= Count() ? Levels[i - 1] : nullptr;
}

// ---- TAdventure ----

int TAdventure::LoadData(const std::string& url) {
  Stages.clear();
  const xml::Doc doc = LoadXml(url);
  const xmlNode* root = doc ? xml::Root(doc) : nullptr;
  if (!root) {
    sys::Message(url + " - Not Load");
    return 0;
  }
  const std::string path = xml::Attr(root, "path");
  if (text::Lower(xml::Name(root)) != "levels") return 1;
  for (const xmlNode* child : xml::Elements(root))
    if (text::Lower(xml::Name(child)) == "stage") Stages.push_back(MakeStage(child, path));
  return 1;
}

LevelRef TAdventure::GetLevel(int stage, int level) {
  return stage >= 1 && stage <= GetMaxStage() ? Stages[stage - 1]->GetLevel(level) : nullptr;
}

int TAdventure::GetMaxStage() {
  return static_cast<int>(Stages.size());
}

int TAdventure::GetMaxLevel(int stage) {
  return stage >= 1 && stage <= GetMaxStage() ? Stages[stage - 1]->Count() : 0;
}

int TAdventure::IsComplete() {
  return Stage > GetMaxStage() ? 1 : 0;
}

bool TAdventure::Playable(const TLevel& level) {
  return Unplayable(level).empty();
}

LevelRef TAdventure::PlayableInStage(bool& stageEnded) {
  while (Stage <= GetMaxStage()) {
    const std::string at = std::to_string(Stage) + "-" + std::to_string(Level);
    const LevelRef level = GetLevel(Stage, Level);
    const std::string why = level                     ? Unplayable(*level)
                            : GetMaxLevel(Stage) == 0 ? "the stage has no levels"
                                                      : "the stage has no such level";
    if (why.empty()) return level;
    sys::DebugLog("adventure level " + at + " skipped: " + why);
    if (++Level > GetMaxLevel(Stage)) {
      Level = 1;
      ++Stage;
      stageEnded = true;
      return nullptr;
    }
  }
  return nullptr;
}

// ---- TFreePlay ----

LevelRef TFreePlay::GetLevel() {
  auto level = std::make_shared<TLevel>();
  if (const FreeGame* g = FreeGameOf(ActiveGame)) {
    level->Name = std::to_string(g->active);
    level->Game = g->game;
    level->File = g->folder + level->Name + ".lvl";
  }
  return level;
}

int TFreePlay::OpenNextLevel() {
  const FreeGame* g = FreeGameOf(ActiveGame);
  if (!g || g->active >= MaxLevel) return 0;
  ++g->active;
  g->highest = std::max(g->highest, g->active);
  return 1;
}

// ---- global functions ----

int BoardStateOf(const std::string& game) {
  if (game == "match3") return STATE_MATCH3;
  if (game == "collapse") return STATE_COLLAPSE;
  if (game == "puzzle") return STATE_PUZZLE;
  return NO_BOARD;
}

void SettleWonLevel() {
  if (Won.settled) return;
  Won.settled = true;
  if (PlayMode == PLAY_ADVENTURE)
    SettleAdventureLevel();
  else if (PlayMode == PLAY_FREEPLAY)
    Won.opened = TFreePlay::OpenNextLevel() == 1;
  Score::SetTemp();  // the level's points are the player's now, whatever ends the game
  SaveProfile();
}

void ForgetWonLevel() {
  Won = WonLevel{};
}

void StartNextLevel() {
  StartFade(0);
  SettleWonLevel();
  if (PlayMode == PLAY_ADVENTURE)
    NextAdventureLevel();
  else if (PlayMode == PLAY_FREEPLAY)
    NextFreePlayLevel();
  ForgetWonLevel();
}

void FinishAdventure() {
  Records.Add(PlayerName, Score::value);  // saves the records when the score entered them
  // The island is cleared and the story plays again; the shop tutorial (scene 0) stays seen.
  std::fill(BuildingBuilt.begin(), BuildingBuilt.end(), 0);
  std::fill(ScenePending.begin() + 1, ScenePending.end(), 1);
  Comix = 1;
  Coin::Set(100);
  Score::Set(0);
  TAdventure::Stage = 1;
  TAdventure::Level = 1;
  ++GameFinished;
  SaveProfile();
}

void ShowLoading() {
  gfx::Cls();
  if (ProfileFont) ProfileFont->Draw(GameText.Find("LOADING"), 750, 550, 2);
  display::Flip();
}

void DrawLevelPanel() {
  DrawPauseButton();
  if (ImgLevelText) gfx::DrawImage(*ImgLevelText, 110, 93);
  if (Font27 && CurrentLevel) Font27->Draw(CurrentLevel->Name, 105, 108, 1);
  if (ImgScoreText) gfx::DrawImage(*ImgScoreText, 110, 170);
  Score::Draw();
}
