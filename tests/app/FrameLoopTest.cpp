#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "AppFixture.h"
#include "audio/Audio.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "support/FakeAudioDevice.h"
#include "support/ProgramEnd.h"
#include "support/TempAppData.h"
#include "support/TempDir.h"

namespace {

int FramesUntilSwitch(uint8_t target) {
  for (int frame = 1; frame <= 100; ++frame) {
    UpdateFrame();
    if (GameState == target) return frame;
  }
  return -1;
}

}  // namespace

TEST_F(AppTest, ChangeStateSwitchesInTheFrameTheFadeOutReachesBlack) {
  ChangeState(STATE_MAP, 0);
  EXPECT_EQ(FramesUntilSwitch(STATE_MAP), 21);
  EXPECT_EQ(FadeState, 0);
  EXPECT_EQ(GetFadeAlpha(), 1.0f);
  int fadeIn = 0;
  while (FadeState != -1 && fadeIn < 100) UpdateFrame(), ++fadeIn;
  EXPECT_EQ(fadeIn, 23);  // 21 steps down leave a float crumb: one more step, then idle
  EXPECT_EQ(GetFadeAlpha(), 0.0f);
}

TEST_F(AppTest, ChangeStateEdgeCases) {
  ChangeState(STATE_MENU, 1);  // the current state: nothing at all
  EXPECT_EQ(FadeState, -1);
  EXPECT_EQ(NextState, STATE_MENU);

  ChangeState(STATE_MAP, 0);
  for (int i = 0; i < 10; ++i) UpdateFrame();
  ChangeState(STATE_MATCH3, 0);  // replaces the target and restarts from clear
  EXPECT_EQ(GetFadeAlpha(), 0.0f);
  EXPECT_EQ(FramesUntilSwitch(STATE_MATCH3), 21);

  for (int i = 0; i < 5; ++i) UpdateFrame();  // fade-in under way
  ChangeState(STATE_MENU, 0);
  EXPECT_EQ(FadeState, 1);
  EXPECT_EQ(GetFadeAlpha(), 0.0f);
  EXPECT_EQ(FramesUntilSwitch(STATE_MENU), 21);
}

TEST_F(AppTest, SetStateSwitchesAtOnceWithoutFade) {
  SetState(STATE_MENU);
  EXPECT_EQ(GameState, STATE_MENU);
  SetState(STATE_PUZZLE);
  EXPECT_EQ(GameState, STATE_PUZZLE);
  EXPECT_EQ(NextState, STATE_PUZZLE);
  EXPECT_EQ(FadeState, -1);
  UpdateFrame();
  EXPECT_EQ(GameState, STATE_PUZZLE);
}

TEST_F(AppTest, MouseLatch) {
  // Pressed and released inside one frame: one hit, never held.
  input::OnMouseButton(1, true);
  input::OnMouseButton(1, false);
  UpdateMouse();
  EXPECT_EQ(GetMouseHit(1), 1);
  EXPECT_EQ(GetMouseState(1), MOUSE_UP);
  UpdateMouse();
  EXPECT_EQ(GetMouseHit(1), 0);

  input::OnMouseButton(2, true);
  UpdateMouse();
  EXPECT_EQ(GetMouseState(2), MOUSE_HELD);
  ClearMouseHits();
  EXPECT_EQ(GetMouseHit(2), 0);
  input::OnMouseButton(2, false);
  UpdateMouse();
  EXPECT_EQ(GetMouseState(2), MOUSE_RELEASED);
  UpdateMouse();
  EXPECT_EQ(GetMouseState(2), MOUSE_UP);
}

TEST_F(AppTest, FocusLossPausesOnceAndFlushesInputOnReturn) {
  FakeDevice& dev = *InstallFakeDevice();
  Audio::Init("DirectSound");
  gfx::SetClsColor(200, 200, 200);
  gfx::Cls();
  int overlays = 0;
  std::vector<uint8_t> shot;
  seams::SetFlipHook([&](int64_t) {
    if (PauseShown && shot.empty()) shot = seams::CaptureScreen(), ++overlays;
  });
  input::OnFocus(false);
  Frame();
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(PauseShown, 1);
  ASSERT_FALSE(shot.empty());
  EXPECT_NEAR(shot[(300 * 800 + 10) * 4], 100, 2);  // half black over the grey screen

  ChangeState(STATE_MAP, 0);
  const int64_t presented = display::Presented();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(display::Presented(), presented);  // the dimmed frame stays; nothing is redrawn
  EXPECT_EQ(GetFadeAlpha(), 0.0f);             // nothing advanced while paused
  EXPECT_EQ(GameState, STATE_MENU);
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(dev.Count("pause"), MAX_CHANNELS + 1);  // every effect channel and the music
  EXPECT_EQ(dev.Count("resume"), 0);

  input::OnMouseButton(1, true);  // the click that gives the focus back
  input::OnFocus(true);
  Frame();
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(PauseShown, 0);
  EXPECT_EQ(dev.Count("resume"), MAX_CHANNELS + 1);
  UpdateMouse();
  EXPECT_EQ(GetMouseHit(1), 0);
  EXPECT_EQ(GetMouseState(1), MOUSE_UP);
  Frame();
  EXPECT_EQ(display::Presented(), presented + 1);  // drawing again, so shown again
  audio::InstallDevice(nullptr);
}

TEST_F(AppTest, LateFrameIsNotCaughtUp) {
  NextFrameTime = static_cast<double>(sys::Millisecs());
  seams::AdvanceClock(500);  // a long stall
  int64_t before = sys::Millisecs();
  WaitFrame();
  EXPECT_EQ(sys::Millisecs(), before);  // no sleep
  EXPECT_NEAR(NextFrameTime, static_cast<double>(before), 1.0);
  WaitFrame();  // the next frame is paced from now, not crammed in
  EXPECT_EQ(sys::Millisecs() - before, 16);
}

TEST_F(AppTest, AltEnterTogglesFullScreenEnterAloneDoesNot) {
  FullScreen = 0;
  input::OnKey(input::KEY_ENTER, true);
  UpdateFrame();
  EXPECT_EQ(FullScreen, 0);
  input::OnKey(input::KEY_ENTER, false);
  input::OnKey(input::KEY_LALT, true);
  input::OnKey(input::KEY_ENTER, true);
  UpdateFrame();
  EXPECT_EQ(FullScreen, 1);
  EXPECT_FALSE(input::KeyDown(input::KEY_LALT));  // keyboard flushed
}

TEST_F(AppTest, AnAltEnterPressedAndReleasedInsideOneFrameStillSwitches) {
  FullScreen = 0;
  input::OnKey(input::KEY_LALT, true);
  input::OnKey(input::KEY_ENTER, true);
  input::OnKey(input::KEY_ENTER, false);
  input::OnKey(input::KEY_LALT, false);
  UpdateFrame();
  EXPECT_EQ(FullScreen, 1);
}

TEST_F(AppTest, AnEnterPressedWithoutAltIsNotKeptForALaterAlt) {
  FullScreen = 0;
  input::OnKey(input::KEY_ENTER, true);
  input::OnKey(input::KEY_ENTER, false);
  UpdateFrame();
  input::OnKey(input::KEY_LALT, true);  // Alt+Tab, frames later
  UpdateFrame();
  UpdateFrame();
  EXPECT_EQ(FullScreen, 0);
}

// A logout or a service stop: the game saves as the quit table's Yes does and ends well.
class TerminationTest : public AppTest, public ::testing::WithParamInterface<int> {};

TEST_P(TerminationTest, SavesTheSettingsAndThePlayerAndEndsWithStatusZero) {
  TempAppData appData;
  MakePlayer("Ann", 100);
  Score::SetTemp();  // a match3 level in progress since a score of 100
  Score::Set(180);
  GameState = NextState = STATE_MATCH3;
  input::OnFocus(false);  // even while paused
  DrawFrame();
  ASSERT_EQ(Paused, 1);
  sys::CatchTerminationSignals(true);
  raise(GetParam());  // caught: the process goes on to the next frame
  const seams::ProgramEnded end = EndOf([this] { Frame(); });
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(StoredScore("Ann"), 100);  // the level is abandoned, as from the pause table
  EXPECT_EQ(TIniFile::Open(SettingFile, 0)->ReadString("Setting", "Player", ""), "Ann");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// The game itself in a process of its own on a fresh settings folder.
pid_t StartGame(const TempDir& appData) {
  pid_t child = fork();
  if (child == 0) {
    alarm(120);  // never left running if it failed to stop
    setenv("APPDATA", appData.Path().c_str(), 1);
    execl("./palmora", "palmora", nullptr);
    _exit(99);
  }
  return child;
}

void WaitForFile(const std::filesystem::path& path) {
  for (int waited = 0; waited < 1200 && !std::filesystem::exists(path); ++waited) usleep(100000);
}

int StatusAfter(pid_t game, int signal) {
  kill(game, signal);
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Termination, AHangUpEndsTheRunningGameWithItsProgressSaved) {
  const TempDir appData("appdata");
  const std::filesystem::path folder = appData.Path() / "Palmora";
  const pid_t game = StartGame(appData);
  // The records are the last file start-up writes; from then on the game is running.
  WaitForFile(folder / "Records.ini");
  usleep(300000);
  std::filesystem::remove(folder / "Setting.ini");
  EXPECT_EQ(StatusAfter(game, SIGHUP), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "Setting.ini"));  // written again on the way out
}

TEST(Termination, AStopWhileStartingEndsAtOnce) {
  const TempDir appData("appdata");
  const pid_t game = StartGame(appData);
  WaitForFile(appData.Path() / "Palmora" / "Palmora.lock");  // the first step of start-up
  EXPECT_EQ(StatusAfter(game, SIGTERM), 0);
}

TEST(Geometry, RectsOverlapEdges) {
  struct Case {
    int mx, my, hit;
  } cases[] = {{10, 10, 1}, {9, 10, 1}, {8, 10, 0},  {30, 10, 1},
               {31, 10, 0}, {10, 9, 1}, {10, 25, 1}, {10, 26, 0}};
  for (auto c : cases)  // a 20 x 15 rectangle at 10, 10 against a 1 x 1 mouse
    EXPECT_EQ(RectsOverlap(10, 10, 20, 15, c.mx, c.my, 1, 1), c.hit) << c.mx << "," << c.my;
  // Centred, odd width 21: the rounded-down half (10) on both sides.
  EXPECT_EQ(RectsOverlapCentered(100, 100, 21, 21, 89, 100, 1, 1), 1);
  EXPECT_EQ(RectsOverlapCentered(100, 100, 21, 21, 88, 100, 1, 1), 0);
  EXPECT_EQ(RectsOverlapCentered(100, 100, 21, 21, 111, 100, 1, 1), 1);
  EXPECT_EQ(RectsOverlapCentered(100, 100, 21, 21, 112, 100, 1, 1), 0);
  EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_EQ(Clamp(-5, 0, 3), 0);
}

TEST(SingleInstance, SecondInstanceOnTheSameSettingsEndsWithStatusZero) {
  // Each game has a runtime folder of its own (another session, another machine sharing a
  // home folder): only the lock inside the settings folder keeps the second one out.
  const TempDir appData("appdata"), runtimeA("runA"), runtimeB("runB");
  setenv("APPDATA", appData.Path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtimeA.Path().c_str(), 1);
  ASSERT_TRUE(sys::AcquireInstanceLock(sys::SettingsFolder("Palmora"), "Palmora"));
  pid_t child = fork();
  if (child == 0) {
    // A separate process: the game itself, started beside the one holding the lock.
    alarm(20);  // never left running if it failed to stop
    setenv("XDG_RUNTIME_DIR", runtimeB.Path().c_str(), 1);
    execl("./palmora", "palmora", nullptr);
    _exit(99);
  }
  int status = 0;
  waitpid(child, &status, 0);
  sys::ReleaseInstanceLock();
  unsetenv("APPDATA");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // It ended before touching anything: no settings were written beside the lock.
  EXPECT_FALSE(std::filesystem::exists(appData.Path() / "Palmora" / "Setting.ini"));
}

TEST(FailedEnd, WhatIsSafeToKeepIsSavedOnceBeforeAFailureEndsTheGame) {
  seams::ThrowOnEnd(true);
  static int saves = 0;
  // A failure while saving ends the game without another try.
  sys::SaveBeforeFailedEnd([] {
    ++saves;
    sys::Fatal("the disk went away");
  });
  EXPECT_THROW(sys::MessageAndEnd("level file missing"), seams::ProgramEnded);
  EXPECT_THROW(sys::Fatal("text key missing"), seams::ProgramEnded);
  EXPECT_EQ(saves, 1);
}

TEST(NoScreen, WithNoDisplayTheGameSaysSoAndEnds) {
  // Over ssh or on a text console SDL would fall back to a driver that shows nothing: the game
  // must not run unseen there, holding the one-copy lock.
  const TempDir appData("appdata"), runtime("run");
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t child = fork();
  if (child == 0) {
    alarm(20);  // never left running if it failed to stop
    dup2(out[1], 2);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("APPDATA", appData.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    execl("./palmora", "palmora", nullptr);
    _exit(99);
  }
  close(out[1]);
  std::string said;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(said.find("no X11 or Wayland display found"), std::string::npos) << said;
}
