// Announcement texts that build up letter by letter, stay, and let their letters jump away.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class TBitmapFont;

class TChar {
 public:
  float x = 0, y = 0;
  std::string Char;  // one character, UTF-8
  float Speed = 0;   // vertical speed when leaving; negative is upward
  float Gravity = 0;
  float Scale = 0;
  float Alpha = 0;
  float AlphaDelta = 0;  // opacity lost per frame when leaving
  int Timer = 0;         // frames before this letter's next phase starts
};

class TText {
 public:
  int x = 0, y = 0;  // centre of the line, top of the letters
  std::shared_ptr<TBitmapFont> font;
  std::list<TChar> CharList;
  int CharCount = 0;
  uint8_t Destroy = 0;  // 1 once the letters have started to leave
  int Timer = 0;        // frames the whole text stays before leaving
  int Del = 0;          // frames before anything is shown or animated

  static inline std::list<std::shared_ptr<TText>> TextList;

  static std::shared_ptr<TText> Create(std::shared_ptr<TBitmapFont> font, const std::string& text,
                                       int x, int y, int del);
  static void Update();
  static void Draw();

  void CreateChar(const std::string& text);
  // False once the last letter is gone.
  bool UpdateChars();
  void DrawChars() const;

 private:
  void StepLetter(TChar& c) const;
  void StartLeaving();
};
