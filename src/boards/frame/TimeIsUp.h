// The sequence that ends a game run when a level's time is up: an animated announcement,
// then the score goes to the records and the game returns to the menu.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TText;

class TTimeIsUp {
 public:
  std::shared_ptr<TText> Text;
  uint8_t Complete = 0;

  virtual ~TTimeIsUp() = default;
  virtual void Update();
};

inline std::shared_ptr<TTimeIsUp> TimeIsUp;  // the running sequence, or null

// Starts the sequence with text; an empty text stands for "TIME_IS_UP" in upper case.
void StartTimeIsUp(std::string text);
