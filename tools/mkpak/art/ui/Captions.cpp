// Painted labels of the tables and the board panel, the pulsing click prompts with their glows,
// the pause sign and the loading bar.
#include "art/ui/UiKit.h"

namespace mkpak::ui {

namespace {

struct LabelSpec {
  std::string name;  // below Menu/
  std::string caption;
  int w, h, size;
};

void BuildLabels(Stage& stage, const std::string& language) {
  const std::vector<LabelSpec> labels = {{"SoundText", "sound", 130, 30, 26},
                                         {"MusicText", "music", 130, 30, 26},
                                         {"FullScreenText", "full_screen", 250, 34, 26},
                                         {"SharpPixelsText", "sharp_pixels", 250, 34, 26},
                                         {"LanguageText", "language", 124, 30, 26},
                                         {"RelaxedModeText", "relaxed_mode", 250, 34, 26},
                                         {"DeletePlayerText", "delete_player", 330, 44, 30},
                                         {"LevelText", "level", 150, 34, 28},
                                         {"ScoreText", "score", 150, 34, 28}};
  for (const LabelSpec& l : labels) {
    Picture p = Blank(l.w, l.h);
    // Labels placed at a left edge start there; centred ones are centred.
    const bool leftAligned = l.name.find("Text") != std::string::npos &&
                             l.name != "DeletePlayerText" && l.name != "LevelText" &&
                             l.name != "ScoreText";
    const std::string& text = Caption(stage, language, l.caption);
    const TextStyle style = LetterStyle(Letter::Label, l.size);
    const int width = std::min(TextWidth(text, style), l.w - 8);
    Lettering(p, text, leftAligned ? 4 + width / 2 : l.w / 2, l.h / 2, Letter::Label, l.size,
              l.w - 8);
    stage.PutPng(Localised(language, "Menu/" + l.name + ".png"), p);
  }
}

// "Enter your name" over the sunken field in which the game types the name.
void BuildTextField(Stage& stage, const std::string& language) {
  Svg svg(220, 108);
  Inset(svg, 4, 56, 212, 48, 12, "#6a3f1c");
  Picture p = svg.Render();
  Lettering(p, Caption(stage, language, "text_field"), 110, 20, Letter::Label, 26, 212);
  stage.PutPng(Localised(language, "Menu/TextField.png"), p);
}

// A prompt and its glow: the glow is drawn additively over the prompt, pulsing.
// `lift` raises the lettering above the picture's centre, for prompts centred so low on the
// screen that their lower half would fall off it.
void BuildPrompt(Stage& stage, const std::string& language, const std::string& name,
                 const std::string& caption, int w, int h, int size, int lift = 0) {
  const std::string& text = Caption(stage, language, caption);
  const int y = h / 2 - lift;
  Picture prompt = Blank(w, h);
  Lettering(prompt, text, w / 2, y, Letter::Prompt, size, w - 24);
  stage.PutPng(Localised(language, "Menu/" + name + "1.png"), prompt);
  Picture glow = Blank(w, h);
  Lettering(glow, text, w / 2, y, Letter::Glow, size, w - 24);
  stage.PutPng(Localised(language, "Menu/" + name + "2.png"), BlurAlpha(glow, 4));
}

// Shown over a dimmed screen while the game is paused.
void BuildPause(Stage& stage, const std::string& language) {
  Svg svg(300, 140);
  BoardStyle style;
  style.radius = 20, style.rim = 4, style.carve = 10, style.shadow = 6, style.pegs = true,
  style.seed = 31;
  Board(svg, 6, 18, 284, 112, style);
  BambooH(svg, 20, 280, 22, 12, 32);
  // the pause symbol on a round badge
  svg.Add("<circle cx='62' cy='76' r='30' fill='" +
          svg.Radial({{0, "#4fd6e3"}, {0.7, "#1b8fa6"}, {1, "#0f5e78"}}, 0.4, 0.35, 0.7) +
          "' stroke='#0a3e50' stroke-width='3'/>");
  for (double x : {51.0, 66.0})
    svg.Add("<rect x='" + F(x) +
            "' y='62' width='9' height='28' rx='3' fill='#fff8e6' stroke='#0a3e50' "
            "stroke-width='1.5'/>");
  Picture p = svg.Render();
  Lettering(p, Caption(stage, language, "pause"), 180, 76, Letter::Title, 44, 180);
  stage.PutPng(Localised(language, "Menu/pause.png"), p);
}

// The loading bar: a wooden frame with a groove of 404 x 20 in its middle, and the golden fill
// that grows inside the groove. Both are drawn centred on the same point; the fill has no words,
// so only the default language carries it.
void BuildLoadBar(Stage& stage) {
  Svg frame(436, 44);
  BoardStyle style;
  style.radius = 14, style.rim = 3, style.shadow = 3, style.seed = 51;
  Board(frame, 2, 2, 430, 38, style);
  frame.Add("<rect x='16' y='12' width='404' height='20' rx='10' fill='" +
            frame.Linear({{0, "#2a1606"}, {1, "#5a3412"}}) +
            "' stroke='#3d2209' stroke-width='1.5'/>");
  for (double x : {8.0, 428.0}) Rope(frame, "M" + F(x) + ",6 L" + F(x) + ",38", 4);
  const Picture empty = frame.Render();
  for (const std::string& language : Languages(stage)) {
    Picture back = empty;
    TextStyle dim = LetterStyle(Letter::Small, 14);
    dim.fill = 0xffc79a64, dim.outline = 0, dim.shadow = 0;
    DrawText(back, Caption(stage, language, "loading"), 218, 22, dim);
    stage.PutPng(Localised(language, "Menu/LoadBar1.png"), back);
  }

  Svg fill(404, 20);
  fill.Add("<rect x='0' y='0' width='404' height='20' rx='10' fill='" +
           fill.Linear({{0, "#fff3a0"}, {0.45, "#ffd54a"}, {1, "#e7a400"}}) + "'/>");
  for (int i = 0; i < 30; ++i)  // soft diagonal stripes
    fill.Add("<path d='M" + F(i * 16 - 10) + ",20 L" + F(i * 16) + ",0 H" + F(i * 16 + 7) + " L" +
             F(i * 16 - 3) + ",20Z' fill='#ffffff' opacity='0.18'/>");
  fill.Add("<rect x='4' y='3' width='396' height='5' rx='2.5' fill='#ffffff' opacity='0.45'/>");
  fill.Add(
      "<rect x='0.5' y='0.5' width='403' height='19' rx='9.5' fill='none' stroke='#a86a00' "
      "stroke-width='1'/>");
  stage.PutPng(Localised(kDefaultLanguage, "Menu/LoadBar2.png"), fill.Render());
}

}  // namespace

void BuildCaptions(Stage& stage) {
  for (const std::string& language : Languages(stage)) {
    BuildLabels(stage, language);
    BuildTextField(stage, language);
    // The comics centre it at y 588: the letters sit in the picture's upper part to stay on
    // screen.
    BuildPrompt(stage, language, "ClickToContinue", "click_to_continue", 360, 60, 34, 9);
    BuildPrompt(stage, language, "IntroClick", "intro_click", 420, 72, 42);
    BuildPause(stage, language);
  }
  BuildLoadBar(stage);
}

}  // namespace mkpak::ui
