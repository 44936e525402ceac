/*
 * Fills the program-wide picture, sound, emitter and font variables, and redraws the loading
 * screen between loads. LoadLoadingScreen comes first, since the frames drawn during LoadResources
 * use its bar and title; LoadResources then fades in and runs the groups in turn. The loaders
 * share the path helpers, which choose between the language folder and the pak, and the
 * auto-handle flag in gfx, which decides where pictures loaded next are anchored. The island set
 * has its own load and free pair, so it can come and go with the map.
 */
#include "data/Resources.h"

#include <algorithm>
#include <string>

#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "frontend/Backgrounds.h"
#include "frontend/Title.h"
#include "frontend/Widgets.h"
#include "platform/Display.h"
#include "platform/System.h"

namespace {

// For files that differ by language. The two parts are simply joined, so LanguageFolder has to end
// with its own separator.
std::string Local(const std::string& path) {
  return LanguageFolder + path;
}
// For files shared by all languages: "Menu/Slider.png" becomes "pak::Data/Menu/Slider.png".
std::string Pak(const std::string& path) {
  return "pak::Data/" + path;
}
std::string N(int n) {
  return std::to_string(n);
}

ImageRef Img(const std::string& url) {
  return gfx::LoadImage(url);
}
// Cuts cells of w by h pixels from one picture, starting at cell 0; 142, 56, 3 takes cells 0 to 2.
// The size and count must fit the picture file.
ImageRef Strip(const std::string& url, int w, int h, int cells) {
  return gfx::LoadAnimImage(url, w, h, 0, cells);
}
// Loads a pixmap rather than a drawable image, the type TEmitter::Create takes for its mask.
PixmapRef Mask(const std::string& url) {
  return gfx::LoadPixmap(url);
}
// Centres one picture that was loaded while the flag was off. A picture that failed to load is
// null and is skipped.
void Centre(const ImageRef& img) {
  if (img) img->MidHandle();
}

// The flag stays as set until the next call and touches only later loads, so a new picture must go
// into a block with the right setting, or be centred by hand afterwards.
void Handles(bool centre) {
  gfx::AutoMidHandle(centre);
}

// Loads in blocks that share an anchor setting. The percentages passed to DrawLoadingScreen are
// marks placed by hand, not measured progress; they must not decrease, or the bar would run
// backwards.
void LoadImages() {
  Handles(true);
  ImgClickToContinue1 = Img(Local("Menu/ClickToContinue1.png"));
  DrawLoadingScreen(0);
  ImgClickToContinue2 = Img(Local("Menu/ClickToContinue2.png"));
  ImgIntroClick1 = Img(Local("Menu/IntroClick1.png"));
  ImgIntroClick2 = Img(Local("Menu/IntroClick2.png"));
  PauseImage = Img(Local("Menu/pause.png"));

  // Buttons and tables from here on are placed by their top-left corner.
  Handles(false);
  ImgBtnResume = Strip(Local("Menu/btnResume.png"), 256, 52, 2);
  DrawLoadingScreen(10);
  ImgBtnMainMenu = Strip(Local("Menu/btnMainMenu.png"), 256, 52, 2);
  ImgBtnMenu = Strip(Local("Menu/btnMenu.png"), 128, 50, 2);
  ImgBtnStart = Strip(Local("Menu/btnStart.png"), 256, 52, 2);
  ImgBtnFreePlay = Strip(Local("Menu/btnFreePlay.png"), 256, 52, 2);
  ImgBtnOptions = Strip(Local("Menu/btnOptions.png"), 256, 52, 2);
  ImgBtnExit = Strip(Local("Menu/btnExit.png"), 256, 52, 2);
  ImgBtnChangePlayer = Strip(Local("Menu/btnChangePlayer.png"), 204, 16, 2);

  Handles(true);
  for (int n = 1; n <= 3; ++n) {
    ImgFoto[n] = Img(Local("Menu/Foto" + N(n) + ".png"));
    // One redraw for the whole group, after its first picture; the later groups do the same.
    if (n == 1) DrawLoadingScreen(15);
  }

  Handles(false);
  ImgBtnSLBack = Strip(Local("Menu/btnSLBack.png"), 142, 104, 2);
  DrawLoadingScreen(30);
  ImgBtnSLPlay = Strip(Local("Menu/btnSLPlay.png"), 142, 104, 2);
  ImgSLTable = Img(Local("Menu/SLTable.png"));
  // The table is centred on its own because the buttons around it need the flag off.
  Centre(ImgSLTable);

  ImgOptionsTable = Img(Local("Menu/OptionsTable.png"));
  DrawLoadingScreen(35);
  ImgRecordsTable = Img(Local("Menu/RecordsTable.png"));
  ImgTrophyTable = Img(Local("Menu/TrophyTable.png"));
  ImgProfileTable = Img(Local("Menu/ProfileTable.png"));
  ImgExitTable = Img(Local("Menu/ExitTable.png"));
  ImgGameModeTable = Img(Local("Menu/GameModeTable.png"));

  ImgBtnOk = Strip(Local("Menu/btnOk.png"), 142, 56, 3);
  DrawLoadingScreen(40);
  ImgBtnCancel = Strip(Local("Menu/btnCancel.png"), 142, 56, 3);
  ImgBtnYes = Strip(Local("Menu/btnYes.png"), 142, 56, 2);
  ImgBtnNo = Strip(Local("Menu/btnNo.png"), 142, 56, 2);
  ImgBtnDelete = Strip(Local("Menu/btnDelete.png"), 142, 56, 3);
  ImgBtnNew = Strip(Local("Menu/btnNew.png"), 142, 56, 3);
  ImgBtnPlay = Strip(Local("Menu/btnPlay.png"), 142, 56, 2);
  ImgBtnSkip = Strip(Local("Menu/btnSkip.png"), 142, 56, 2);
  ImgBtnRelax = Strip(Local("Menu/btnRelax.png"), 142, 56, 2);
  ImgBtnTimed = Strip(Local("Menu/btnTimed.png"), 142, 56, 2);

  ImgTextField = Img(Local("Menu/TextField.png"));
  DrawLoadingScreen(45);
  ImgSoundText = Img(Local("Menu/SoundText.png"));
  ImgMusicText = Img(Local("Menu/MusicText.png"));
  ImgFullScreenText = Img(Local("Menu/FullScreenText.png"));
  ImgSharpPixelsText = Img(Local("Menu/SharpPixelsText.png"));
  ImgRelaxedModeText = Img(Local("Menu/RelaxedModeText.png"));
  ImgDeletePlayerText = Img(Local("Menu/DeletePlayerText.png"));
  ImgLevelText = Img(Local("Menu/LevelText.png"));
  ImgScoreText = Img(Local("Menu/ScoreText.png"));
  // Only these four are drawn about their centre; the captions beside the sliders and check boxes
  // keep the top-left anchor. The list holds pointers so that the variables themselves are reached
  // without copying the references.
  for (auto* img : {&ImgTextField, &ImgDeletePlayerText, &ImgLevelText, &ImgScoreText})
    Centre(*img);

  // From here on most pictures carry no text to translate and come from the pak.
  ImgPauseTable = Img(Pak("Menu/PauseTable.png"));
  ImgMenuTable = Img(Pak("Menu/MenuTable.png"));
  ImgBtnTrophy = Img(Pak("Menu/btnTrophy.png"));
  ImgBtnRecords = Img(Pak("Menu/btnRecords.png"));
  ImgTextBox = Img(Pak("Menu/TextBox.png"));
  ImgSliderBack = Img(Pak("Menu/SliderBack.png"));
  ImgSlider = Img(Pak("Menu/Slider.png"));
  ImgCheckBox = Strip(Pak("Menu/CheckBox.png"), 32, 32, 2);
  ImgBtnArrowL = Strip(Pak("Menu/btnArrowL.png"), 32, 32, 3);
  ImgBtnArrowR = Strip(Pak("Menu/btnArrowR.png"), 32, 32, 3);
  // The flag is raised for just these two pictures and dropped again before the tutorial tables.
  Handles(true);
  ImgLevelClose = Img(Pak("Menu/LevelClose.png"));
  ImgFotoFrame = Strip(Pak("Menu/_Foto.png"), 170, 170, 3);

  Handles(false);
  ImgTipTable1 = Img(Pak("Tutorial/table1.png"));
  DrawLoadingScreen(50);
  ImgTipTable2 = Img(Pak("Tutorial/table2.png"));
  ImgShamanHelp = Img(Pak("Tutorial/ShamanHelp.png"));
  ImgTipArrowBig = Img(Pak("Tutorial/Arrow.png"));
  // Anchors the arrow at a point inside the picture, 40 pixels across and 13 down, instead of its
  // corner. Changing the picture's size means checking these numbers again.
  if (ImgTipArrowBig) ImgTipArrowBig->SetHandle(40, 13);
  Handles(true);
  ImgGlowHammer = Img(Pak("Tutorial/glow_hammer.png"));
  ImgGlowTimer = Img(Pak("Tutorial/glow_timer.png"));
  ImgGlowBin = Img(Pak("Tutorial/glow_bin.png"));
  ImgGlowButton = Img(Pak("Tutorial/glow_button.png"));
  DrawLoadingScreen(55);
  ImgGlowTileMatch3 = Img(Pak("Tutorial/glow_tile_Match3.png"));
  ImgGlowTileCollapse = Img(Pak("Tutorial/glow_tile_Collapse.png"));
  ImgGlowTilePuzzle = Img(Pak("Tutorial/glow_tile_Puzzle.png"));
  ImgGlowGroupCollapse = Img(Pak("Tutorial/glow_group_Collapse.png"));
  ImgTipArrow = Img(Pak("Tutorial/TipArrow.png"));
  // Replaces the centred handle the flag has just given; the arrow and the line share the vertical
  // offset of 16, so they stay level when drawn at the same y.
  if (ImgTipArrow) ImgTipArrow->SetHandle(32, 16);
  ImgTipLine = Img(Pak("Tutorial/TipLine.png"));
  // Anchored at its left edge, so the line extends to the right from the point where it is drawn.
  if (ImgTipLine) ImgTipLine->SetHandle(0, 16);

  for (int n = 1; n <= 7; ++n) {
    ImgTrophy[n] = Img(Pak("Trophy/Trophy_" + N(n) + ".png"));
    if (n == 1) DrawLoadingScreen(60);
  }
  Handles(false);
  for (int n = 1; n <= 8; ++n) {
    // The pages are the one group in this stretch taken from the language folder.
    ImgPage[n] = Img(Local("Map/Page_" + N(n) + ".png"));
    if (n == 1) DrawLoadingScreen(70);
  }
  Handles(true);
  for (int n = 1; n <= 7; ++n) {
    // The number appears in both folder and file: n = 3 gives "Map/Page3/Artefact_3.png".
    ImgArtefact[n] = Img(Pak("Map/Page" + N(n) + "/Artefact_" + N(n) + ".png"));
    if (n == 1) DrawLoadingScreen(75);
  }
  // Cell width, height and count for each page's pieces. Row 0 is a filler so that the page number
  // indexes the table directly: page 3 reads {70, 64, 4}, four cells of 70 by 64.
  static const int partCells[8][3] = {{0, 0, 0},   {96, 96, 3}, {96, 96, 4}, {70, 64, 4},
                                      {64, 64, 4}, {64, 64, 5}, {64, 70, 5}, {128, 128, 3}};
  for (int n = 1; n <= 7; ++n) {
    auto& c = partCells[n];
    ImgParts[n] = Strip(Pak("Map/Page" + N(n) + "/Parts_" + N(n) + ".png"), c[0], c[1], c[2]);
    if (n == 1) DrawLoadingScreen(80);
  }

  for (int n = 1; n <= 15; ++n) ImgItem[n] = Strip(Pak("Map/Item" + N(n) + ".png"), 64, 60, 2);
  ImgJess = Img(Pak("Map/Jess.png"));
  ImgShaman = Img(Pak("Map/Shaman.png"));
  ImgShopTable = Img(Pak("Map/ShopTable.png"));
  ImgDialogTable1 = Img(Pak("Map/DialogTable1.png"));
  ImgDialogTable2 = Img(Pak("Map/DialogTable2.png"));
  MapCoinImage = Strip(Pak("Map/coin.png"), 32, 32, 32);
  ImgCoins = Img(Pak("Map/coins.png"));
}

// Carries the bar on from the 80 where LoadImages stopped. It reaches 100 before the last track,
// and no later loader moves it.
void LoadMusic() {
  MenuMusic = Music::Load(Pak("Music/menu.ogg"));
  DrawLoadingScreen(85);
  Game1Music = Music::Load(Pak("Music/game1.ogg"));
  DrawLoadingScreen(90);
  Game2Music = Music::Load(Pak("Music/game2.ogg"));
  DrawLoadingScreen(100);
  Game3Music = Music::Load(Pak("Music/game3.ogg"));
}

void LoadSounds() {
  // The name is also the file name, so "Click" loads "pak::Data/Sound/Click.ogg". Spellings such
  // as "Roket" must stay in step with the files.
  auto snd = [](const std::string& name) { return Sound::Load(Pak("Sound/" + name + ".ogg")); };
  ClickSound = snd("Click");
  Piece1Sound = snd("Piece1");
  Piece2Sound = snd("Piece2");
  Piece3Sound = snd("Piece3");
  Piece3goldSound = snd("Piece3gold");
  NewPieceSound = snd("NewPiece");
  BinSound = snd("Bin");
  StartLevelSound = snd("StartLevel");
  LevelCompleteSound = snd("LevelComplete");
  StatisticsItemSound = snd("StatisticsItem");
  IceSound = snd("Ice");
  BoardSound = snd("Board");
  LightningSound = snd("Lightning");
  MagicSound = snd("Magic");
  RoketSound = snd("Roket");
  BombSound = snd("Bomb");
  Bonus_ActiveSound = snd("Bonus_Active");
  Piece_ClickSound = snd("Piece_Click");
  Tile1Sound = snd("Tile1");
  WrongSound = snd("Wrong");
  TipsSound = snd("Tips");
  WarningSound = snd("Warning");
  FireworkSound = snd("Firework");
  TimeIsUpSound = snd("TimeIsUp");
  CoinSound = snd("Coin");
  BuildSound = snd("Build");
}

// Pictures come first and emitters second: each emitter is handed its picture when it is created,
// so a picture loaded later would reach it as null.
void LoadEffects() {
  // Particle pictures are anchored at their centre. LoadSounds does not touch the flag, but
  // setting it here keeps this loader independent of what ran before.
  Handles(true);
  auto fx = [](const std::string& name) { return Img(Pak("FX/Images/" + name)); };
  for (int n = 1; n <= 5; ++n) ImgStar[n] = fx("star" + N(n) + ".png");
  ImgWave1 = fx("wave1.png");
  ImgPoint = fx("point.png");
  ImgSmoke1 = fx("smoke1.png");
  ImgShine1 = fx("Shine1.png");
  ImgArtefactFx = fx("artefact.png");
  ImgWCircle = fx("wcircle.png");
  // Has to be loaded before Sunduk1Emitter is made, the one emitter below that gets a mask.
  MaskSunduk = Mask(Pak("FX/Images/sunduk_mask.png"));
  ImgFxBoard = Strip(Pak("Fx/Images/Board.png"), 32, 32, 4);
  ImgFxBox = Strip(Pak("Fx/Images/Box.png"), 32, 32, 4);
  ImgFxIce = Strip(Pak("Fx/Images/Ice.png"), 32, 32, 4);
  ImgFxPiece1 = Strip(Pak("FX/Images/piece1.png"), 44, 44, 8);
  ImgFxPiece2 = Strip(Pak("FX/Images/piece2.png"), 44, 44, 7);
  ImgFxTile1 = Strip(Pak("Fx/Images/Tile1.png"), 16, 16, 8);
  ImgFxTile2 = Strip(Pak("Fx/Images/Tile2.png"), 16, 16, 8);
  ImgFxTile3 = Strip(Pak("Fx/Images/Tile3.png"), 16, 16, 4);
  ImgFxTile4 = Strip(Pak("Fx/Images/Tile4.png"), 16, 16, 4);
  TileShine1 = Img(Pak("Fx/Images/TileShine1.png"));
  TileShine2 = Img(Pak("Fx/Images/TileShine2.png"));
  TileShine3 = Img(Pak("Fx/Images/TileShine3.png"));

  // Joins a particle description file with a picture; the mask is null unless given.
  auto em = [](const std::string& file, const ImageRef& image, const PixmapRef& mask = nullptr) {
    return TEmitter::Create(Pak("FX/" + file), image, mask);
  };
  LoadingEmitter = em("Loading.p", ImgStar[2]);
  Sunduk1Emitter = em("Sunduk1.p", ImgStar[2], MaskSunduk);
  Sunduk2Emitter = em("Sunduk2.p", ImgStar[3]);
  WaterfallEmitter = em("Waterfall.p", ImgSmoke1);
  Tile3DoubleEmitter = em("Tile3Double.p", ImgStar[4]);
  Bonus3DeleteEmitter = em("Bonus3Delete.p", ImgStar[1]);
  IceEmitter = em("Ice.p", ImgFxIce);
  BoardEmitter = em("Board.p", ImgFxBoard);
  // Shares the board's description file and differs only in the picture, so an edit to Board.p
  // changes both effects.
  BoxEmitter = em("Board.p", ImgFxBox);
  WaveEmitter = em("Wave.p", ImgWave1);
  BombEmitter = em("Bomb.p", ImgStar[5]);
  RoketEmitter = em("Roket.p", ImgStar[5]);
  MagicWantEmitter = em("MagicWant.p", ImgStar[2]);
  StatisticsEmitter = em("Statistics.p", ImgStar[4]);
  Firework1Emitter = em("Firework1.p", ImgStar[5]);
  Firework2Emitter = em("Firework2.p", ImgPoint);
  HammerShineEmitter = em("HammerShine.p", ImgShine1);
  HammerTraceEmitter = em("HammerTrace.p", ImgStar[1]);
  ArtefactEmitter = em("Artefact.p", ImgArtefactFx);
  ArtPieceEmitter = em("ArtPiece.p", ImgStar[4]);
  Piece1Emitter = em("Piece1.p", ImgFxPiece1);
  Piece2Emitter = em("Piece2.p", ImgFxPiece2);
  // Created without a picture, unlike the other emitters here.
  Piece3Emitter = em("Piece3.p", nullptr);
  TimerBoobleEmitter = em("TimerBooble.p", ImgStar[4]);
  FlashEmitter = em("Flash.p", ImgStar[3]);
  BonusAppearEmitter = em("BonusAppear.p", ImgWave1);
  Waterfall2Emitter = em("Waterfall2.p", ImgSmoke1);
  Waterfall3Emitter = em("Waterfall3.p", ImgSmoke1);
  WaterCircleEmitter = em("WaterCircle.p", ImgWCircle);
  VolcanoEmitter = em("Volcano.p", ImgSmoke1);
  Build1Emitter = em("Build1.p", ImgSmoke1);
  Build2Emitter = em("Build2.p", ImgStar[4]);
  SettlementSmoke1Emitter = em("SettlementSmoke1.p", ImgSmoke1);
  SettlementSmoke2Emitter = em("SettlementSmoke2.p", ImgSmoke1);
  SettlementFireEmitter = em("SettlementFire.p", ImgStar[1]);
  Tile1Emitter = em("Tile1.p", ImgFxTile1);
  Tile2Emitter = em("Tile2.p", ImgFxTile2);
  Tile3Emitter = em("Tile3.p", ImgFxTile3);
  Tile4Emitter = em("Tile4.p", ImgFxTile4);
}

void LoadFonts() {
  // Turns off the centring left on by LoadEffects, so that anything loaded while a font is created
  // gets the top-left anchor. The flag is still off when LoadResources returns.
  Handles(false);
  auto font = [](const std::string& name) {
    return TBitmapFont::Create(Local("Fonts/" + name + ".fnt"));
  };
  Font25 = font("font_25");
  Font27 = font("font_27");
  Font32 = font("font_32");
  ProfileFont = font("ProfileFont");
  WelcomeFont = font("WelcomeFont");
  StartFont = font("StartFont");
  ScoreFont = font("ScoreFont");
  TutorialFont = font("TutorialFont");
}

}  // namespace

// Needs LanguageFolder to be set already. Until this has run, LoadBar and Title are null and
// loading frames show the background alone.
void LoadLoadingScreen() {
  Handles(false);
  // The last two numbers match the 0 to 100 that DrawLoadingScreen passes on.
  LoadBar = TProgressBar::Create(Img(Local("Menu/LoadBar1.png")), Img(Local("Menu/LoadBar2.png")),
                                 400, 550, 0, 100);
  Title = std::make_shared<TPmTitle>();
  Title->image = Img(Local("Menu/PM.png"));
  // The butterfly is used without a test, so the constructor of TPmTitle must have created it.
  Title->butterfly->image = Strip(Pak("Menu/Butterfly.png"), 40, 40, 12);
  Title->InitFromXml(Local("Menu/Title.xml"));
}

namespace {

// Draws back to front: two background layers, the bar, then the title. It neither clears nor
// flips, which lets FadeInLoadingScreen lay its black cover on top before the frame is shown.
void DrawLoadingFrame(int percent) {
  DrawMenuFon(0);
  DrawMenuFon(1);
  if (LoadBar) {
    LoadBar->Set(percent);
    LoadBar->Draw();
  }
  if (Title) Title->Draw();
}

}  // namespace

// Shows one complete frame at once. The loaders call it directly because they do not return to a
// frame loop between files.
void DrawLoadingScreen(int percent) {
  gfx::Cls();
  DrawLoadingFrame(percent);
  display::Flip();
}

// Blocks for about half a second while a black cover over the loading screen thins out. The bar
// stays at 0.
void FadeInLoadingScreen() {
  const int64_t start = sys::Millisecs();
  // Without alpha blending the cover would hide the frame whatever its alpha.
  gfx::SetBlend(gfx::ALPHABLEND);
  int64_t elapsed = 0;
  // Tests the time of the frame before, so one more frame is drawn after 500 ms have passed. With
  // frames at 496 and 512 ms, the second is clamped to t = 1 and leaves the cover fully clear.
  while (elapsed <= 500) {
    elapsed = sys::Millisecs() - start;
    float t = std::min(1.0f, static_cast<float>(elapsed) / 500.0f);
    DrawLoadingFrame(0);
    gfx::SetColor(0, 0, 0);
    // At 250 ms t is 0.5 and the cover is half transparent; at 0 ms it is solid black.
    gfx::SetAlpha(1.0f - t);
    gfx::DrawRect(0, 0, 800, 600);
    // Colour and alpha are lasting draw state; left as they were, they would tint and fade the
    // next frame's pictures.
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    display::Flip();
    // Paced like a display refresh, so the fade also runs on the tests' virtual clock.
    sys::Delay(16);
    // DrawLoadingFrame does not clear, so the next frame is prepared here.
    gfx::Cls();
  }
}

// The menu background has to be loaded before the fade, since every loading frame draws it. Images
// come before music because the bar's marks continue from one to the other.
void LoadResources() {
  LoadMenuFon();
  UpdateMenuFon();
  FadeInLoadingScreen();
  LoadImages();
  LoadMusic();
  LoadSounds();
  LoadEffects();
  LoadFonts();
}

// Sets the flag itself, because it can run long after start-up when other loaders may have changed
// it. Everything assigned here must also be listed in FreeIslandSet, or it would stay in memory
// after the map closes.
void LoadIslandSet() {
  Handles(false);
  auto map = [](const std::string& name) { return Img(Pak("Map/" + name + ".png")); };
  for (int n = 1; n <= 4; ++n) ImgHouse[n] = map("House" + N(n));
  ImgHouseBoard = map("HouseBoard");
  for (int n = 1; n <= 4; ++n) ImgHouseLight[n] = map("House" + N(n) + "Light");
  ImgHouseShadow1 = map("HouseShadow1");
  ImgHouseShadow2 = map("HouseShadow2");
  MaskHouse = Mask(Pak("Map/HouseMask.png"));
  for (int n = 1; n <= 3; ++n) ImgPalm[n] = map("Palm" + N(n));
  for (int n = 1; n <= 4; ++n) ImgPalmLeaf[n] = map("PalmLeaf" + N(n));
  for (int n = 1; n <= 3; ++n) ImgPalmLight[n] = map("Palm" + N(n) + "Light");
  for (int n = 1; n <= 3; ++n) MaskPalm[n] = Mask(Pak("Map/Palm" + N(n) + "Mask.png"));
  for (int n = 1; n <= 2; ++n) ImgBush[n] = map("Bush" + N(n));
  for (int n = 1; n <= 2; ++n) ImgBushLight[n] = map("Bush" + N(n) + "Light");
  MaskBush1 = Mask(Pak("Map/Bush1Mask.png"));
  MaskBush2 = Mask(Pak("Map/Bush2Mask.png"));
  // A building with its light picture and emission mask.
  auto lit = [&](const std::string& name, ImageRef& picture, ImageRef& light, PixmapRef& mask) {
    picture = map(name);
    light = map(name + "Light");
    mask = Mask(Pak("Map/" + name + "Mask.png"));
  };
  // One name yields three files: Waterfall.png, WaterfallLight.png and WaterfallMask.png, all
  // under Map.
  lit("Waterfall", ImgWaterfall, ImgWaterfallLight, MaskWaterfall);
  lit("Grass", ImgGrass, ImgGrassLight, MaskGrass);
  lit("Settlement", ImgSettlement, ImgSettlementLight, MaskSettlement);
  // Has neither light picture nor mask, so it is loaded alone rather than through lit.
  ImgBoat1 = map("Boat1");
  lit("Boat2", ImgBoat2, ImgBoat2Light, MaskBoat2);
  lit("Temple", ImgTemple, ImgTempleLight, MaskTemple);
  lit("Lighthouse", ImgLighthouse, ImgLighthouseLight, MaskLighthouse);
  for (int n = 1; n <= 4; ++n) ImgAirplane[n] = map("Airplane" + N(n));
  // Only airplanes 2 to 4 have lights and masks. Slot 1 of both arrays stays null, as does the
  // unused slot 0, so code that indexes them must expect that.
  for (int n = 2; n <= 4; ++n) ImgAirplaneLight[n] = map("Airplane" + N(n) + "Light");
  for (int n = 2; n <= 4; ++n) MaskAirplane[n] = Mask(Pak("Map/Airplane" + N(n) + "Mask.png"));
}

namespace {

// Leaves the variable null, so a test such as the one in Centre reads it as not loaded.
void Free(ImageRef& picture) {
  picture.reset();
}
void Free(PixmapRef& mask) {
  mask.reset();
}
// Picks the picture or the mask version by element type. Both must be declared above this template
// to be found. Slots that were never filled are null, and resetting them does nothing.
template <typename T, size_t N>
void Free(std::array<T, N>& set) {
  for (T& one : set) Free(one);
}
// Accepts single references and arrays in any mix and frees them from left to right.
template <typename... Sets>
void FreeAll(Sets&... sets) {
  (Free(sets), ...);
}

}  // namespace

// Mirrors LoadIslandSet, which can then fill the same variables again. A second call in a row
// finds them null and changes nothing.
void FreeIslandSet() {
  FreeAll(ImgHouse, ImgHouseBoard, ImgHouseLight, ImgHouseShadow1, ImgHouseShadow2, MaskHouse,
          ImgPalm, ImgPalmLeaf, ImgPalmLight, MaskPalm, ImgBush, ImgBushLight, MaskBush1, MaskBush2,
          ImgWaterfall, ImgWaterfallLight, MaskWaterfall, ImgGrass, ImgGrassLight, MaskGrass,
          ImgSettlement, ImgSettlementLight, MaskSettlement, ImgBoat1, ImgBoat2, ImgBoat2Light,
          MaskBoat2, ImgTemple, ImgTempleLight, MaskTemple, ImgLighthouse, ImgLighthouseLight,
          MaskLighthouse, ImgAirplane, ImgAirplaneLight, MaskAirplane);
}
