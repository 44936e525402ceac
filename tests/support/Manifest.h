// What the game loads from Data.pak, as the resource sets name it. A path without "pak::"
// lies in the language folder. Strips give their cell size and cell count.
#pragma once
#include <string>
#include <vector>

// One picture the game is expected to load. It is an aggregate, and the lists below fill it by
// position: {"Menu/btnOk.png", 142, 56, 3} is three cells of 142 x 56. Reordering the members, or
// putting a number between them, would still compile and silently change what the lists mean.
struct ExpectedPicture {
  std::string path;
  // A short entry such as {"Menu/SLTable.png"} keeps these defaults, which means no statement
  // about size. One cell with a size given is different: the puzzle's board.png has 48, 52, 1, a
  // single picture whose size is known. Test cellW and not cells to tell the two apart.
  int cellW = 0, cellH = 0, cells = 1;  // cellW 0: a single picture of any size
};

// Builds a run of files whose names differ only in a number, with both ends included. The cell
// size and count apply to the whole run, so a file with another layout needs its own entry, as the
// Parts pictures of the map pages have. With the last three arguments left out, the entries are
// single pictures of any size.
inline std::vector<ExpectedPicture> Numbered(const std::string& head, int from, int to,
                                             const std::string& tail, int cw = 0, int ch = 0,
                                             int cells = 1) {
  std::vector<ExpectedPicture> out;
  // The number is written without leading zeros and the tail follows it directly, so the tail can
  // carry more than the extension: "pak::Data/Map/Airplane", 2, 4, "Light.png" gives
  // Airplane2Light.png, Airplane3Light.png and Airplane4Light.png. If from is greater than to, the
  // loop does not run and the result is empty, without an error.
  for (int n = from; n <= to; ++n) out.push_back({head + std::to_string(n) + tail, cw, ch, cells});
  return out;
}

// Flattens groups of entries into one list. A group may be the result of Numbered or Plain or a
// braced list written in place, which is why a lone strip stands in two pairs of braces: the outer
// pair is the group, the inner one the entry.
inline std::vector<ExpectedPicture> Join(
    std::initializer_list<std::vector<ExpectedPicture>> parts) {
  std::vector<ExpectedPicture> out;
  // Groups are appended in the order given and nothing is sorted or merged, so a picture named in
  // two groups would appear twice and be counted twice. The elements of an initializer_list are
  // const, so the entries are copied, not moved. The lists below pay for that once, since they are
  // kept in statics.
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Turns bare file names in one folder into single pictures of any size. It has no place for a cell
// size, so a strip listed here would lose the statement of its layout; give strips as braced
// entries instead.
inline std::vector<ExpectedPicture> Plain(const std::string& folder,
                                          std::initializer_list<const char*> names) {
  std::vector<ExpectedPicture> out;
  // The two strings are joined with nothing in between, so the folder must bring its own closing
  // slash: "Comix/" and "2.png" give "Comix/2.png". The "pak::" prefix, where there is one, is
  // part of the folder as well.
  for (const char* n : names) out.push_back({folder + n});
  return out;
}

// The loading screen, the global set and the menu background.
inline const std::vector<ExpectedPicture>& SharedPictures() {
  // Built on the first call and shared by later ones. The runs do not all cover the same numbers,
  // so take care when merging them: Airplane pictures go from 1 to 4 but their Light and Mask
  // files from 2 to 4, and Boat1 likewise has neither. There is one HouseMask.png beside four
  // House pictures, while the palms have a mask per number. Both FX and Fx occur as folder names;
  // the strings are kept as spelled, so a case-sensitive comparison tells them apart.
  static const std::vector<ExpectedPicture> all = Join({
      Plain("Menu/", {"LoadBar1.png", "LoadBar2.png", "PM.png"}),
      {{"pak::Data/Menu/Butterfly.png", 40, 40, 12}},
      Plain("Menu/", {"ClickToContinue1.png", "ClickToContinue2.png", "IntroClick1.png",
                      "IntroClick2.png", "pause.png"}),
      {{"Menu/btnResume.png", 256, 52, 2},
       {"Menu/btnMainMenu.png", 256, 52, 2},
       {"Menu/btnMenu.png", 128, 50, 2},
       {"Menu/btnStart.png", 256, 52, 2},
       {"Menu/btnFreePlay.png", 256, 52, 2},
       {"Menu/btnOptions.png", 256, 52, 2},
       {"Menu/btnExit.png", 256, 52, 2},
       {"Menu/btnChangePlayer.png", 204, 16, 2}},
      Numbered("Menu/Foto", 1, 3, ".png"),
      {{"Menu/btnSLBack.png", 142, 104, 2},
       {"Menu/btnSLPlay.png", 142, 104, 2},
       {"Menu/SLTable.png"}},
      Plain("Menu/", {"OptionsTable.png", "RecordsTable.png", "TrophyTable.png", "ProfileTable.png",
                      "ExitTable.png", "GameModeTable.png"}),
      {{"Menu/btnOk.png", 142, 56, 3},
       {"Menu/btnCancel.png", 142, 56, 3},
       {"Menu/btnYes.png", 142, 56, 2},
       {"Menu/btnNo.png", 142, 56, 2},
       {"Menu/btnDelete.png", 142, 56, 3},
       {"Menu/btnNew.png", 142, 56, 3},
       {"Menu/btnPlay.png", 142, 56, 2},
       {"Menu/btnSkip.png", 142, 56, 2},
       {"Menu/btnRelax.png", 142, 56, 2},
       {"Menu/btnTimed.png", 142, 56, 2}},
      Plain("Menu/",
            {"TextField.png", "SoundText.png", "MusicText.png", "FullScreenText.png",
             "RelaxedModeText.png", "DeletePlayerText.png", "LevelText.png", "ScoreText.png"}),
      Plain("pak::Data/Menu/",
            {"PauseTable.png", "MenuTable.png", "btnTrophy.png", "btnRecords.png", "TextBox.png",
             "SliderBack.png", "Slider.png", "LevelClose.png"}),
      {{"pak::Data/Menu/CheckBox.png", 32, 32, 2},
       {"pak::Data/Menu/btnArrowL.png", 32, 32, 3},
       {"pak::Data/Menu/btnArrowR.png", 32, 32, 3},
       {"pak::Data/Menu/_Foto.png", 170, 170, 3}},
      Plain("pak::Data/Tutorial/",
            {"table1.png", "table2.png", "ShamanHelp.png", "Arrow.png", "glow_hammer.png",
             "glow_timer.png", "glow_bin.png", "glow_button.png", "glow_tile_Match3.png",
             "glow_tile_Collapse.png", "glow_tile_Puzzle.png", "glow_group_Collapse.png",
             "TipArrow.png", "TipLine.png"}),
      Numbered("pak::Data/Trophy/Trophy_", 1, 7, ".png"),
      Numbered("Map/Page_", 1, 8, ".png"),
      {{"pak::Data/Map/Page1/Artefact_1.png"},
       {"pak::Data/Map/Page2/Artefact_2.png"},
       {"pak::Data/Map/Page3/Artefact_3.png"},
       {"pak::Data/Map/Page4/Artefact_4.png"},
       {"pak::Data/Map/Page5/Artefact_5.png"},
       {"pak::Data/Map/Page6/Artefact_6.png"},
       {"pak::Data/Map/Page7/Artefact_7.png"},
       {"pak::Data/Map/Page1/Parts_1.png", 96, 96, 3},
       {"pak::Data/Map/Page2/Parts_2.png", 96, 96, 4},
       {"pak::Data/Map/Page3/Parts_3.png", 70, 64, 4},
       {"pak::Data/Map/Page4/Parts_4.png", 64, 64, 4},
       {"pak::Data/Map/Page5/Parts_5.png", 64, 64, 5},
       {"pak::Data/Map/Page6/Parts_6.png", 64, 70, 5},
       {"pak::Data/Map/Page7/Parts_7.png", 128, 128, 3}},
      Numbered("pak::Data/Map/Item", 1, 15, ".png", 64, 60, 2),
      Plain("pak::Data/Map/", {"Jess.png", "Shaman.png", "ShopTable.png", "DialogTable1.png",
                               "DialogTable2.png", "coins.png"}),
      {{"pak::Data/Map/coin.png", 32, 32, 32}},
      Numbered("pak::Data/Map/House", 1, 4, ".png"),
      Numbered("pak::Data/Map/House", 1, 4, "Light.png"),
      Plain("pak::Data/Map/", {"HouseBoard.png", "HouseShadow1.png", "HouseShadow2.png"}),
      Numbered("pak::Data/Map/Palm", 1, 3, ".png"),
      Numbered("pak::Data/Map/PalmLeaf", 1, 4, ".png"),
      Numbered("pak::Data/Map/Palm", 1, 3, "Light.png"),
      Plain("pak::Data/Map/",
            {"Bush1.png", "Bush2.png", "Bush1Light.png", "Bush2Light.png", "Waterfall.png",
             "WaterfallLight.png", "Grass.png", "GrassLight.png", "Settlement.png",
             "SettlementLight.png", "Boat1.png", "Boat2.png", "Boat2Light.png", "Temple.png",
             "TempleLight.png", "Lighthouse.png", "LighthouseLight.png"}),
      Numbered("pak::Data/Map/Airplane", 1, 4, ".png"),
      Numbered("pak::Data/Map/Airplane", 2, 4, "Light.png"),
      // pixel maps: emission masks of the buildings
      Plain("pak::Data/Map/", {"HouseMask.png", "Bush1Mask.png", "Bush2Mask.png",
                               "WaterfallMask.png", "GrassMask.png", "SettlementMask.png",
                               "Boat2Mask.png", "TempleMask.png", "LighthouseMask.png"}),
      Numbered("pak::Data/Map/Palm", 1, 3, "Mask.png"),
      Numbered("pak::Data/Map/Airplane", 2, 4, "Mask.png"),
      // effect images
      Numbered("pak::Data/FX/Images/star", 1, 5, ".png"),
      Plain("pak::Data/FX/Images/", {"wave1.png", "point.png", "smoke1.png", "Shine1.png",
                                     "artefact.png", "wcircle.png", "sunduk_mask.png"}),
      {{"pak::Data/Fx/Images/Board.png", 32, 32, 4},
       {"pak::Data/Fx/Images/Box.png", 32, 32, 4},
       {"pak::Data/Fx/Images/Ice.png", 32, 32, 4},
       {"pak::Data/FX/Images/piece1.png", 44, 44, 8},
       {"pak::Data/FX/Images/piece2.png", 44, 44, 7},
       {"pak::Data/Fx/Images/Tile1.png", 16, 16, 8},
       {"pak::Data/Fx/Images/Tile2.png", 16, 16, 8},
       {"pak::Data/Fx/Images/Tile3.png", 16, 16, 4},
       {"pak::Data/Fx/Images/Tile4.png", 16, 16, 4}},
      Numbered("pak::Data/Fx/Images/TileShine", 1, 3, ".png"),
      // the menu background, drawn behind the loading screen too
      Plain("pak::Data/Menu/Fon/", {"fon.png", "water.png", "grass.png", "flower.png", "palm.png",
                                    "cloud.png", "water_tex.png"}),
      Numbered("pak::Data/Menu/Fon/leaf1-", 1, 4, ".png"),
      Numbered("pak::Data/Menu/Fon/leaf2-", 1, 4, ".png"),
      Numbered("pak::Data/Menu/Fon/grass_anim_", 1, 3, ".png"),
      // the island map's background
      Plain("pak::Data/Map/Fon/", {"fon.png", "water.png", "water_tex.png", "clouds.png",
                                   "map_title.png", "grass.png"}),
      {{"pak::Data/Map/Fon/birds.png", 64, 36, 10}},
  });
  // The reference stays valid until the program's statics are destroyed, so callers may keep it or
  // iterate over it without a copy.
  return all;
}

// The match3 board set with its background, the level frame's timer and the level previews.
inline const std::vector<ExpectedPicture>& Match3Pictures() {
  // 101 entries, of which 50 are level previews. The previews name the English folder in full
  // behind "pak::", so they do not follow the language folder as paths without the prefix do. Gems
  // and ice both run from 1 to 8 and boxes from 1 to 3. The names select_tile2.png and
  // select_tile2_.png are two separate files, not a slip of the pen. FlashAnim.png has tall cells,
  // 32 wide and 512 high.
  static const std::vector<ExpectedPicture> all = Join({
      Plain("pak::Data/Match3/Tiles/",
            {"tile1.png", "tile2.png", "tile3.png", "stone1.png", "stone2.png", "select_tile1.png",
             "select_tile2.png", "select_tile2_.png", "nmm_help.png"}),
      Numbered("pak::Data/Match3/Elements/gem", 1, 8, ".png"),
      Numbered("pak::Data/Match3/Elements/ice", 1, 8, ".png"),
      Numbered("pak::Data/Match3/Elements/box", 1, 3, ".png"),
      {{"pak::Data/Match3/Dynamite.png", 46, 46, 32},
       {"pak::Data/Match3/Bomb.png", 46, 46, 32},
       {"pak::Data/Match3/Flash.png", 46, 46, 32},
       {"pak::Data/Match3/FlashAnim.png", 32, 512, 3},
       {"pak::Data/Match3/Cursor.png", 56, 56, 5}},
      Plain("pak::Data/Match3/",
            {"Bonus1.png", "Bonus2.png", "Line.png", "LineGlow.png", "HammerGlow.png"}),
      Plain("pak::Data/Timer/",
            {"TimeBarBack.png", "TimeBar.png", "TimeBarGlow.png", "TimeBarBorder.png"}),
      Plain("pak::Data/Match3/Fon/", {"fon.png", "interface.png", "cloud.png", "vetka1.png",
                                      "vetka2.png", "vetka3.png", "grass1.png", "grass2.png"}),
      {{"pak::Data/Match3/Fon/leaf.png", 32, 32, 2}},
      Numbered("pak::Data/Languages/English/Menu/LevelsMatch3/", 1, 50, ".jpg"),
  });
  // The timer pictures are listed in this set alone. A test that looks at the pictures of another
  // board together with its timer has to take these entries too.
  return all;
}

// The collapse board set with its background and the level previews.
inline const std::vector<ExpectedPicture>& CollapsePictures() {
  // 88 entries, 50 of them previews with the English folder written out. The gems form two runs
  // over the same numbers, told apart by the tail: gem1.png and gem1l.png, up to gem7.png and
  // gem7l.png. A new gem number therefore means raising the upper end of both runs. Of the two ice
  // pictures only ice2.png states a layout, two cells of 46 x 46.
  static const std::vector<ExpectedPicture> all = Join({
      Numbered("pak::Data/Collapse/Gems/gem", 1, 7, ".png"),
      Numbered("pak::Data/Collapse/Gems/gem", 1, 7, "l.png"),
      {{"pak::Data/Collapse/Blok/ice1.png"},
       {"pak::Data/Collapse/Blok/ice2.png", 46, 46, 2},
       {"pak::Data/Collapse/Bonus/roket_left.png", 46, 46, 32},
       {"pak::Data/Collapse/Bonus/roket_right.png", 46, 46, 32},
       {"pak::Data/Collapse/Bonus/bomb.png", 46, 46, 32},
       {"pak::Data/Collapse/Bonus/flash.png", 46, 46, 32},
       {"pak::Data/Collapse/Bonus/light.png", 32, 512, 3}},
      Plain("pak::Data/Collapse/Tiles/", {"tile1.png", "tile2.png", "tile3.png", "Light.png"}),
      Plain("pak::Data/Collapse/Fon/", {"fon.png", "water.png", "interface.png", "stone.png",
                                        "waterfall_tex.png", "water_tex.png", "grass.png"}),
      Numbered("pak::Data/Collapse/Fon/leaf", 1, 5, ".png"),
      {{"pak::Data/Collapse/Fon/birds.png", 64, 36, 10}},
      Numbered("pak::Data/Languages/English/Menu/LevelsCollapse/", 1, 50, ".jpg"),
  });
  // Like the other picture lists, this one is const: a test that wants to add or filter entries
  // has to work on its own copy.
  return all;
}

// The puzzle set with its background and the level previews.
inline const std::vector<ExpectedPicture>& PuzzlePictures() {
  // 77 entries. The tile run starts at 0, not 1, so tiles0.png to tiles3.png are four files, and
  // each has 14 cells of 48 x 52. The cell size passed to Numbered covers all four. The piece
  // picture has the same cells, whereas the bonus game's own piece.png, in SidePictures, has nine.
  // The previews again name the English folder directly.
  static const std::vector<ExpectedPicture> all = Join({
      Numbered("pak::Data/Puzzle/Tiles/tiles", 0, 3, ".png", 48, 52, 14),
      {{"pak::Data/Puzzle/Tiles/piece.png", 48, 52, 14},
       {"pak::Data/Puzzle/Tiles/board.png", 48, 52, 1},
       {"pak::Data/Puzzle/Bonus/ice.png"},
       {"pak::Data/Puzzle/Bonus/Lightning.png", 32, 512, 3},
       {"pak::Data/Puzzle/Bonus/magic_want.png", 50, 50, 32},
       {"pak::Data/Puzzle/Bonus/flash.png", 46, 46, 32},
       {"pak::Data/Puzzle/Bonus/roket.png", 50, 50, 32},
       {"pak::Data/Puzzle/Bin.png", 85, 96, 3},
       {"pak::Data/Puzzle/BinArrow.png", 32, 32, 2},
       {"pak::Data/Puzzle/btnPiece.png", 80, 32, 3}},
      Plain("pak::Data/Puzzle/Fon/",
            {"fon.png", "interface.png", "water.png", "water_tex.png", "cloud.png", "leaf1.png",
             "leaf2.png", "leaf3.png", "leaf4.png", "leaf5.png", "grass1.png", "grass2.png",
             "grass3.png"}),
      Numbered("pak::Data/Languages/English/Menu/LevelsPuzzle/", 1, 50, ".jpg"),
  });
  // These board sets leave out what SharedPictures holds, such as the table and button pictures,
  // so the full picture list of a game is this set together with the shared one.
  return all;
}

// The bonus game's pictures and the comic pages: panels "1" ... "13", balloons "d1" ... "d7";
// panels 2, 3, 6, 8, 11 and the balloons are localised.
inline const std::vector<ExpectedPicture>& SidePictures() {
  // 22 entries: two strips for the bonus game, 13 comic panels and seven balloons. The panels are
  // split over two calls by where they lie, eight behind "pak::" and five in the language folder.
  // Moving a panel from one place to the other means moving its name between the calls, because
  // the folder is given once per call.
  static const std::vector<ExpectedPicture> all = Join({
      {{"pak::Data/Minigame/sunduk.png", 134, 134, 2}, {"pak::Data/Minigame/piece.png", 48, 52, 9}},
      Plain("pak::Data/Comix/",
            {"1.png", "4.png", "5.png", "7.png", "9.png", "10.png", "12.png", "13.png"}),
      Plain("Comix/", {"2.png", "3.png", "6.png", "8.png", "11.png"}),
      Numbered("Comix/d", 1, 7, ".png"),
  });
  // The seven balloon pictures go with as many COMIX_D keys in TextKeys; a balloon added to one
  // needs its counterpart in the other if the two are to stay in step.
  return all;
}

// 26 sound names, without folder or extension, so they cannot be opened as paths the way the
// picture entries can. Spelling is part of the name: "Roket" and the underscore in "Piece_Click"
// have to stay as they are for a lookup by name to match. As an inline variable the list is one
// object for all the test files that include this header.
inline const std::vector<std::string> kSounds = {
    "Click",     "Piece1",     "Piece2",        "Piece3",         "Piece3gold",   "NewPiece",
    "Bin",       "StartLevel", "LevelComplete", "StatisticsItem", "Ice",          "Board",
    "Lightning", "Magic",      "Roket",         "Bomb",           "Bonus_Active", "Piece_Click",
    "Tile1",     "Wrong",      "Tips",          "Warning",        "Firework",     "TimeIsUp",
    "Coin",      "Build"};

// Bare names again, with the digit as part of the name; there is no plain "game".
inline const std::vector<std::string> kMusic = {"menu", "game1", "game2", "game3"};

// 38 effect names. Several also occur among the sounds, for instance "Ice", "Board", "Bomb" and
// "Tile1", so a name alone does not say which kind of resource is meant; keep the lists apart when
// checking. Numbered variants are separate entries: "Waterfall", "Waterfall2" and "Waterfall3" are
// three effects, and none stands for the others.
inline const std::vector<std::string> kEmitters = {"Loading",
                                                   "Sunduk1",
                                                   "Sunduk2",
                                                   "Waterfall",
                                                   "Tile3Double",
                                                   "Bonus3Delete",
                                                   "Ice",
                                                   "Board",
                                                   "Wave",
                                                   "Bomb",
                                                   "Roket",
                                                   "MagicWant",
                                                   "Statistics",
                                                   "Firework1",
                                                   "Firework2",
                                                   "HammerShine",
                                                   "HammerTrace",
                                                   "Artefact",
                                                   "ArtPiece",
                                                   "Piece1",
                                                   "Piece2",
                                                   "Piece3",
                                                   "TimerBooble",
                                                   "Flash",
                                                   "BonusAppear",
                                                   "Waterfall2",
                                                   "Waterfall3",
                                                   "WaterCircle",
                                                   "Volcano",
                                                   "Build1",
                                                   "Build2",
                                                   "SettlementSmoke1",
                                                   "SettlementSmoke2",
                                                   "SettlementFire",
                                                   "Tile1",
                                                   "Tile2",
                                                   "Tile3",
                                                   "Tile4"};

// Eight font names. The number in the first three is part of the name, not a setting read from
// here.
inline const std::vector<std::string> kFonts = {"font_25",     "font_27",     "font_32",
                                                "ProfileFont", "WelcomeFont", "StartFont",
                                                "ScoreFont",   "TutorialFont"};

// Every key the game looks up in the text table.
inline std::vector<std::string> TextKeys() {
  // Keys without a regular pattern are spelled out, 87 of them, and the loops below add the
  // numbered families. The list is built anew for each call and returned by value, so a caller may
  // change its copy freely.
  std::vector<std::string> keys = {"GAME_TITLE",
                                   "LOADING",
                                   "HELLO",
                                   "RECORDS",
                                   "PLAYER",
                                   "TROPHY",
                                   "LEVEL",
                                   "GAME_MODE_INFO",
                                   "LEVEL_SCORE",
                                   "LEVEL_COIN",
                                   "TIME_BONUS",
                                   "TOTAL_SCORE",
                                   "TILES",
                                   "NO_MORE_MOVES",
                                   "TRY_AGAIN",
                                   "LEVEL_COMPLETE",
                                   "TIME_IS_UP",
                                   "BONUS_LEVEL",
                                   "MINIGAME_TUTORIAL",
                                   "ACCURACY",
                                   "PIECE_COLLECT",
                                   "NEW_ARTIFACT",
                                   "NEW_ARTIFACT_TEXT",
                                   "BUILDING_FRAME",
                                   "BUILDING_WALLS",
                                   "BUILDING_ROOF",
                                   "BUILDING_WINDOW",
                                   "BUILDING_PALM",
                                   "BUILDING_BUSH",
                                   "BUILDING_WATERFALL",
                                   "BUILDING_GRASS",
                                   "BUILDING_SETTLEMENT",
                                   "BUILDING_BOAT",
                                   "BUILDING_TEMPLE",
                                   "BUILDING_LIGHTHOUSE",
                                   "BUILDING_AIRPLANE_1",
                                   "BUILDING_AIRPLANE_2",
                                   "BUILDING_AIRPLANE_3",
                                   "CONGRATULATIONS",
                                   "SHOP_TUTORIAL_1",
                                   "SHOP_TUTORIAL_2",
                                   "SC_FINAL",
                                   "SC1_JESS_1",
                                   "SC1_JESS_2",
                                   "SC1_SHAMAN_1",
                                   "SC1_SHAMAN_2",
                                   "SC1_TUTORIAL_1",
                                   "SC1_TUTORIAL_2",
                                   "SC2_JESS_1",
                                   "SC3_JESS_1",
                                   "SC3_JESS_2",
                                   "SC3_JESS_3",
                                   "SC3_SHAMAN_1",
                                   "SC3_SHAMAN_2",
                                   "SC4_JESS_1",
                                   "SC4_JESS_2",
                                   "SC4_SHAMAN_1",
                                   "SC5_JESS_1",
                                   "TIP_MATCH3_GAMEPLAY",
                                   "TIP_MATCH3_TILE1",
                                   "TIP_MATCH3_TILE2",
                                   "TIP_MATCH3_TIMER",
                                   "TIP_MATCH3_HAMMER",
                                   "TIP_MATCH3_ICE",
                                   "TIP_MATCH3_BOX",
                                   "TIP_MATCH3_BOMB",
                                   "TIP_MATCH3_DYNAMITE",
                                   "TIP_MATCH3_LIGHTNING",
                                   "TIP_MATCH3_BONUS",
                                   "TIP_COLLAPSE_GAMEPLAY",
                                   "TIP_COLLAPSE_ICE",
                                   "TIP_COLLAPSE_BOARD",
                                   "TIP_COLLAPSE_ROKET",
                                   "TIP_COLLAPSE_BOMB",
                                   "TIP_COLLAPSE_LIGHTNING",
                                   "TIP_COLLAPSE_TILE1",
                                   "TIP_COLLAPSE_TILE2",
                                   "TIP_PUZZLE_GAMEPLAY_1",
                                   "TIP_PUZZLE_GAMEPLAY_2",
                                   "TIP_PUZZLE_BIN",
                                   "TIP_PUZZLE_PAPIRUS",
                                   "TIP_PUZZLE_BUTTON",
                                   "TIP_PUZZLE_ROKET",
                                   "TIP_PUZZLE_MAGIC_WANT",
                                   "TIP_PUZZLE_LIGHTNING",
                                   "TIP_PUZZLE_BOARD",
                                   "TIP_PUZZLE_TILE"};
  // Gives TROPHY_1 to TROPHY_7, as many as the trophy pictures in SharedPictures. The plain
  // "TROPHY" above is a key of its own and is not replaced by these.
  for (int i = 1; i <= 7; ++i) keys.push_back("TROPHY_" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) keys.push_back("BUILD_ERROR_" + std::to_string(i));
  // Here the number stands inside the key, as in SC_SHOP1_COMPLETE, so the rest has to be appended
  // after it.
  for (int i = 1; i <= 4; ++i) keys.push_back("SC_SHOP" + std::to_string(i) + "_COMPLETE");
  for (int i = 1; i <= 7; ++i) keys.push_back("COMIX_D" + std::to_string(i));
  // 110 keys in all: the 87 above and 7 + 5 + 4 + 7 from the loops. Raising a bound adds a key
  // that the text table must then hold as well.
  return keys;
}
