// Contact sheets of every picture staged for Data.pak.
#pragma once
#include <filesystem>

namespace mkpak {

// Writes sheetNN.png files of the pictures under <game>/.stage into `out`.
int WriteContactSheets(const std::filesystem::path& game, const std::filesystem::path& out);

}  // namespace mkpak
