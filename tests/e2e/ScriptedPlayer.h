// A scripted player for whole program runs. It watches the game from the flip hook, once per
// frame, and queues the mouse and keyboard input of the coming frames, one step after another.
// What it sees goes to a report file at once, so the report survives a run that is killed.
#pragma once
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/GameText.h"
#include "frontend/Widgets.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"

// Thrown from the flip hook when a step takes longer than its frame budget.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedPlayer {
 public:
  ScriptedPlayer(std::string reportPath, std::string shotFolder)
      : report(std::move(reportPath)), shots(std::move(shotFolder)) {}

  // A step: `done` is asked once per frame until it returns true, and may queue input.
  // `state` says, when the budget runs out, what the step was still waiting for.
  void Then(std::string name, std::function<bool()> done, int64_t budget = 1200,
            std::function<std::string()> state = nullptr) {
    steps.push_back({std::move(name), std::move(done), budget, std::move(state)});
  }

  // Called every frame before the current step, to keep an eye on something throughout.
  void Watch(std::function<void()> watcher) { watchers.push_back(std::move(watcher)); }

  void Install() {
    seams::SetFlipHook([this](int64_t frame) { OnFrame(frame); });
  }

  bool Finished() const { return next == steps.size(); }
  int Failures() const { return failures; }

  void Note(const std::string& line) const { std::ofstream(report, std::ios::app) << line << "\n"; }

  void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    Note("FAILED: " + what);
  }

  // Saves the back buffer as a PPM picture; false when it shows next to nothing (a blank or
  // black screen), which a real screen of the game never does.
  bool Shot(const std::string& name) const {
    const std::vector<uint8_t> rgba = seams::CaptureScreen();
    if (rgba.size() != size_t(800) * 600 * 4) return false;
    std::ofstream out(shots + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n800 600\n255\n";
    std::set<uint32_t> colours;
    for (size_t i = 0; i < rgba.size(); i += 4) {
      out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
      if (i % (4 * 97) == 0) colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
    }
    return colours.size() > 16;
  }

  // ---- input, delivered with the coming frames ----

  static void At(int64_t framesAhead, seams::InputEvent ev) {
    seams::ScriptAt(seams::FrameCount() + framesAhead, ev);
  }

  static void ClickAt(int x, int y, int button = 1) {
    At(1, {seams::InputEvent::MOVE, x, y});
    At(1, {seams::InputEvent::BUTTON_DOWN, button});
    At(1, {seams::InputEvent::BUTTON_UP, button});
  }

  // A click in the middle of the button's hit rectangle.
  static void Press(const TButton& b) {
    ClickAt(b.x + b.coll_x + b.coll_w / 2, b.y + b.coll_y + b.coll_h / 2);
  }

  // Press at a, move to b with the button held, release: the board sees both cells.
  static void Drag(int ax, int ay, int bx, int by) {
    At(1, {seams::InputEvent::MOVE, ax, ay});
    At(1, {seams::InputEvent::BUTTON_DOWN, 1});
    At(3, {seams::InputEvent::MOVE, bx, by});
    At(5, {seams::InputEvent::BUTTON_UP, 1});
  }

  static void Type(const std::string& utf8) {
    for (char32_t c : text::Decode(utf8)) At(1, {seams::InputEvent::CHAR, static_cast<int>(c)});
  }

  static void HitKey(int key) {
    At(1, {seams::InputEvent::KEY_DOWN, key});
    At(2, {seams::InputEvent::KEY_UP, key});
  }

  // `key` hit while `hold` is down (Alt+Enter).
  static void Chord(int hold, int key) {
    At(1, {seams::InputEvent::KEY_DOWN, hold});
    At(1, {seams::InputEvent::KEY_DOWN, key});
    At(2, {seams::InputEvent::KEY_UP, key});
    At(2, {seams::InputEvent::KEY_UP, hold});
  }

 private:
  struct Step {
    std::string name;
    std::function<bool()> done;
    int64_t budget;
    std::function<std::string()> state;
    int64_t start = -1;
  };

  void OnFrame(int64_t frame) {
    for (const auto& watch : watchers) watch();
    if (Finished()) {
      if (++framesAfterLastStep > kEndBudget)
        throw Stuck("the program went on after the last step: " + steps.back().name);
      return;
    }
    Step& step = steps[next];
    if (step.start < 0) {
      step.start = frame;
      Note("frame " + std::to_string(frame) + ": " + step.name);
    }
    if (step.done()) {
      ++next;
      return;
    }
    if (frame - step.start < step.budget) return;
    std::string why = "stuck for " + std::to_string(step.budget) + " frames at: " + step.name;
    if (step.state) why += " (" + step.state() + ")";
    throw Stuck(why);
  }

  std::string report, shots;
  std::vector<Step> steps;
  std::vector<std::function<void()>> watchers;
  size_t next = 0;
  int failures = 0;
  // After the last step the program has this many frames to end (a quit fades out first).
  static constexpr int kEndBudget = 120;
  int framesAfterLastStep = 0;
};
