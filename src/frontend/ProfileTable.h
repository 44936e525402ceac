// The profiles table: choose, create and delete players (at most five).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frontend/Tables.h"
#include "frontend/Widgets.h"

// A player's name is also the name of the player's section in the profile file, so it must
// not hold "[", "]", "=" or control characters, and must not start or end with a blank.
bool NameCharAllowed(char32_t c);
bool IsBlank(char32_t c);
bool IsSafeName(const std::string& name);
// Upper case of the letters the game's fonts carry; names are compared in this form.
std::u32string UpperName(const std::string& name);

// The new-player field: typing a character a name cannot hold does nothing, and a blank is
// not taken at the start.
class TNameField : public TTextField {
 public:
  void Update() override;
};

class TProfileTable : public TTable_A {
 public:
  static constexpr uint8_t Main = 0;            // the list of players
  static constexpr uint8_t NEW_PROFILE = 1;     // typing a new name
  static constexpr uint8_t CONFIRM_DELETE = 2;  // asking before deleting
  static constexpr uint8_t MAX_PROFILES = 5;

  uint8_t Mode = Main;
  ButtonRef btnOk, btnNew, btnCancel, btnDelete;
  std::shared_ptr<TTextField> TextField;
  std::shared_ptr<TTextBox> TextBox;
  uint8_t Complete = 0;  // its own flag, set by ExitTable

  TProfileTable();
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;
  virtual bool NameVerifi() const;
  virtual void FillList();

 private:
  void UpdateFocus();
  void ChooseByKeys();
  void UpdateMain();
  void UpdateNewProfile();
  void UpdateConfirmDelete();
  void CreatePlayer();
  // The first free "Player", "Player 2", ... in the name field, for a pad that cannot type one.
  void OfferFreeName();
};
