// Texts of every language fit the boxes that show them, measured with the shipped fonts and box
// pictures.
#include <algorithm>
#include <cctype>

#include "boards/frame/UpperCase.h"
#include "data/BitmapFont.h"
#include "data/Language.h"
#include "frontend/Dialogs.h"
#include "frontend/OptionsTables.h"
#include "support/Pak.h"

namespace {

struct Box {
  std::string picture;  // the box; empty: the whole 800-pixel screen
  int left, top;        // where the text starts inside the box
  int bottomMargin;     // room kept free below the text (buttons)
};

// Where a text's lines break: as written in the table, by the game to the box's width, or by
// the game to an even measure within the box (a dialogue box fitted to its words).
enum class Breaks { Written, ToWidth, Evenly };

struct FitCase {
  std::vector<std::string> keys;
  std::string font;
  Box box;
  float scale = 1;
  bool upperCase = false;
  Breaks breaks = Breaks::Written;
};

std::vector<std::string> Keys(const std::string& head, int from, int to,
                              const std::string& tail = "") {
  std::vector<std::string> keys;
  for (int i = from; i <= to; ++i) keys.push_back(head + std::to_string(i) + tail);
  return keys;
}

// The tip box closes with an OK button (56 high) 10 pixels above its bottom edge; its top 5
// pixels are clear, so text may reach that far.
constexpr int kTipButtonRoom = 56 + 10 - 5;

std::vector<FitCase> Cases() {
  const Box tip{"pak::Data/Tutorial/table1.png", 20, 20, kTipButtonRoom};
  std::vector<std::string> tips = {
      "TIP_MATCH3_GAMEPLAY",  "TIP_MATCH3_TILE1",       "TIP_MATCH3_TILE2",
      "TIP_MATCH3_TIMER",     "TIP_MATCH3_HAMMER",      "TIP_MATCH3_ICE",
      "TIP_MATCH3_BOX",       "TIP_MATCH3_BOMB",        "TIP_MATCH3_DYNAMITE",
      "TIP_MATCH3_LIGHTNING", "TIP_MATCH3_BONUS",       "TIP_COLLAPSE_GAMEPLAY",
      "TIP_COLLAPSE_ICE",     "TIP_COLLAPSE_BOARD",     "TIP_COLLAPSE_ROKET",
      "TIP_COLLAPSE_BOMB",    "TIP_COLLAPSE_LIGHTNING", "TIP_COLLAPSE_TILE1",
      "TIP_COLLAPSE_TILE2",   "TIP_PUZZLE_GAMEPLAY_1",  "TIP_PUZZLE_GAMEPLAY_2",
      "TIP_PUZZLE_BIN",       "TIP_PUZZLE_PAPIRUS",     "TIP_PUZZLE_BUTTON",
      "TIP_PUZZLE_ROKET",     "TIP_PUZZLE_MAGIC_WANT",  "TIP_PUZZLE_LIGHTNING",
      "TIP_PUZZLE_BOARD",     "TIP_PUZZLE_TILE",        "SHOP_TUTORIAL_1",
      "SHOP_TUTORIAL_2"};
  const std::vector<std::string> titles = {"CONGRATULATIONS", "NEW_ARTIFACT",   "NO_MORE_MOVES",
                                           "TRY_AGAIN",       "LEVEL_COMPLETE", "TIME_IS_UP",
                                           "BONUS_LEVEL"};
  auto buildings = std::vector<std::string>{
      "BUILDING_FRAME",      "BUILDING_WALLS", "BUILDING_ROOF",      "BUILDING_WINDOW",
      "BUILDING_PALM",       "BUILDING_BUSH",  "BUILDING_WATERFALL", "BUILDING_GRASS",
      "BUILDING_SETTLEMENT", "BUILDING_BOAT",  "BUILDING_TEMPLE",    "BUILDING_LIGHTHOUSE"};
  for (auto& k : Keys("BUILDING_AIRPLANE_", 1, 3)) buildings.push_back(k);
  auto banners = Keys("SC_SHOP", 1, 4, "_COMPLETE");
  banners.insert(banners.end(), {"SC_FINAL", "NEW_ARTIFACT_TEXT"});
  return {
      {tips, "TutorialFont", tip, 1, false, Breaks::Evenly},
      // the build-error box has its OK button at (110, 110)
      {Keys("BUILD_ERROR_", 1, 5), "TutorialFont", {tip.picture, 15, 15, -110}},
      // the minigame box has its two buttons at y 110 and the text at (25, 25)
      {{"MINIGAME_TUTORIAL"}, "TutorialFont", {tip.picture, 25, 25, -110}},
      {{"SC1_TUTORIAL_1", "SC1_TUTORIAL_2"},
       "TutorialFont",
       {"pak::Data/Tutorial/table2.png", 20, 20, kTipButtonRoom},
       1,
       false,
       Breaks::Evenly},
      {{"SC1_JESS_1", "SC1_JESS_2", "SC2_JESS_1", "SC3_JESS_1", "SC3_JESS_2", "SC3_JESS_3",
        "SC4_JESS_1", "SC4_JESS_2", "SC5_JESS_1"},
       "TutorialFont",
       {"pak::Data/Map/DialogTable1.png", 15, 15, 10},
       1,
       false,
       Breaks::Evenly},
      {{"SC1_SHAMAN_1", "SC1_SHAMAN_2", "SC3_SHAMAN_1", "SC3_SHAMAN_2", "SC4_SHAMAN_1"},
       "TutorialFont",
       {"pak::Data/Map/DialogTable2.png", 15, 15, 10},
       1,
       false,
       Breaks::Evenly},
      // the game-mode text is centred at y 70, above the two buttons at y 125
      {{"GAME_MODE_INFO"}, "TutorialFont", {"Menu/GameModeTable.png", 15, 70, -125}},
      // the shop's box holds the name, on two lines if need be, and the price below it
      {buildings,
       "TutorialFont",
       {"pak::Data/Map/ShopTable.png", 8, 0, 27},
       0.85f,
       false,
       Breaks::ToWidth},
      {banners, "TutorialFont", {"", 10, 0, 0}},
      {titles, "StartFont", {"", 10, 0, 0}, 1, true},
  };
}

int CountLines(const std::string& s) {
  return 1 + int(std::count(s.begin(), s.end(), '\n'));
}

}  // namespace

class TextFit : public DataPakTest {
 protected:
  void CheckFit(const FitCase& c);
  void SetUp() override {
    DataPakTest::SetUp();
    DefaultLanguageFolder = LanguageFolder;
  }
  void TearDown() override {
    LanguageChoice.clear();
    UseLanguage();
  }
};

TEST_F(TextFit, EveryBoxTextOfEveryLanguageFitsItsBox) {
  for (const TLanguage& language : GameLanguages()) {
    LanguageChoice = language.folder;
    UseLanguage();
    ASSERT_EQ(LanguageInUse, language.folder);
    SCOPED_TRACE(language.folder);
    for (const FitCase& c : Cases()) CheckFit(c);
  }
}

TEST_F(TextFit, EveryLanguageNameFitsBetweenTheOptionsArrowsAtOneSize) {
  const auto font = TBitmapFont::Create(LocalisedUrl("Fonts/ProfileFont.fnt"));
  ASSERT_GT(font->FontSize, 0);
  for (const TLanguage& language : GameLanguages()) {
    const TLanguageName name = FitLanguageName(*font, language.name);
    EXPECT_FLOAT_EQ(name.scale, TLanguageName::SIZE) << language.name << " is drawn smaller";
    EXPECT_LE(CountLines(name.text), 2) << language.name;
  }
}

void TextFit::CheckFit(const FitCase& c) {
  const auto font = TBitmapFont::Create(LocalisedUrl("Fonts/" + c.font + ".fnt"));
  ASSERT_GT(font->FontSize, 0) << c.font;
  int boxW = 800, boxH = 0;
  if (!c.box.picture.empty()) {
    const auto pic =
        Picture(c.box.picture.rfind("pak::", 0) == 0 ? c.box.picture : LocalisedUrl(c.box.picture));
    ASSERT_TRUE(pic) << c.box.picture;
    boxW = pic->width, boxH = pic->height;
  }
  // A negative margin names the y where the buttons begin; a positive one counts up from
  // the bottom edge; zero leaves the height unchecked.
  const int textBottomLimit = c.box.bottomMargin < 0   ? -c.box.bottomMargin
                              : c.box.bottomMargin > 0 ? boxH - c.box.bottomMargin
                                                       : 1 << 20;
  for (const std::string& key : c.keys) {
    if (!GameText.Contains(key)) continue;  // a missing key is reported by the manifest test
    std::string text = c.upperCase ? UpperCase(GameText.Find(key)) : GameText.Find(key);
    const int room =
        c.breaks == Breaks::Evenly ? TextRoom(boxW, c.box.left) : boxW - 2 * c.box.left;
    if (c.breaks == Breaks::ToWidth) text = WrapText(*font, text, int(room / c.scale));
    if (c.breaks == Breaks::Evenly) text = WrapEvenly(*font, text, int(room / c.scale));
    const int width = int(font->TextWidth(text, -1) * c.scale);
    EXPECT_LE(width, room) << key << " is " << width << " px wide in " << c.font
                           << "; the box allows " << room;
    const int bottom = c.box.top + int(font->TextHeight(text) * c.scale);
    EXPECT_LE(bottom, textBottomLimit)
        << key << " (" << CountLines(text) << " lines) runs into the buttons of its box";
  }
}
