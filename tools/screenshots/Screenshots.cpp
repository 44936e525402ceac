// palmora-screenshots <out dir>: plays the start of the game headless, as a new player would
// (logos, a new profile, the menu, free play, a few moves on the first match3 level), and saves
// 800 x 600 PNG pictures of the screens for the desktop's software centre. Run it from the
// folder that holds Data.pak, with a temporary APPDATA.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bot.h"
#include "data/Resources.h"
#include "e2e/ScriptedPlayer.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Title.h"
#include "platform/System.h"
#include "platform/TestSeams.h"

namespace {

// Saves the captured screen as an RGB PNG, dropping the alpha byte. The size is checked before the
// file is opened, so a capture of the wrong size creates or empties no file.
bool SavePng(const std::string& path) {
  const std::vector<uint8_t> rgba = seams::CaptureScreen();
  if (rgba.size() != size_t(800) * 600 * 4) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, f);
    png_set_IHDR(png, info, 800, 600, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(800 * 3);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x)
        for (int c = 0; c < 3; ++c) row[x * 3 + c] = rgba[(size_t(y) * 800 + x) * 4 + c];
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // The file is closed first whatever the value of ok, and a failed close, which can mean
  // unwritten data, counts as a failed save.
  return std::fclose(f) == 0 && ok;
}

const std::string kPlayer = "Marina";
bool Dispatching = false;  // start-up is over and the screen loops run

template <typename Table>
bool InPlace(const std::shared_ptr<Table>& table) {
  return table && table->state == 1;
}

// Queues the steps of the run. Each one returns false while its screen is not ready, and acts and
// returns true once it is. Pictures are taken before the press that leaves the screen.
void Script(ScriptedPlayer& p, const std::string& out) {
  // The steps run after Script has returned, so they hold their own copy of shot, and shot its own
  // copy of the path. The player is held by reference and must outlive the run.
  auto shot = [&p, out](const std::string& name) {
    p.Check(SavePng(out + "/" + name + ".png"), "saved " + name);
  };
  p.Then(
      "the intro waits for a click",
      [] {
        // Holds the click back until start-up is over and the loading bar is either gone or at y
        // 650 or more, below the 600-pixel screen.
        if (!Dispatching || !IntroScreen || (LoadBar && LoadBar->y < 650)) return false;
        ScriptedPlayer::ClickAt(400, 300);
        return true;
      },
      3000);
  p.Then("the new-player table", [] {
    if (!InPlace(ProfileTable)) return false;
    ScriptedPlayer::Type(kPlayer);
    return true;
  });
  p.Then("the name is typed", [] {
    // Waits until the field holds the whole name, so Enter cannot confirm a partly typed one.
    if (!ProfileTable || ProfileTable->TextField->GetText() != kPlayer) return false;
    ScriptedPlayer::HitKey(input::KEY_ENTER);
    return true;
  });
  p.Then("relaxed or timed", [] {
    // The previous table must be gone as well as the new one in place, so the press does not come
    // during the change. The menu step waits in the same way.
    if (ProfileTable || !InPlace(RelaxModeDialog)) return false;
    ScriptedPlayer::Press(*RelaxModeDialog->btnTimed);
    return true;
  });
  p.Then("the menu", [shot] {
    if (RelaxModeDialog || !InPlace(MenuTable)) return false;
    shot("menu");
    ScriptedPlayer::Press(*MenuTable->btnFreePlay);
    return true;
  });
  p.Then("the level selection", [shot] {
    if (!SelectLevel || SelectLevel->SL_State != 1 || SelectLevel->Foto3->state != 2) return false;
    shot("select-level");
    ScriptedPlayer::Press(*SelectLevel->btnSLPlay);
    return true;
  });
  // A few of the bot's moves, each given time to settle, so the board shows play.
  for (int move = 0; move < 3; ++move)
    p.Then("a move", [] {
      // All three steps come from this one lambda and share this static, which is what spaces the
      // moves: a drag at frame 500 keeps the next one back until frame 600.
      static int64_t next = 0;
      if (GameState != STATE_MATCH3 || GetFadeAlpha() != 0.0f || seams::FrameCount() < next)
        return false;
      int ax, ay, bx, by;
      // When the bot offers no move, the step stays pending and nothing is dragged.
      if (!Match3BotMove(ax, ay, bx, by)) return false;
      auto centre = [](int cell, int origin) {
        // Turns a cell index into the screen position of the cell's middle, for either axis.
        return origin + MATCH3_CELL * cell + MATCH3_CELL / 2;
      };
      ScriptedPlayer::Drag(centre(ax, Match3BoardX), centre(ay, Match3BoardY),
                           centre(bx, Match3BoardX), centre(by, Match3BoardY));
      next = seams::FrameCount() + 100;
      return true;
    });
  p.Then("the board", [shot] {
    // Set when this step first runs, not when the script is built, so the last move gets 100
    // frames to settle before the picture.
    static int64_t at = seams::FrameCount() + 100;
    if (seams::FrameCount() < at) return false;
    shot("match3");
    sys::End(0);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: palmora-screenshots <out dir>\n");
    return 2;
  }
  const std::string out = std::filesystem::absolute(argv[1]).string();
  std::filesystem::create_directories(out);
  const std::string report = out + "/screenshots.log";
  // Clears the log of an earlier run; a missing file is no error here.
  std::filesystem::remove(report);
  ScriptedPlayer player(report, out);
  Script(player, out);
  seams::UseVirtualClock(true, 1000);
  // The clock, the throwing end and the player are all set up before StartUp, so they already
  // apply while the game starts.
  seams::ThrowOnEnd(true);
  player.Install();
  try {
    StartUp();
    Dispatching = true;
    // The loop has no exit of its own; the run leaves it by an exception, normally the
    // ProgramEnded of the last step.
    for (;;) DispatchOnce();
  } catch (const seams::ProgramEnded& e) {
    // Success needs both a zero status and no failed checks. Otherwise control falls through to
    // the message below and exit code 1, while wrong arguments give 2.
    if (e.status == 0 && player.Failures() == 0) return 0;
  } catch (const std::exception& e) {
    player.Note(e.what());
  }
  std::fprintf(stderr, "palmora-screenshots: failed, see %s\n", report.c_str());
  return 1;
}
