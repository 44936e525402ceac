#include "boards/frame/TimeIsUp.h"

#include "adventure/ScoreCoin.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/frame/UpperCase.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/Text.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"

void StartTimeIsUp(std::string text) {
  if (text.empty()) text = UpperCase(GameText.Find("TIME_IS_UP"));
  TimeIsUp = std::make_shared<TTimeIsUp>();
  TimeIsUp->Text = TText::Create(StartFont, text, 510, 270, 0);
  Sound::Play(TimeIsUpSound);
}

void TTimeIsUp::Update() {
  if (Complete || Text->CharCount >= 1) return;
  // The run is over: its score goes to the records, and the menu opens on them when it
  // entered them, otherwise on the level selection.
  if (Records.Add(PlayerName, Score::value)) {
    SelectLevel = nullptr;
    ShowRecordsTable();
  } else {
    ShowSelectLevel();
  }
  Score::Set(0);
  Score::SetTemp();  // no level is in play any more
  SaveProfile();
  ChangeState(STATE_MENU, 1);
  Complete = 1;
}
