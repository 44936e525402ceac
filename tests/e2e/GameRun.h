// Whole program runs for end-to-end scenarios: each run starts the real start-up and screen
// loops in a child process of its own (fresh globals), driven by a scripted player, on a
// settings folder shared by the runs of one test. Also the three boards played through the
// mouse with their bots' moves.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeIsUp.h"
#include "e2e/ScriptedPlayer.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"
#include "side/Tips.h"
#include "support/TempDir.h"

namespace e2e {

// How a run ended, as the child's exit status says it.
enum RunEnd { ENDED_WELL = 0, CHECK_FAILED = 1, STUCK = 2, ENDED_EARLY = 3, BROKE = 4 };

inline bool Dispatching = false;  // start-up is over and the screen loops run

template <typename Table>
bool InPlace(const std::shared_ptr<Table>& table) {
  return table && table->state == 1;
}

// ---- the three boards, played through the mouse with their bots' choices ----

// What is left to win on the running board; 0 when no board runs.
int GoalLeft();

inline bool TipShown() {
  return CurrentTutorial && CurrentTutorial->IsActive();
}

// No overlay holds the board: the quit table, the pause table, the statistics, the time-up,
// a tip.
inline bool BoardTakesInput() {
  return !QuitShown && !PauseTable && !LevelStatistic && !TimeIsUp && !TipShown() && GoalLeft() > 0;
}

// A new player meets the tutorial's tips on the boards: each is read and closed with its OK.
inline void DismissTips() {
  if (!TipShown() || seams::FrameCount() % 15 != 0) return;
  const TTip* tip = CurrentTutorial->Tip.get();
  if (tip && tip->Active && tip->State == 0 && tip->Button) ScriptedPlayer::Press(*tip->Button);
}

// The running board's bot moves with the mouse, when the board is ready for a move; false
// when it is not, or the bot sees none.
bool BotMove();
// Keys for the coming frames, or with PlayWithPad the pad buttons that stand for them, sent
// as the system's controller events (a pad has no letters: a name is still typed).
inline bool PlayWithPad = false;
void PressKey(int key);

// The same bot played with keys alone: one key toward its next move per call (the cursor's
// way there, Space, an arrow to swap); false when the board is not ready for one.
bool BotKey();
std::string BoardDetail();

// Plays a level to its statistics on whichever board runs: by default match3 swaps are
// dragged from cell to cell, collapse groups and puzzle pieces clicked, all with the mouse;
// KeyBoardPlayer() plays the same with keys alone.
class BoardPlayer {
 public:
  // `act` gives one input when the board is ready for it; the next waits `pause` frames.
  explicit BoardPlayer(bool (*act)() = BotMove, int pause = 10, const char* unit = "moves")
      : act(act), pause(pause), unit(unit) {}

  bool Play() {
    if (LevelStatistic) return true;
    const int64_t frame = seams::FrameCount();
    if (frame < next || !BoardTakesInput()) return false;
    if (!act()) return false;
    ++count;
    next = frame + pause;
    return false;
  }

  std::string State() const {
    return std::to_string(count) + " " + unit + ", goal left " + std::to_string(GoalLeft()) + ", " +
           BoardDetail();
  }

 private:
  bool (*act)();
  int pause;
  const char* unit;
  int count = 0;
  int64_t next = 0;
};

// A key is pressed and released, and read by the board, within its four frames.
inline BoardPlayer KeyBoardPlayer() {
  return BoardPlayer(BotKey, 4, "keys");
}

// Tips are closed with Enter where no mouse is used.
inline void CloseTipsWithEnter() {
  if (!TipShown() || seams::FrameCount() % 15 != 0) return;
  const TTip* tip = CurrentTutorial->Tip.get();
  if (tip && tip->Active && tip->State == 0) PressKey(input::KEY_ENTER);
}

// The memory the program holds, in MiB.
inline long ResidentMiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// The start-up and the screen loops, as the program runs them, until the program ends.
inline RunEnd PlayOneRun(ScriptedPlayer& player) {
  seams::UseVirtualClock(true, 1000);
  seams::ThrowOnEnd(true);
  seams::ResetFrameCount();
  input::Reset();
  player.Install();
  try {
    StartUp();
    Dispatching = true;
    for (;;) DispatchOnce();
  } catch (const seams::ProgramEnded& e) {
    player.Note("the program ended with status " + std::to_string(e.status) + " " + e.message);
    if (!player.Finished() || e.status != 0) return ENDED_EARLY;
  } catch (const Stuck& e) {
    player.Note(e.what());
    return STUCK;
  } catch (const std::exception& e) {
    player.Note(std::string("exception: ") + e.what());
    return BROKE;
  }
  return player.Failures() == 0 ? ENDED_WELL : CHECK_FAILED;
}

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("Data.pak")) GTEST_SKIP() << "no Data.pak here";
    std::filesystem::create_directories(temp.Path("appdata"));
    std::filesystem::create_directories(temp.Path("runtime"));
    setenv("APPDATA", temp.Path("appdata").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", temp.Path("runtime").c_str(), 1);
    const char* keep = std::getenv("PALMORA_E2E_SHOTS");  // to look at the screens by hand
    shots = keep ? keep : temp.Path().string();
    settingsFolder = temp.Path("appdata") + "/Palmora/";
  }

  void TearDown() override {
    unsetenv("APPDATA");
    unsetenv("XDG_RUNTIME_DIR");
  }

  // Runs the program in a child process and returns how it ended; `report` tells the story.
  // `seconds` is the last guard against a hang the frame budgets do not catch; a checked build
  // runs several times slower and stretches it (PALMORA_GUARD_SCALE).
  // `drawEvery` above 1 draws only one frame in that many: long runs spend most of their time
  // drawing through the software renderer otherwise.
  RunEnd Run(const std::string& name, const std::function<void(ScriptedPlayer&)>& script,
             unsigned seconds = 240, int drawEvery = 1) {
    const std::string reportPath = temp.Path(name + ".txt");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      alarm(seconds * PALMORA_GUARD_SCALE);
      seams::DrawOneFrameIn(drawEvery);
      ScriptedPlayer player(reportPath, shots);
      script(player);
      _exit(PlayOneRun(player));
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::stringstream text;
    text << std::ifstream(reportPath).rdbuf();
    report = name + ":\n" + text.str();
    if (WIFSIGNALED(status)) report += "killed by signal " + std::to_string(WTERMSIG(status));
    return WIFEXITED(status) ? static_cast<RunEnd>(WEXITSTATUS(status)) : BROKE;
  }

  TempDir temp{"e2e"};
  std::string shots, settingsFolder, report;
};

}  // namespace e2e
