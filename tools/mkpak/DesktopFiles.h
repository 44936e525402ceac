// The desktop entry and AppStream metainfo with every translation of packaging/lang/.
#pragma once
#include <string>

namespace mkpak {

// Reads the English desktop entry and metainfo, writes both with the translations added.
void WriteDesktopFiles(const std::string& desktop, const std::string& metainfo,
                       const std::string& langFolder, const std::string& outDesktop,
                       const std::string& outMetainfo);

}  // namespace mkpak
