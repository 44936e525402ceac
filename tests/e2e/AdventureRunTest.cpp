// The whole adventure through the real screens, from a new player to the final comic: the
// intro comic, every stage won by the boards' bots, the bonus rounds played, every book piece
// landing and paying, every building bought as soon as the coins allow, every story scene
// clicked through, the final scene and comic; then the adventure starts anew with the score
// in the records. The program is quit and started again at a few points on the way and must
// find everything as it was saved. The memory in use is reported at the start and the end of
// each stage and must not grow from stage to stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/PakFile.h"
#include "data/Xml.h"
#include "e2e/MapPlayer.h"
#include "side/Minigame.h"

namespace {

using namespace e2e;

const std::string kPlayer = "Islander";
// Drawing is what costs time in these runs; one frame in this many is drawn and looked at.
constexpr int kDrawEvery = 60;
// Frames without any progress (a screen, position, coin, goal or scene change) after which a
// run is stuck.
constexpr int64_t kQuietLimit = 20000;
// Growth of the memory in use over the stages of one run that counts as a leak, in MiB.
constexpr long kGrowthMiB = 24;
// Under AddressSanitizer the memory in use swings by tens of MiB with its quarantine of freed
// blocks, so there the leak checker watches for leaks and the figures are only reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kWatchGrowth = false;
#elif defined(__has_feature)
constexpr bool kWatchGrowth = !__has_feature(address_sanitizer);
#else
constexpr bool kWatchGrowth = true;
#endif

const std::string kShortCatalogue = "the catalogue is shorter than the book: ";

// The pieces the book's file holds, one per stage the adventure is made for (the map keeps
// only those of the catalogue's stages).
int BookPieces() {
  int pieces = 0;
  const xml::Doc doc = LoadXml("pak::Data/Map/Book.xml");
  for (const xmlNode* page : xml::Elements(xml::Root(doc)))
    for (const xmlNode* piece : xml::Elements(page)) pieces += xml::Name(piece) == "piece";
  return pieces;
}

// The stages after which the program is quit and started again.
std::vector<int> RestartPoints() {
  const int last = TAdventure::GetMaxStage();
  std::vector<int> points{1, 10, 20};
  if (last <= 10) points = {1, last / 2};
  std::erase_if(points, [last](int s) { return s < 1 || s >= last; });
  return points;
}

// Plays whatever the game shows, frame by frame, until the program is to end: at a restart
// point, or once the final comic has led back to the menu.
class AdventurePlayer {
 public:
  AdventurePlayer(ScriptedPlayer& p, int firstStage) : p(p), firstStage(firstStage) {}

  // True once the quit table's Yes is pressed.
  bool Frame() {
    Watchdog();
    Shoot();
    switch (GameState) {
      case STATE_MENU:
        return Menu();
      case STATE_MAP:
        Map();
        return false;
      case STATE_MATCH3:
      case STATE_COLLAPSE:
      case STATE_PUZZLE:
        Board();
        return false;
      case STATE_MINIGAME:
        BonusRound();
        return false;
      case STATE_START_COMIX:
      case STATE_FINAL_COMIX:
        Comic();
        return false;
      default:
        return false;
    }
  }

  std::string State() const {
    return "state " + std::to_string(GameState) + ", " + Current().Text() + ", " + board->State();
  }

 private:
  // ---- menu ----

  bool Menu() {
    if (finalComicSeen && !checkedEnd) CheckTheEnd();
    if (finalComicSeen || quitting) return QuitFromMenu();
    if (InPlace(MenuTable) && seams::FrameCount() % 10 == 0)
      ScriptedPlayer::Press(*MenuTable->btnStart);
    return false;
  }

  void CheckTheEnd() {
    checkedEnd = true;
    p.Check(GameFinished == 1, "the adventure counts as finished once");
    p.Check(Coin::Get() == 100, "the coins start again at 100: " + std::to_string(Coin::Get()));
    p.Check(Score::value == 0, "the score starts again at 0");
    p.Check(TAdventure::Stage == 1 && TAdventure::Level == 1, "the position is 1-1 again");
    p.Check(std::all_of(BuildingBuilt.begin() + 1, BuildingBuilt.end(), [](int b) { return !b; }),
            "the island is cleared");
    bool recorded = false;
    for (int i = 0; i <= MAX_RECORDS; ++i)
      recorded |= Records.Name[i] == kPlayer && Records.Score[i] == finalScore;
    p.Check(recorded, "the records hold the score " + std::to_string(finalScore));
    p.Note("the adventure ended with score " + std::to_string(finalScore));
  }

  // ---- map ----

  void Map() {
    ClickThroughScenes();
    finalScore = Score::value;
    if (TAdventure::Stage != stageSeen) Arrived();
    if (GameMap->Dialog) {
      p.Check(false, "no purchase is refused");
      auto box = std::dynamic_pointer_cast<TDialogOk>(GameMap->Dialog);
      if (box && box->State == 0 && box->btn && Every(20)) ScriptedPlayer::Press(*box->btn);
      return;
    }
    if (!MapCalm() || seams::FrameCount() < nextClick) return;
    if (piecePending) CollectPiece();
    if (TShopItem* item = Affordable()) {
      p.Note("buying " + item->Building->Info + " for " + std::to_string(item->Building->Cost) +
             " of " + std::to_string(Coin::Get()));
      Buy(*item);
      nextClick = seams::FrameCount() + 5;
      return;
    }
    if (GameMap->Shop && !GameMap->Shop->IsShow()) return;  // the bar is still rising
    if (!shotName.empty()) return;                          // the island is looked at first
    if (quitting || RestartDue()) {
      quitting = true;
      ScriptedPlayer::Press(*GameMap->btnBack);
    } else if (!TAdventure::IsComplete()) {
      StageStarts();
      ScriptedPlayer::Press(*GameMap->btnPlay);
    } else if (TAdventure::GetMaxStage() < BookPieces()) {
      // A catalogue shorter than the book cannot pay for every building: the play-through
      // ends here, short of its ending.
      p.Note(kShortCatalogue + std::to_string(TAdventure::GetMaxStage()) + " stages for " +
             std::to_string(BookPieces()) + " book pieces, " + Current().Text());
      quitting = true;
    } else {
      p.Check(false,
              "the adventure is complete but the map offers nothing more: " + Current().Text());
      throw Stuck("held on the map after the last stage");
    }
    nextClick = seams::FrameCount() + 30;
  }

  // The first frame on the map at a new position: a stage was won (or the run began).
  void Arrived() {
    if (stageSeen > 0) StageEnds();
    stageSeen = TAdventure::Stage;
    coinsOnArrival = Coin::Get();
    piecePending = started;
    Remember("map-stage-" + std::to_string(stageSeen));
  }

  // The stage's piece has landed on its page and paid its coins once.
  void CollectPiece() {
    piecePending = false;
    const TPagePiece* piece = PieceOf(TAdventure::Stage);
    if (!piece) return;
    p.Check(piece->IsActive(), "the piece of stage " + std::to_string(stageSeen) + " is found");
    p.Check(Coin::Get() == coinsOnArrival + piece->Cost,
            "the piece paid " + std::to_string(piece->Cost) +
                " coins: " + std::to_string(coinsOnArrival) + " -> " + std::to_string(Coin::Get()));
  }

  bool RestartDue() const {
    const int won = TAdventure::Stage - 1;
    const std::vector<int> points = RestartPoints();
    return won >= firstStage && std::find(points.begin(), points.end(), won) != points.end();
  }

  void StageStarts() {
    if (TAdventure::Level != 1 || started) return;
    started = true;
    rssStart = ResidentMiB();
    stageStart = std::chrono::steady_clock::now();
    frameStart = seams::FrameCount();
  }

  void StageEnds() {
    if (!started) return;
    started = false;
    const long rss = ResidentMiB();
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - stageStart).count();
    std::ostringstream line;
    line << "stage " << stageSeen << ": RSS " << rssStart << " -> " << rss << " MiB, "
         << seams::FrameCount() - frameStart << " frames, " << static_cast<int>(seconds * 10) / 10.0
         << " s, " << Coin::Get() << " coins";
    p.Note(line.str());
    if (rssFirstEnd < 0) rssFirstEnd = rss;
    p.Check(!kWatchGrowth || rss <= rssFirstEnd + kGrowthMiB,
            "the memory in use does not grow from stage to "
            "stage: " +
                std::to_string(rss) + " MiB after " + std::to_string(rssFirstEnd) + " MiB");
  }

  // ---- boards, bonus rounds and comics ----

  void Board() {
    p.Check(!TimeIsUp, "no time runs out in relaxed play");
    if (LevelStatistic) {
      DismissStatistics();
      return;
    }
    if (CurrentLevel != level) {
      level = CurrentLevel;
      board = std::make_shared<BoardPlayer>();
      p.Note("frame " + std::to_string(seams::FrameCount()) + ": level " + level->Name + " (" +
             level->Game + ")");
    }
    DismissTips();
    board->Play();
  }

  // The first click shows every line at once, the next one leaves.
  static void DismissStatistics() {
    if (LevelStatistic->text->State == TLevelCompleteText::COMPLETE && Every(20))
      ScriptedPlayer::ClickAt(400, 300);
  }

  // Play is pressed, then every falling piece is clicked where it will be.
  void BonusRound() {
    if (LevelStatistic) {
      DismissStatistics();
      return;
    }
    if (Minigame.Dialog) {
      if (Minigame.Dialog->State == 0 && Every(20)) ScriptedPlayer::Press(*Minigame.Dialog->btn1);
      return;
    }
    if (!Every(4)) return;
    for (const auto& piece : Minigame.PieceList)
      if (piece->y > 30 && piece->y < 550) {
        ScriptedPlayer::ClickAt(static_cast<int>(piece->x),
                                static_cast<int>(piece->y + 2 * piece->speed));
        return;
      }
  }

  void Comic() {
    if (GameState == STATE_FINAL_COMIX && !finalComicSeen) {
      finalComicSeen = true;
      Remember("final-comic");
    }
    if (GetFadeAlpha() == 0.0f && Every(25)) ScriptedPlayer::ClickAt(400, 300);
  }

  // ---- what the run looks at throughout ----

  void Remember(std::string name) {
    shotName = std::move(name);
    shotState = GameState;
  }

  // Some frames later, once drawn, the screen of a notable moment is kept.
  void Shoot() {
    if (GameState != shotState) shotName.clear();  // the moment has passed
    if (shotName.empty() || !seams::DrawsFrame() || GetFadeAlpha() != 0.0f) return;
    p.Check(p.Shot(shotName), shotName + " is drawn");
    shotName.clear();
  }

  void Watchdog() {
    const auto now = std::make_tuple(GameState, TAdventure::Stage, TAdventure::Level, Coin::Get(),
                                     GoalLeft(), GameMap ? GameMap->SceneList.size() : 0,
                                     Minigame.PieceCounter, LevelStatistic != nullptr);
    const int64_t frame = seams::FrameCount();
    if (now != last) {
      last = now;
      lastChange = frame;
    } else if (frame - lastChange > kQuietLimit) {
      throw Stuck("nothing happened for " + std::to_string(kQuietLimit) + " frames: " + State());
    }
  }

  static bool Every(int frames) { return seams::FrameCount() % frames == 0; }

  ScriptedPlayer& p;
  const int firstStage;
  std::shared_ptr<BoardPlayer> board = std::make_shared<BoardPlayer>();
  LevelRef level;
  int stageSeen = 0, coinsOnArrival = 0, finalScore = 0;
  bool started = false, piecePending = false, quitting = false;
  bool finalComicSeen = false, checkedEnd = false;
  int64_t nextClick = 0, frameStart = 0, lastChange = 0;
  long rssStart = 0, rssFirstEnd = -1;
  std::chrono::steady_clock::time_point stageStart;
  std::string shotName;
  uint8_t shotState = 0;
  std::tuple<uint8_t, int, int, int, int, size_t, int, bool> last{};
};

void PlayOn(ScriptedPlayer& p, int firstStage) {
  auto player = std::make_shared<AdventurePlayer>(p, firstStage);
  p.Then(
      "the adventure is played on", [player] { return player->Frame(); },
      std::numeric_limits<int64_t>::max(), [player] { return player->State(); });
}

using AdventureRunTest = GameRunTest;

TEST_F(AdventureRunTest, ANewPlayerWinsTheWholeAdventureAcrossRestartsAndItStartsAnew) {
  Progress saved;
  for (int run = 1; run <= 6 && saved.finished < 1; ++run) {
    const auto started = std::chrono::steady_clock::now();
    const RunEnd end = Run(
        "run " + std::to_string(run),
        [&](ScriptedPlayer& p) {
          if (run == 1) {
            NewPlayer(p, kPlayer);
            PlayOn(p, 1);
            return;
          }
          KnownPlayer(p, kPlayer, saved);
          OpenMap(p);
          CheckMapFromMenu(p, "map-restarted-" + std::to_string(run));
          PlayOn(p, saved.stage);
        },
        1200, kDrawEvery);
    std::cout << "run " << run << ": "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
      if (line.find("RSS") != std::string::npos) std::cout << "  " << line << "\n";
    ASSERT_EQ(end, ENDED_WELL) << report;
    saved = Stored(settingsFolder, kPlayer);
    if (const size_t at = report.find(kShortCatalogue); at != std::string::npos)
      GTEST_SKIP() << "every stage was won, but the ending cannot be reached: "
                   << report.substr(at, report.find('\n', at) - at);
  }
  EXPECT_EQ(saved.finished, 1);
  EXPECT_EQ(saved.coins, 100);
  EXPECT_EQ(saved.score, 0);
  EXPECT_EQ(saved.stage, 1);
  EXPECT_EQ(saved.level, 1);
  EXPECT_EQ(saved.comix, 1) << "the intro comic plays again in the next adventure";
}

}  // namespace
