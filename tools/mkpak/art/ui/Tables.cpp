// The sliding tables (carved wooden panels with bamboo and rope), the level-selection frame and
// the small widget parts that sit on them.
#include <cmath>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

namespace {

enum class Inner { None, Controls, List, Cabinet };

struct TableSpec {
  std::string member;
  int w, h;
  std::string title;  // caption key, "" for none
  std::string text;   // caption key of a line under the title, "" for none
  Inner inner = Inner::None;
  uint32_t seed = 1;
};

// The shared panel: a plank board with a carved frame, pegs, bamboo along the top edge tied on
// with rope, and a hibiscus in the top corner.
void Panel(Svg& svg, double w, double h, uint32_t seed) {
  BoardStyle style;
  style.radius = 22, style.rim = 5, style.carve = 13, style.shadow = 7, style.pegs = true;
  style.planks = std::max(2, int(h / 70));
  style.seed = seed;
  Board(svg, 4, 8, w - 14, h - 18, style);
  BambooH(svg, 16, w - 26, 12, 14, seed + 7);
  for (double rx : {34.0, w - 44})
    for (int k = 0; k < 3; ++k)
      Rope(svg,
           "M" + F(rx + k * 4) + "," + F(3) + " Q" + F(rx + k * 4 + 4) + "," + F(12) + " " +
               F(rx + k * 4 + 1) + "," + F(22),
           3.2);
  // a flower tucked into the rope on the left, clear of every button
  Leaf(svg, 26, 24, 30, 8, 150, "#3f8f3a");
  Leaf(svg, 26, 24, 26, 7, 100, "#7cc242");
  Hibiscus(svg, 26, 20, 12, 20, "#e8466a");
}

void InnerArea(Svg& svg, const TableSpec& t) {
  switch (t.inner) {
    case Inner::None:
      break;
    case Inner::Controls:  // behind the sliders and check boxes of the options
      Inset(svg, 40, 66, t.w - 90, t.h - 156, 12, "#8a5526");
      break;
    case Inner::List:  // the five rows of the records, striped
      Inset(svg, 46, 72, t.w - 102, 206, 12, "#74451f");
      for (int i = 0; i < 5; i += 2)
        svg.Add("<rect x='52' y='" + F(79 + 39 * i) + "' width='" + F(t.w - 114) +
                "' height='36' rx='8' fill='#e0b56e' opacity='0.18'/>");
      break;
    case Inner::Cabinet: {  // a deep velvet niche so the golden trophies shine
      const std::string velvet =
          svg.Radial({{0, "#2f7f78"}, {0.7, "#1b5a57"}, {1, "#0f3a3c"}}, 0.5, 0.45, 0.7);
      Inset(svg, 32, 66, t.w - 78, t.h - 126, 16, "#1b5a57");
      svg.Add("<rect x='32' y='66' width='" + F(t.w - 78) + "' height='" + F(t.h - 126) +
              "' rx='16' fill='" + velvet + "' opacity='0.85'/>");
      Rng rng(t.seed);
      for (int i = 0; i < 14; ++i)
        Sparkle(svg, rng.Range(50, t.w - 60), rng.Range(70, t.h - 80), rng.Range(2, 5), "#bff3ee",
                0.35);
      break;
    }
  }
}

// The words over a table: its title and, below it, its question.
constexpr int kTitleHeight = 104;

void Build(Stage& stage, const TableSpec& t) {
  Svg svg(t.w, t.h);
  Panel(svg, t.w, t.h, t.seed);
  InnerArea(svg, t);
  const Picture panel = svg.Render();
  if (t.title.empty()) return stage.PutPng("Data/" + t.member, panel);
  // The wooden panel is shipped once; each language's words are a picture the game draws over
  // it, "<table>Title.png".
  stage.PutPng(Localised(kDefaultLanguage, t.member), panel);
  const std::string title = t.member.substr(0, t.member.size() - 4) + "Title.png";
  for (const std::string& language : Languages(stage)) {
    Picture p = Blank(t.w, kTitleHeight);
    Lettering(p, Caption(stage, language, t.title), (t.w - 10) / 2, 44, Letter::Title, 40,
              t.w - 110);
    if (!t.text.empty())
      Lettering(p, Caption(stage, language, t.text), (t.w - 10) / 2, 82, Letter::Label, 24,
                t.w - 70);
    stage.PutPng(Localised(language, title), p);
  }
}

// The frame of the level preview, centred at (400, 220): a carved frame with a window for the
// picture and a plaque below it for the arrows and the level number.
void BuildLevelFrame(Stage& stage) {
  const double w = 476, h = 376, wx = 34, wy = 28, ww = 408, wh = 292;
  Svg svg(w, h);
  BoardStyle style;
  style.radius = 20, style.rim = 4, style.shadow = 6, style.seed = 77;
  const std::string d =
      RoundRectPath(10, 8, w - 20, h - 62, 18) + " " + RoundRectPath(wx, wy, ww, wh, 6);
  BoardPath(svg, d, 10, 8, w - 20, h - 62, style);
  style.planks = 1, style.seed = 78;
  Board(svg, 100, h - 66, w - 200, 60, style);
  for (double x : {118.0, w - 118})
    Rope(svg, "M" + F(x) + "," + F(h - 76) + " L" + F(x) + "," + F(h - 56), 4);
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
           {14, 12}, {w - 14, 12}, {14, h - 58}, {w - 14, h - 58}})
    Hibiscus(svg, x, y, 12, x * 0.7 + y, "#f06a8a");
  stage.PutPng(Localised(kDefaultLanguage, "Menu/SLTable.png"), svg.Render());
}

// The list behind the player names: five rows of 238 x 34.
void BuildTextBox(Stage& stage) {
  Svg svg(240, 172);
  Inset(svg, 1, 1, 238, 170, 10, "#6a3f1c");
  for (int i = 1; i < 5; ++i)
    svg.Add("<line x1='10' x2='230' y1='" + F(1 + 34 * i) + "' y2='" + F(1 + 34 * i) +
            "' stroke='#e0b56e' stroke-width='1' stroke-dasharray='4 3' opacity='0.35'/>");
  stage.PutPng("Data/Menu/TextBox.png", svg.Render());
}

// The slider track (the knob travels between 18 px from either end) and its knob.
void BuildSlider(Stage& stage) {
  Svg track(180, 28);
  track.Add("<rect x='2' y='6' width='176' height='16' rx='8' fill='#5a3412'/>");
  track.Add("<rect x='4' y='8' width='172' height='12' rx='6' fill='" +
            track.Linear({{0, "#3d2209"}, {0.5, "#6b3f1d"}, {1, "#a0652f"}}) + "'/>");
  for (int i = 0; i <= 8; ++i) {
    const double x = 18 + 144.0 * i / 8;
    track.Add("<rect x='" + F(x - 0.75) + "' y='" + F(i % 4 ? 11 : 9) + "' width='1.5' height='" +
              F(i % 4 ? 6 : 10) + "' fill='#f2cf8a' opacity='0.55'/>");
  }
  stage.PutPng("Data/Menu/SliderBack.png", track.Render());

  Svg knob(28, 36);
  BoardStyle style;
  style.radius = 9, style.rim = 2, style.shadow = 2, style.seed = 5, style.wood = Wood().Lit();
  Board(knob, 3, 2, 21, 31, style);
  for (int i = 0; i < 3; ++i)
    knob.Add("<rect x='9' y='" + F(11 + i * 5) +
             "' width='9' height='1.6' rx='0.8' fill='#6b3f1d' opacity='0.7'/>");
  stage.PutPng("Data/Menu/Slider.png", knob.Render());
}

// Frame 0 an empty wooden box, frame 1 the same with a green tick.
void BuildCheckBox(Stage& stage) {
  std::vector<Picture> frames;
  for (bool checked : {false, true}) {
    Svg svg(32, 32);
    BoardStyle style;
    style.radius = 7, style.rim = 2, style.shadow = 1.5, style.seed = 9;
    Board(svg, 1, 1, 29, 29, style);
    Inset(svg, 7, 7, 16, 16, 3, "#f3e2bf");
    if (checked) {
      const std::string tick = "M6,16 L13,23 L28,4";
      svg.Add("<path d='" + tick +
              "' fill='none' stroke='#1d4d17' stroke-width='7' stroke-linecap='round' "
              "stroke-linejoin='round'/>");
      svg.Add("<path d='" + tick +
              "' fill='none' stroke='#7cc242' stroke-width='4' stroke-linecap='round' "
              "stroke-linejoin='round'/>");
    }
    frames.push_back(svg.Render());
  }
  stage.PutPng("Data/Menu/CheckBox.png", AssembleStrip(frames, 32, 32));
}

// The hover glows behind the menu's trophy and records labels: warm light with sparkles, and
// a small golden cup under the trophy label.
void BuildTextGlows(Stage& stage) {
  Svg trophy(126, 80);
  trophy.Add("<ellipse cx='63' cy='34' rx='58' ry='30' fill='" +
             trophy.Radial({{0, "#ffd45a@0.75"}, {0.6, "#ffb52e@0.3"}, {1, "#ff9a1a@0"}}) + "'/>");
  const std::string gold =
      trophy.Linear({{0, "#fff2a0"}, {0.5, "#ffd54a"}, {1, "#c98a00"}}, 0, 0, 1, 0.3);
  trophy.Add("<path d='M49,22 H77 Q77,44 63,48 Q49,44 49,22Z' fill='" + gold +
             "' stroke='#7a4a00' stroke-width='1.5'/>");
  trophy.Add(
      "<path d='M49,26 Q40,26 42,34 Q44,40 52,40 M77,26 Q86,26 84,34 Q82,40 74,40' fill='none' "
      "stroke='#c98a00' stroke-width='2.5'/>");
  trophy.Add(
      "<rect x='60' y='47' width='6' height='8' fill='#c98a00'/><rect x='52' y='55' width='22' "
      "height='6' rx='2' fill='" +
      gold + "' stroke='#7a4a00' stroke-width='1.2'/>");
  Sparkle(trophy, 56, 28, 4, "#ffffff", 0.9);
  Sparkle(trophy, 22, 20, 5, "#fff6c0", 0.8);
  Sparkle(trophy, 102, 50, 4, "#fff6c0", 0.8);
  stage.PutPng("Data/Menu/btnTrophy.png", trophy.Render());

  Svg records(268, 60);
  records.Add("<ellipse cx='134' cy='30' rx='120' ry='26' fill='" +
              records.Radial({{0, "#ffd45a@0.7"}, {0.6, "#ffb52e@0.28"}, {1, "#ff9a1a@0"}}) +
              "'/>");
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 4; ++i)
      Leaf(records, 134 + side * (70 + i * 9), 40 - i * 4, 16, 5,
           side > 0 ? -30 - i * 10 : -150 + i * 10, "#ffcf3a");
  Sparkle(records, 40, 18, 5, "#fff6c0", 0.85);
  Sparkle(records, 228, 42, 4, "#fff6c0", 0.85);
  stage.PutPng("Data/Menu/btnRecords.png", records.Render());
}

}  // namespace

void BuildTables(Stage& stage) {
  const std::vector<TableSpec> tables = {
      {"Menu/MenuTable.png", 340, 280, "", "", Inner::None, 101},
      {"Menu/PauseTable.png", 310, 247, "", "", Inner::None, 102},
      // six rows 48 apart below the title, the OK button under them (TOptionsTable)
      {"Menu/OptionsTable.png", 440, 474, "options_title", "", Inner::Controls, 103},
      {"Menu/RecordsTable.png", 450, 360, "records_title", "", Inner::List, 104},
      {"Menu/TrophyTable.png", 550, 440, "trophy_title", "", Inner::Cabinet, 105},
      {"Menu/ProfileTable.png", 374, 370, "profile_title", "", Inner::None, 106},
      {"Menu/ExitTable.png", 326, 180, "exit_title", "exit_text", Inner::None, 107},
      {"Menu/GameModeTable.png", 372, 190, "game_mode_title", "", Inner::None, 108},
  };
  for (const TableSpec& t : tables) Build(stage, t);
  BuildLevelFrame(stage);
  BuildTextBox(stage);
  BuildSlider(stage);
  BuildCheckBox(stage);
  BuildTextGlows(stage);
}

}  // namespace mkpak::ui
