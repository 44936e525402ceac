// Upper case of UTF-8 text for announcements, covering Latin-1 and Latin Extended-A.
#pragma once
#include <string>

std::string UpperCase(const std::string& utf8);
