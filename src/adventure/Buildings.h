// The fifteen buildings the player buys for the island map. Each has a fixed place, price and
// name; once bought it plays a 300-frame build animation (particles from its silhouette, the new
// picture fading in, three light pulses) and then stays on the map.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "frontend/FonAnim.h"
#include "platform/Graphics.h"

class TBuilding {
 public:
  int x = 0, y = 0;     // top-left of the picture and spawn point of the build particles
  float Alpha = 1.0f;   // opacity of the new picture while it is built
  float Alpha2 = 0.0f;  // opacity of the light overlay while it is built
  std::string Info;     // the building's name, shown in the shop
  int Cost = 10;
  // 1 once bought (built or being built). Bound to the profile's flag of this building, so a
  // build in progress is saved as built and a loaded profile shows its buildings at once.
  int& Active;
  int Animation = 0;
  int AnimTimer = 0;
  int AnimTime = 300;

  static inline std::list<TBuilding*> BuildingList;  // creation order = update and draw order

  static void UpdateAll();
  static void DrawAll();
  static void AnimStopAll();
  static int IsOneAnim();

  // saveIndex: the building's number in the profile ("Building" + n).
  TBuilding(int saveIndex, const std::string& textKey, int cost, int x, int y);
  virtual ~TBuilding();
  TBuilding(const TBuilding&) = delete;
  TBuilding& operator=(const TBuilding&) = delete;

  virtual int IsAnim() const { return Animation; }
  virtual void AnimStop();
  virtual void OnComplete();
  virtual int ReadyToBuy() const;
  // 1 when the build started, 0 when it was refused (with the error box).
  virtual int Build();
  virtual void CreateFx();
  virtual void Update();
  virtual void Draw() = 0;

 protected:
  // The build steps shared by every building: flags, counter, sound.
  int StartBuild();
  // Build() of a building with its own silhouette: refused while `needs` (if any) is not
  // bought, otherwise the common steps and both build emitters placed over `mask`.
  int BuildOver(const gfx::PixmapRef& mask, const TBuilding* needs = nullptr,
                const std::string& errorKey = "");
  // Emits on both build emitters at (px, py) with `mask`, or at their current place when
  // px is negative.
  static void Emit(int n1, int n2, const gfx::PixmapRef& mask = nullptr, int px = -1, int py = -1);
  // The new picture: at the fade's opacity while the build runs.
  void DrawNew(const gfx::ImageRef& image, int px, int py) const;
  void DrawNew(const gfx::ImageRef& image) const { DrawNew(image, x, y); }
  // The light overlay, drawn only while the build runs.
  void DrawLight(const gfx::ImageRef& image, int px, int py) const;
  void DrawLight(const gfx::ImageRef& image) const { DrawLight(image, x, y); }
  // The picture being replaced, under the new one while the build runs; fading out when
  // `fades`.
  void DrawOld(const gfx::ImageRef& image, int px, int py, bool fades) const;
};

// The house, in four steps; each step hides once the next is bought.
class TBuildingFrame : public TBuilding {
 public:
  TBuildingFrame();
  int Build() override;
  void Draw() override;
};
class TBuildingWalls : public TBuilding {
 public:
  TBuildingWalls();
  int Build() override;
  void Draw() override;
};
class TBuildingRoof : public TBuilding {
 public:
  TBuildingRoof();
  int Build() override;
  void Draw() override;
};
class TBuildingWindow : public TBuilding {
 public:
  TBuildingWindow();
  int Build() override;
  void Draw() override;
};

class TBuildingPalm : public TBuilding {
 public:
  FonAnimRef PalmLeaf1, PalmLeaf2, PalmLeaf3, PalmLeaf4;

  TBuildingPalm();
  int Build() override;
  void CreateFx() override;
  void Update() override;
  void Draw() override;
  void InitPalm();
  void ResetPalm();

 private:
  std::array<TFonAnim*, 4> Crowns() const;
};

class TBuildingBush : public TBuilding {
 public:
  TBuildingBush();
  void CreateFx() override;
  void Draw() override;
};

class TBuildingWaterfall : public TBuilding {
 public:
  TBuildingWaterfall();
  int Build() override;
  void Draw() override;
};

class TBuildingGrass : public TBuilding {
 public:
  TBuildingGrass();
  int Build() override;
  void CreateFx() override;
  void Draw() override;
};

class TBuildingSettlement : public TBuilding {
 public:
  TBuildingSettlement();
  int Build() override;
  void CreateFx() override;
  void Update() override;
  void Draw() override;
};

class TBuildingBoat : public TBuilding {
 public:
  TBuildingBoat();
  int Build() override;
  void CreateFx() override;
  void Draw() override;
};

class TBuildingLighthouse : public TBuilding {
 public:
  TBuildingLighthouse();
  int Build() override;
  void CreateFx() override;
  void Draw() override;
};

class TBuildingTemple : public TBuilding {
 public:
  TBuildingTemple();
  int Build() override;
  void Draw() override;
};

// The airplane, repaired in three steps drawn one over the other.
class TBuildingAirplane1 : public TBuilding {
 public:
  TBuildingAirplane1();
  int Build() override;
  void CreateFx() override;
  void Draw() override;
};
class TBuildingAirplane2 : public TBuilding {
 public:
  TBuildingAirplane2();
  int Build() override;
  void CreateFx() override;
  void Draw() override;
};
class TBuildingAirplane3 : public TBuilding {
 public:
  TBuildingAirplane3();
  int Build() override;
  void CreateFx() override;
  void Draw() override;
};

inline int BuildingsAnimating = 0;  // build animations running

inline std::shared_ptr<TBuildingFrame> BuildingFrame;
inline std::shared_ptr<TBuildingWalls> BuildingWalls;
inline std::shared_ptr<TBuildingRoof> BuildingRoof;
inline std::shared_ptr<TBuildingWindow> BuildingWindow;
inline std::shared_ptr<TBuildingPalm> BuildingPalm;
inline std::shared_ptr<TBuildingBush> BuildingBush;
inline std::shared_ptr<TBuildingWaterfall> BuildingWaterfall;
inline std::shared_ptr<TBuildingGrass> BuildingGrass;
inline std::shared_ptr<TBuildingSettlement> BuildingSettlement;
inline std::shared_ptr<TBuildingBoat> BuildingBoat;
inline std::shared_ptr<TBuildingLighthouse> BuildingLighthouse;
inline std::shared_ptr<TBuildingTemple> BuildingTemple;
inline std::shared_ptr<TBuildingAirplane1> BuildingAirplane1;
inline std::shared_ptr<TBuildingAirplane2> BuildingAirplane2;
inline std::shared_ptr<TBuildingAirplane3> BuildingAirplane3;

// Makes the fifteen buildings once, in drawing order.
void CreateBuildings();
// Drops them again (tests and the end of the program).
void FreeBuildings();
