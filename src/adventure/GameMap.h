// The island map: the adventure's hub between stages. It shows the animated island with the
// buildings bought so far, the book of artefacts, the current shop's bar, the coin counter and
// the queued story scenes, and offers Play (the next adventure level) and Back (the menu).
#pragma once
#include <list>
#include <memory>

#include "adventure/Book.h"
#include "adventure/Scene.h"
#include "frontend/Dialogs.h"
#include "frontend/Widgets.h"

class TShop;

class TGameMap {
 public:
  enum : uint8_t { BTN_USABLE = 0, BTN_SLIDING_IN = 1, BTN_SLIDING_OUT = 2 };

  ButtonRef btnPlay;
  ButtonRef btnBack;
  uint8_t btnState = BTN_USABLE;
  std::shared_ptr<TBook> Book;
  TShop* Shop = nullptr;  // the first incomplete shop, or none once all four are complete
  std::list<SceneRef> SceneList;
  std::shared_ptr<TDialog> Dialog;  // the modal message box (build errors)
  TFocus Focus;                     // over Back, Play and the shop's items

  virtual ~TGameMap() = default;
  virtual void Init();
  virtual void OnStart();
  virtual void OnExit();
  virtual void RefreshShop();
  // Appends the scene to the queue; an empty scene is not queued.
  virtual void AddScene(SceneRef scene);
  virtual void Update();
  virtual void Draw();
  virtual void UpdateButtons();
  virtual void HideInterface();
  virtual void ShowInterface();

  // Pays a book piece still in flight at once (before the game ends).
  void SettleBook();

 private:
  // What an arrival after a finished stage brings: the stage's piece and the shop tutorial.
  void Arrive();
  // The scenes due on any entry: those of completed shops not yet seen, and the final scene.
  void QueueDueScenes();
  // One frame of the first queued scene; a finished story scene is saved as seen.
  void RunScene();
  void PressPlay();
  void PressBack();

  bool EscapeHit = false;  // the Escape key was hit in this frame
};

inline std::unique_ptr<TGameMap> GameMap;

// Made once at start-up, after the global resources and before the profile is read.
void CreateGameMap();
// Brings a loaded profile's progress into the ranges the adventure and the map know.
void ClampProgress();
