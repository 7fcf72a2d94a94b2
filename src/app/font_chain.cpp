#include "app/font_chain.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_set>

namespace app {
namespace {

struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;
struct FontSetRelease {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetRelease>;

// The languages Qt 6 asks fontconfig for a script's fallbacks with, one for each script it knows
// a language of (specialLanguages in Qt's qfontconfigdatabase.cpp): Qt offers no way to read
// them, and fontconfig's own list of every language it knows takes two and a half times as many
// sorts.
constexpr std::array<const char*, 108> kScriptLanguages = {
    "en",  "el",  "ru",  "hy",  "he",  "ar",  "syr", "dv",  "hi",    "bn",  "pa",  "gu",
    "or",  "ta",  "te",  "kn",  "ml",  "si",  "th",  "lo",  "bo",    "my",  "ka",  "ko",
    "am",  "chr", "cr",  "sga", "non", "km",  "mn",  "ja",  "zh-TW", "ii",  "ett", "got",
    "fil", "hnn", "bku", "tbw", "cop", "lif", "tdd", "grc", "uga",   "so",  "bug", "khb",
    "cu",  "shi", "syl", "peo", "pra", "ban", "akk", "phn", "lzh",   "man", "su",  "lep",
    "sat", "vai", "saz", "eky", "rej", "xlc", "xcr", "xld", "cjm",   "nod", "blt", "ae",
    "egy", "smp", "lis", "bax", "jv",  "mni", "arc", "xsa", "xpr",   "pal", "otk", "bh",
    "bbc", "myz", "ccp", "xmr", "hmd", "sa",  "srb", "doi", "lez",   "bsq", "fr",  "sq",
    "hnj", "sd",  "lab", "xmn", "men", "mr",  "mru", "xna", "ctd",   "kv",  "mai", "hoc"};

const char* AsChars(const FcChar8* string) { return reinterpret_cast<const char*>(string); }
const FcChar8* AsFc(const std::string& string) {
  return reinterpret_cast<const FcChar8*>(string.c_str());
}

// The request Qt makes for a family's fallbacks (QFontconfigDatabase::fallbacksForFamily),
// substituted as fontconfig substitutes it.
Pattern Request(FcConfig* config, const std::string& family, const FcChar8* language) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(family));
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  if (language != nullptr) {
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, language);
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    FcLangSetDestroy(languages);
  }
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

void AddFiles(const FcFontSet* set, std::vector<std::string>& files) {
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      files.emplace_back(AsChars(file));
    }
  }
}

std::optional<std::string> ResolvedFamily(FcConfig* config, const std::string& family) {
  const Pattern request = Request(config, family, nullptr);
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config, request.get(), &result));
  FcChar8* name = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch) {
    return std::nullopt;
  }
  return AsChars(name);
}

}  // namespace

std::vector<std::string> FamilyFiles(FcConfig* config, const std::string& family) {
  std::vector<std::string> files;
  const auto resolved = ResolvedFamily(config, family);
  if (!resolved) {
    return files;
  }
  const Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(*resolved));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
  const FontSet set(FcFontList(config, pattern.get(), objects));
  FcObjectSetDestroy(objects);
  AddFiles(set.get(), files);
  return files;
}

std::vector<std::string> FontFilesToKeep(FcConfig* full, const std::vector<std::string>& families) {
  std::vector<std::string> files;
  auto add_chain = [full, &files](const std::string& family, const char* language) {
    const Pattern request = Request(full, family, reinterpret_cast<const FcChar8*>(language));
    FcResult result = FcResultNoMatch;
    const FontSet chain(FcFontSort(full, request.get(), FcTrue, nullptr, &result));
    AddFiles(chain.get(), files);
  };
  // The generic family under the default language, for a desktop font set while the program
  // runs, whose files alone are then added; fontconfig's rules end every family's list with it.
  add_chain("sans-serif", nullptr);
  for (const std::string& family : families) {
    add_chain(family, nullptr);
    for (const char* language : kScriptLanguages) {
      add_chain(family, language);
    }
    const auto styles = FamilyFiles(full, family);
    files.insert(files.end(), styles.begin(), styles.end());
  }
  // In the full set's order: where two files hold the same family and style, Qt keeps the face
  // it lists last.
  const std::unordered_set<std::string> wanted(files.begin(), files.end());
  std::vector<std::string> in_order;
  std::unordered_set<std::string> listed;
  for (const FcFontSet* set :
       {FcConfigGetFonts(full, FcSetSystem), FcConfigGetFonts(full, FcSetApplication)}) {
    std::vector<std::string> all;
    AddFiles(set, all);
    for (auto& file : all) {
      if (wanted.contains(file) && listed.insert(file).second) {
        in_order.push_back(std::move(file));
      }
    }
  }
  return in_order;
}

}  // namespace app
