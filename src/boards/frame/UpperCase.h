// Upper case of UTF-8 text for announcements, covering Latin-1, Latin Extended-A and Cyrillic.
#pragma once
#include <string>

char32_t UpperChar(char32_t c);

std::string UpperCase(const std::string& utf8);
