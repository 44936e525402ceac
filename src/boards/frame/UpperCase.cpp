#include "boards/frame/UpperCase.h"

#include "data/GameText.h"

char32_t UpperChar(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c == 0xB5) return 0x39C;                               // micro sign
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à .. þ, but not ÷
  if (c == 0xFF) return 0x178;                               // ÿ
  if (c == 0x131) return U'I';                               // dotless i
  if (c == 0x17F) return U'S';                               // long s
  // Latin Extended-A pairs an upper and a lower letter: even/odd from Ā to ķ and from Ŋ
  // to ŷ, odd/even from Ĺ to ň and from Ź to ž.
  const bool evenPairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (evenPairs && c % 2 == 1) return c - 1;
  if (oddPairs && c % 2 == 0) return c - 1;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;             // а .. я
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;             // ѐ .. џ (ё, є, і, ї among them)
  if (c >= 0x460 && c <= 0x4BF && c % 2 == 1) return c - 1;  // ґ and the older letters
  return c;
}

std::string UpperCase(const std::string& utf8) {
  std::u32string upper;
  for (char32_t c : text::Decode(utf8)) {
    if (c == 0xDF)  // sharp s has no capital in the fonts' range
      upper += U"SS";
    else
      upper += UpperChar(c);
  }
  return text::Encode(upper);
}
