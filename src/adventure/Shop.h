// The shop: a bar of item icons along the bottom of the island map through which the player
// buys buildings. Four shops sell the fifteen buildings one after another.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "frontend/Dialogs.h"

class TBuilding;
class TShop;

// The info box of an item: the building's name and its price beside a coin picture.
class TShopDialog : public TDialog {
 public:
  float Scale = 0.0f;
  int Red = 0;  // 1: the price is drawn red (the player could not pay when the box opened)
  std::string txt1;
  int txt1_x = 0, txt1_y = 0;
  float txt1_sc = 0.85f;
  std::string txt2;
  int txt2_x = 0, txt2_y = 0;
  int coin_x = 0, coin_y = 0;

  TShopDialog() { TextCentered = 1; }
  void Start() override;
  void UpdateAnim() override;
  void Draw() override;
  virtual void SetInfo(const std::string& title, const std::string& price);
};

class TShopItem {
 public:
  static constexpr int Show_Y = 565;
  static constexpr int Hide_Y = 657;
  static constexpr int Collision_Y = 560;
  static constexpr int StartSpeed = 14;

  enum : int { ST_SHOWN = 0, ST_RISING = 1, ST_SETTLING = 2, ST_SINKING = 3, ST_HIDDEN = 4 };

  float x = 0, y = 0;
  gfx::ImageRef Image;
  TShop* Shop = nullptr;
  TBuilding* Building = nullptr;
  std::shared_ptr<TShopDialog> Dialog;
  int Speed = 0;
  int State = ST_HIDDEN;
  int Timer = 0;
  int DelayTime = 0;
  int MouseOver = 0;
  TButton Key;  // stands for the item in the map's focus; never drawn

  static std::shared_ptr<TShopItem> Create(TShop* shop, TBuilding* building, gfx::ImageRef image,
                                           int x, int delay);
  virtual ~TShopItem() = default;
  virtual void InitDialog();
  virtual void Update();
  virtual void UpdateItem();
  virtual void Draw();
  virtual int IsComplete() const;
  virtual void Hide();
  virtual void Show();

 private:
  void Buy();
};
using ShopItemRef = std::shared_ptr<TShopItem>;

class TShop {
 public:
  std::vector<ShopItemRef> Items;
  int pos_x = 305;

  virtual ~TShop() = default;
  virtual ShopItemRef AddItem(gfx::ImageRef image, TBuilding* building);
  virtual void Update();
  virtual void Draw();
  virtual void OnComplete() {}
  // Whether the story scene that follows this shop's completion is still to show.
  virtual int CompletionDue() const { return 0; }
  virtual int IsComplete() const;
  virtual int IsHide() const;
  virtual int IsShow() const;
  virtual void Hide();
  virtual void Show();
  // The items, left to right, as stops of the map's focus; only those for sale take it.
  void AddToFocus(std::vector<TButton*>& ring);

 protected:
  // The congratulation banner with the shop's completion line, then its story scene.
  void QueueCompletion(const std::string& textKey);
};
using ShopRef = std::shared_ptr<TShop>;

class TShop1 : public TShop {
 public:
  static std::shared_ptr<TShop1> Create();
  virtual void Init();
  int CompletionDue() const override;
  void Show() override;
  void OnComplete() override;
};

class TShop2 : public TShop {
 public:
  static std::shared_ptr<TShop2> Create();
  virtual void Init();
  int CompletionDue() const override;
  void OnComplete() override;
};

class TShop3 : public TShop {
 public:
  static std::shared_ptr<TShop3> Create();
  virtual void Init();
  int CompletionDue() const override;
  void OnComplete() override;
};

class TShop4 : public TShop {
 public:
  static std::shared_ptr<TShop4> Create();
  virtual void Init();
  int CompletionDue() const override;
  void OnComplete() override;
};

inline std::list<ShopRef> ShopList;  // TShop1 .. TShop4

// Makes the four shops once, after the buildings.
void CreateShops();
// The message box of a refused purchase, over the map.
void ShowBuildError(const std::string& text);
