// The program-wide resources: the loading-screen set and the global set, loaded once at
// start-up and kept until the program ends. Each board keeps its own set; the island's
// buildings are loaded while the map shows.
#pragma once
#include <array>
#include <memory>

#include "effects/FxResources.h"
#include "platform/AudioDevice.h"
#include "platform/Graphics.h"

class TBitmapFont;
class TProgressBar;
class TPmTitle;
using FontRef = std::shared_ptr<TBitmapFont>;
using audio::SoundRef;
using gfx::ImageRef;
using gfx::PixmapRef;

// ---- loading screen ----
inline std::shared_ptr<TProgressBar> LoadBar;
inline std::shared_ptr<TPmTitle> Title;

// ---- shared images ----
// Click hints and pause (the pause picture itself is the frame loop's PauseImage).
inline ImageRef ImgClickToContinue1, ImgClickToContinue2, ImgIntroClick1, ImgIntroClick2;
// Menu buttons.
inline ImageRef ImgBtnResume, ImgBtnMainMenu, ImgBtnMenu, ImgBtnStart, ImgBtnFreePlay,
    ImgBtnOptions, ImgBtnExit, ImgBtnChangePlayer;
// Photos and level selection.
inline std::array<ImageRef, 4> ImgFoto;  // [1..3]
inline ImageRef ImgBtnSLBack, ImgBtnSLPlay, ImgSLTable;
// Tables.
inline ImageRef ImgOptionsTable, ImgRecordsTable, ImgTrophyTable, ImgProfileTable, ImgExitTable,
    ImgGameModeTable;
// Dialog buttons.
inline ImageRef ImgBtnOk, ImgBtnCancel, ImgBtnYes, ImgBtnNo, ImgBtnDelete, ImgBtnNew, ImgBtnPlay,
    ImgBtnSkip, ImgBtnRelax, ImgBtnTimed;
// Captions.
inline ImageRef ImgTextField, ImgSoundText, ImgMusicText, ImgFullScreenText, ImgSharpPixelsText,
    ImgRelaxedModeText, ImgDeletePlayerText, ImgLevelText, ImgScoreText;
// Common menu parts.
inline ImageRef ImgPauseTable, ImgMenuTable, ImgBtnTrophy, ImgBtnRecords, ImgTextBox, ImgSliderBack,
    ImgSlider, ImgCheckBox, ImgBtnArrowL, ImgBtnArrowR, ImgLevelClose, ImgFotoFrame;
// Tutorial.
inline ImageRef ImgTipTable1, ImgTipTable2, ImgShamanHelp, ImgTipArrowBig, ImgGlowHammer,
    ImgGlowTimer, ImgGlowBin, ImgGlowButton, ImgGlowTileMatch3, ImgGlowTileCollapse,
    ImgGlowTilePuzzle, ImgGlowGroupCollapse, ImgTipArrow, ImgTipLine;
// Trophies, book pages, artefacts and their pieces.
inline std::array<ImageRef, 8> ImgTrophy;    // [1..7]
inline std::array<ImageRef, 9> ImgPage;      // [1..8]
inline std::array<ImageRef, 8> ImgArtefact;  // [1..7]
inline std::array<ImageRef, 8> ImgParts;     // [1..7]
// Shop and characters.
inline std::array<ImageRef, 16> ImgItem;  // [1..15]
inline ImageRef ImgJess, ImgShaman, ImgShopTable, ImgDialogTable1, ImgDialogTable2, ImgCoins;
// Island buildings: pictures, light pictures and emission masks (only while the map shows).
inline std::array<ImageRef, 5> ImgHouse, ImgHouseLight;  // [1..4]
inline ImageRef ImgHouseBoard, ImgHouseShadow1, ImgHouseShadow2;
inline std::array<ImageRef, 4> ImgPalm, ImgPalmLight;  // [1..3]
inline std::array<ImageRef, 5> ImgPalmLeaf;            // [1..4]
inline std::array<ImageRef, 3> ImgBush, ImgBushLight;  // [1..2]
inline ImageRef ImgWaterfall, ImgWaterfallLight, ImgGrass, ImgGrassLight, ImgSettlement,
    ImgSettlementLight, ImgBoat1, ImgBoat2, ImgBoat2Light, ImgTemple, ImgTempleLight, ImgLighthouse,
    ImgLighthouseLight;
inline std::array<ImageRef, 5> ImgAirplane, ImgAirplaneLight;  // [1..4], lights [2..4]
inline PixmapRef MaskHouse, MaskBush1, MaskBush2, MaskWaterfall, MaskGrass, MaskSettlement,
    MaskBoat2, MaskTemple, MaskLighthouse;
inline std::array<PixmapRef, 4> MaskPalm;      // [1..3]
inline std::array<PixmapRef, 5> MaskAirplane;  // [2..4]

// ---- music ----
inline SoundRef MenuMusic, Game1Music, Game2Music, Game3Music;

// ---- sounds ----
inline SoundRef ClickSound, Piece1Sound, Piece2Sound, Piece3Sound, Piece3goldSound, NewPieceSound,
    BinSound, StartLevelSound, LevelCompleteSound, StatisticsItemSound, IceSound, BoardSound,
    LightningSound, MagicSound, RoketSound, BombSound, Bonus_ActiveSound, Piece_ClickSound,
    Tile1Sound, WrongSound, TipsSound, WarningSound, FireworkSound, TimeIsUpSound, BuildSound;

// ---- effects: particle pictures and emitters ----
inline std::array<ImageRef, 6> ImgStar;  // [1..5]
inline ImageRef ImgWave1, ImgPoint, ImgSmoke1, ImgShine1, ImgArtefactFx, ImgWCircle;
inline PixmapRef MaskSunduk;
inline ImageRef ImgFxBoard, ImgFxBox, ImgFxIce, ImgFxPiece1, ImgFxPiece2, ImgFxTile1, ImgFxTile2,
    ImgFxTile3, ImgFxTile4;
inline EmitterRef LoadingEmitter, Sunduk1Emitter, Sunduk2Emitter, WaterfallEmitter,
    Tile3DoubleEmitter, Bonus3DeleteEmitter, IceEmitter, BoardEmitter, BoxEmitter, WaveEmitter,
    BombEmitter, RoketEmitter, MagicWantEmitter, StatisticsEmitter, Firework1Emitter,
    Firework2Emitter, HammerShineEmitter, HammerTraceEmitter, ArtefactEmitter, Piece1Emitter,
    Piece2Emitter, Piece3Emitter, TimerBoobleEmitter, FlashEmitter, BonusAppearEmitter,
    Waterfall2Emitter, Waterfall3Emitter, WaterCircleEmitter, VolcanoEmitter, Build1Emitter,
    Build2Emitter, SettlementSmoke1Emitter, SettlementSmoke2Emitter, SettlementFireEmitter,
    Tile1Emitter, Tile2Emitter, Tile3Emitter, Tile4Emitter;

// ---- fonts, by their file names ----
inline FontRef Font25, Font27, ProfileFont, WelcomeFont, StartFont, ScoreFont;

void LoadLoadingScreen();
void DrawLoadingScreen(int percent);
void FadeInLoadingScreen();
void LoadResources();
// The island's buildings, their lights and emission masks.
void LoadIslandSet();
void FreeIslandSet();
