#pragma once

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

namespace app {

// The font files a trimmed set keeps so that the window shows every text as under the full set.
// For each of `families`: fontconfig's trimmed fallback chain (each face that covers a character
// no face before it covers), under the default language and under each script's language, as Qt
// asks for a script's fallbacks with that language; and every style of the family it resolves
// to. Besides, the chain of "sans-serif" under the default language. The first face covering a
// character in the full set's order is in the chain, so the trimmed set's order, a part of the
// full set's, gives each character the same face. Where several files hold a face of the same
// family, weight, slant and width (Type 1 and OpenType copies, from one foundry or two), the one
// Qt uses with the full set. Each file once, in the full set's order.
std::vector<std::string> FontFilesToKeep(FcConfig* full, const std::vector<std::string>& families);

// Every file, each style, of the family that `family` resolves to in `config`.
std::vector<std::string> FamilyFiles(FcConfig* config, const std::string& family);

}  // namespace app
