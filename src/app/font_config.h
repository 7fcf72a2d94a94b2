#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <vector>

namespace app {

struct FontConfigRelease {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using FontConfig = std::unique_ptr<FcConfig, FontConfigRelease>;

// The user's fontconfig configuration as fontconfig itself would load it (FONTCONFIG_FILE and
// FONTCONFIG_PATH when set, /etc/fonts and ~/.config/fontconfig otherwise), its rules parsed and
// its fonts not yet gathered; null where it does not parse.
FontConfig ParseUserConfig();

// The strings of a fontconfig string list; the list is released.
std::vector<std::string> Strings(FcStrList* list);

}  // namespace app
