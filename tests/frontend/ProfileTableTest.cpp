#include <string>
#include <vector>

#include "data/IniFile.h"
#include "frontend/MenuTablesFixture.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "platform/Stream.h"

namespace {

// Where the resting table (x 210, y 58) puts its rows and buttons.
constexpr int ROW_X = 396;
int RowY(int i) {
  return 142 + 34 * i;
}
constexpr int BTN_OK_X = 460, BTN_CANCEL_X = 300, LOW_ROW_Y = 375;  // OK and Cancel
constexpr int BTN_NEW_X = 460, BTN_DELETE_X = 300, HIGH_ROW_Y = 325;

void MenuFrame() {
  UpdateMenuTables();
  DrawMenuTables();
}

class ProfileTableTest : public MenuTablesTest {
 protected:
  TProfileTable& Open() {
    ShowProfileTable();
    SlideIn(*ProfileTable);
    return *ProfileTable;
  }
  void ClickAt(int x, int y) {
    Mouse(x, y, true);
    Frame(*ProfileTable);
    Mouse(x, y);
  }
  void TypeName(const std::u32string& name) {
    for (char32_t c : name) {
      Type(c);
      Frame(*ProfileTable);
    }
  }
};

}  // namespace

TEST_F(ProfileTableTest, NewPlayerGetsAFreshSavedProfileAndChoosesTheMode) {
  LoadSettings();  // first run: writes the settings with no player
  ShowNewPlayerTable();
  TProfileTable& t = *ProfileTable;
  SlideIn(t);
  EXPECT_NEAR(t.y, 58.0f, 0.01);
  EXPECT_EQ(t.Mode, TProfileTable::NEW_PROFILE);
  Score::Set(777);  // leftovers of no one
  TypeName(U"Anna");
  HitKey(input::KEY_ENTER);
  Frame(t);

  EXPECT_EQ(PlayerName, "Anna");
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Anna"});
  EXPECT_EQ(StoredScore("Anna"), 0);
  EXPECT_EQ(Coin::Get(), 100);
  EXPECT_NE(io::LoadText(SettingFile).find("Player=Anna"), std::string::npos);
  EXPECT_EQ(t.TextField->GetText(), "");
  EXPECT_EQ(t.state, 2);
  ASSERT_TRUE(RelaxModeDialog);
  auto stored = [](const char* key) {
    return TIniFile::Open(ProfileFile, 1)->ReadInt("Anna", key, -1);
  };
  EXPECT_EQ(stored("PaceDue"), 1) << "a game ended now asks again at the next start";

  // The profile table leaves first and brings the menu table; then the mode is asked.
  for (int i = 0; i < 100 && ProfileTable; ++i) MenuFrame();
  EXPECT_FALSE(ProfileTable);
  EXPECT_TRUE(MenuTable);
  for (int i = 0; i < 100 && RelaxModeDialog->state != 1; ++i) MenuFrame();
  EXPECT_NEAR(RelaxModeDialog->y, 168.0f, 0.01);
  Mouse(320, 315, true);  // Relax
  MenuFrame();
  EXPECT_EQ(RelaxMode, 1);
  EXPECT_EQ(stored("RelaxMode"), 1);
  EXPECT_EQ(stored("PaceDue"), 0);
  for (int i = 0; i < 100 && RelaxModeDialog; ++i) MenuFrame();
  EXPECT_FALSE(RelaxModeDialog);
  OfferPaceChoice();
  EXPECT_FALSE(RelaxModeDialog) << "chosen once, never asked again";
}

TEST_F(ProfileTableTest, NamesThatWouldBreakTheProfileFileCannotBeTypedOrConfirmed) {
  for (auto name : {"Anna", "Zoë", "Łucja"}) MakePlayer(name, 0);
  TProfileTable& t = Open();
  ClickAt(BTN_NEW_X, HIGH_ROW_Y);
  ASSERT_EQ(t.Mode, TProfileTable::NEW_PROFILE);
  struct {
    std::u32string typed;
    const char* text;
    bool confirmable;
  } cases[] = {
      {U"anna", "anna", false},  // differs only in letter case
      {U"zOË", "zOË", false},    // the same with accented letters
      {U"łUCJA", "łUCJA", false},
      {U"Bo[b]=", "Bob", true},         // section and key marks are swallowed
      {U" Bob", "Bob", true},           // no blank at the start
      {U"Bob ", "Bob ", false},         // a trailing blank cannot be confirmed
      {U"A\tB\x7f\x85\r", "AB", true},  // control characters
      {U"Ann Lee", "Ann Lee", true},
      {U"1234567890", "123456789", true},  // nine at most
      {U"", "", false},
  };
  for (auto& c : cases) {
    t.TextField->SetText("");
    TypeName(c.typed);
    Frame(t);
    EXPECT_EQ(t.TextField->GetText(), c.text);
    EXPECT_EQ(t.btnOk->GetActiv(), c.confirmable) << c.text;
    input::FlushKeys();
  }
  t.TextField->SetText("");
  TypeName(U"anna");
  HitKey(input::KEY_ENTER);
  Frame(t);
  EXPECT_EQ(PlayerName, "Łucja");  // nothing was created
  EXPECT_EQ(t.state, 1);
  EXPECT_EQ(ProfileNames().size(), 3u);

  ClickAt(BTN_CANCEL_X, LOW_ROW_Y);
  EXPECT_EQ(t.Mode, TProfileTable::Main);
  EXPECT_EQ(t.TextField->GetText(), "");
}

TEST_F(ProfileTableTest, DeletingPlayersKeepsTheOthersAndPicksANewCurrentOne) {
  MakePlayer("Ann", 100);
  MakePlayer("Bob", 200);
  MakePlayer("Cy", 300);
  PlayerName = "Bob";
  LoadProfile();
  TProfileTable& t = Open();
  auto remove = [&](int row) {
    ClickAt(ROW_X, RowY(row));
    ClickAt(BTN_DELETE_X, HIGH_ROW_Y);
    ASSERT_EQ(t.Mode, TProfileTable::CONFIRM_DELETE);
    ClickAt(BTN_OK_X, LOW_ROW_Y);
    EXPECT_EQ(t.Mode, TProfileTable::Main);
  };

  remove(0);  // another player: the current one stays selected
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Bob", "Cy"}));
  EXPECT_EQ(PlayerName, "Bob");
  EXPECT_EQ(t.TextBox->GetItem(), "Bob");

  remove(0);  // the current player: the first remaining one is loaded
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Cy"});
  EXPECT_EQ(PlayerName, "Cy");
  EXPECT_EQ(Score::value, 300);

  remove(0);  // the last one: no player, and no way out but a new one
  EXPECT_EQ(PlayerName, "");
  EXPECT_TRUE(ProfileNames().empty());
  Frame(t);
  EXPECT_EQ(t.btnOk->GetActiv(), 0);
  EXPECT_EQ(t.btnCancel->GetActiv(), 0);
  EXPECT_EQ(t.btnNew->GetActiv(), 1);
}

TEST_F(ProfileTableTest, CancelKeepsThePlayerAndOkSwitchesAfterSavingTheOldOne) {
  MakePlayer("Bob", 200);
  MakePlayer("Ann", 100);
  TProfileTable& first = Open();
  ClickAt(ROW_X, RowY(0));  // Bob
  ClickAt(BTN_CANCEL_X, LOW_ROW_Y);
  EXPECT_EQ(PlayerName, "Ann");
  EXPECT_EQ(first.TextBox->GetItem(), "Ann");
  EXPECT_EQ(first.state, 2);

  Score::Set(150);  // Ann's progress since the last save point
  TProfileTable& second = Open();
  ClickAt(ROW_X, RowY(0));
  ClickAt(BTN_OK_X, LOW_ROW_Y);
  EXPECT_EQ(PlayerName, "Bob");
  EXPECT_EQ(Score::value, 200);
  EXPECT_EQ(StoredScore("Ann"), 150);
  EXPECT_EQ(second.state, 2);
}

TEST_F(ProfileTableTest, CreatingAPlayerKeepsTheCurrentOnesProgressAndFillsTheList) {
  for (auto name : {"B", "C", "D", "A"}) MakePlayer(name, 10);
  Score::Set(999);  // A's unsaved progress
  TProfileTable& t = Open();
  ClickAt(BTN_NEW_X, HIGH_ROW_Y);
  TypeName(U"Eve");
  ClickAt(BTN_OK_X, LOW_ROW_Y);
  EXPECT_EQ(StoredScore("A"), 999);
  EXPECT_EQ(PlayerName, "Eve");
  EXPECT_EQ(t.TextBox->GetItemCount(), 5);
  EXPECT_EQ(t.btnNew->GetActiv(), 0);  // five players: no sixth
}
