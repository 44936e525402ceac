// The story scenes run on the island map: dialogues between Jess and the Shaman, the shop
// tutorial, the banner of a completed shop and the final scene before the last comic.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "adventure/Characters.h"
#include "adventure/Scene.h"

class TText;
class TTip;
class TShopItem;
class TClickToContinue;

// A dimmed map with a title, a line of text and fireworks, until a click.
class TShopComplete : public TScene {
 public:
  float Alpha = 0;              // dimming
  std::shared_ptr<TText> Text;  // the title
  int State = 0;  // 1 dimming in, 0 shown, 2 dimming out, 3 waiting for the title and fireworks
  std::string text1, text2;  // title and line

  static std::shared_ptr<TShopComplete> Create(const std::string& title, const std::string& line);
  virtual void Start();
  int Update() override;
  void Draw() override;

 private:
  void Fireworks();
};

// The last banner; when it has gone the final comic follows.
class TFinalScene : public TShopComplete {
 public:
  TFinalScene();
  int Update() override;
};

// Points at the coin counter, then at the house frame until it is bought.
class TShopTutorial : public TScene {
 public:
  std::shared_ptr<TTip> Tip;
  int State = 0;
  int BlikState = 0;  // 0 the item's glow rising, 1 falling
  float BlikAlpha = 0;
  std::shared_ptr<TShopItem> Item;

  static std::shared_ptr<TShopTutorial> Create();
  TShopTutorial();
  int Update() override;
  void Draw() override;

 private:
  bool ItemBought() const;
};

// What the dialogue scenes share: the characters slide in, say their lines one after
// another as the player clicks each box away, and leave.
class TDialogScene : public TScene {
 public:
  struct TLine {
    bool jess;  // who says it
    const char* key;
  };

  std::shared_ptr<TJess> Jess;
  std::shared_ptr<TShaman> Shaman;  // none in a scene of Jess alone
  std::shared_ptr<TClickToContinue> Click;
  int State = 0;

  int Update() override;
  void Draw() override;

 protected:
  TDialogScene(std::vector<TLine> lines, bool withShaman);
  // Called once everyone has left; 1 ends the scene.
  virtual int AfterLeaving() { return 1; }
  // Called after line i has been said.
  virtual void OnLine(size_t i) {}
  size_t LineCount() const { return Lines.size(); }

 private:
  std::vector<TLine> Lines;
  TCharacter* Speaker(size_t i) const;
  bool Everyone(bool (TCharacter::*test)() const) const;
  int Step();
};

// The shop introduction: after the dialogue the shop rises and two tips explain it.
class TScene1 : public TDialogScene {
 public:
  std::shared_ptr<TTip> Tip;

  static std::shared_ptr<TScene1> Create();
  TScene1();
  int Update() override;
  void Draw() override;

 protected:
  int AfterLeaving() override { return 0; }
  void OnLine(size_t i) override;
};

class TScene2 : public TDialogScene {
 public:
  static std::shared_ptr<TScene2> Create();
  TScene2();
};

class TScene3 : public TDialogScene {
 public:
  static std::shared_ptr<TScene3> Create();
  TScene3();
};

class TScene4 : public TDialogScene {
 public:
  static std::shared_ptr<TScene4> Create();
  TScene4();
};

// After the last shop while relics are still missing; it has no pending flag.
class TScene5 : public TDialogScene {
 public:
  static std::shared_ptr<TScene5> Create();
  TScene5();
};
