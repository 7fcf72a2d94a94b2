/*
 * Turns fontconfig's C results into C++ values that own their memory.
 */
#include "app/font_config.h"

namespace app {

FontConfig ParseUserConfig() {
  FontConfig config(FcConfigCreate());
  // Null selects fontconfig's default file; on failure the smart pointer destroys the
  // configuration.
  if (!config || FcConfigParseAndLoad(config.get(), nullptr, FcTrue) == FcFalse) {
    return nullptr;
  }
  return config;
}

std::vector<std::string> Strings(FcStrList* list) {
  std::vector<std::string> strings;
  if (list == nullptr) {
    return strings;
  }
  while (const FcChar8* string = FcStrListNext(list)) {
    // Copied, as the strings may go with the list in FcStrListDone.
    strings.emplace_back(reinterpret_cast<const char*>(string));
  }
  FcStrListDone(list);
  return strings;
}

}  // namespace app
