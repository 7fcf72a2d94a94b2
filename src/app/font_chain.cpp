#include "app/font_chain.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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

std::string StringOf(const FcPattern* face, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(face, object, 0, &value) == FcResultMatch ? AsChars(value) : "";
}

void AddFiles(const FcFontSet* set, std::vector<std::string>& files) {
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    if (std::string file = StringOf(set->fonts[i], FC_FILE); !file.empty()) {
      files.push_back(std::move(file));
    }
  }
}

std::string Lowered(const FcChar8* string) {
  FcChar8* lowered = FcStrDowncase(string);
  std::string text = lowered != nullptr ? AsChars(lowered) : "";
  FcStrFree(lowered);
  return text;
}

// What a request for a family's style asks Qt's database for: the family, whatever its case,
// weight, slant, width and size.
std::optional<std::string> StyleKey(const FcPattern* face) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch) {
    return std::nullopt;
  }
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  int width = FC_WIDTH_NORMAL;
  double size = 0;
  FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(face, FC_SLANT, 0, &slant);
  FcPatternGetInteger(face, FC_WIDTH, 0, &width);
  FcPatternGetDouble(face, FC_PIXEL_SIZE, 0, &size);
  return Lowered(family) + '\n' + std::to_string(weight) + ' ' + std::to_string(slant) + ' ' +
         std::to_string(width) + ' ' + std::to_string(size);
}

// For each style key, the file whose face Qt gives such a request with the full set. Qt's
// database (qt_registerFont) keeps a family's foundries, and a foundry's style names, in the order
// it is given them and answers with the first that fits; of faces of one family, foundry and
// style name it keeps the last. fontconfig lists faces in the order of a hash of what Qt asks for,
// their files' paths among it, so that under the links' paths the order would be another: the
// trimmed set holds the one face of each key that Qt takes. The request is Qt's own
// (QFontconfigDatabase::populateFontDatabase), object by object.
std::unordered_map<std::string, std::string> QtsChoice(FcConfig* full) {
  const Pattern all(FcPatternCreate());
  FcObjectSet* objects =
      FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE, FC_INDEX,
                       FC_LANG, FC_CHARSET, FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH,
                       FC_FAMILYLANG, FC_CAPABILITY, static_cast<char*>(nullptr));
  const FontSet listed(FcFontList(full, all.get(), objects));
  FcObjectSetDestroy(objects);
  struct Style {
    std::string name;
    std::string key;
    std::string file;
  };
  std::vector<std::string> families;
  std::unordered_map<std::string, std::vector<std::string>> foundries;
  std::map<std::pair<std::string, std::string>, std::vector<Style>> styles;
  for (int i = 0; listed && i < listed->nfont; ++i) {
    const FcPattern* face = listed->fonts[i];
    const auto key = StyleKey(face);
    const std::string file = StringOf(face, FC_FILE);
    if (!key || file.empty()) {
      continue;
    }
    const std::string family = key->substr(0, key->find('\n'));
    const std::string foundry = Lowered(AsFc(StringOf(face, FC_FOUNDRY)));
    const std::string name = StringOf(face, FC_STYLE);
    auto& in_family = foundries[family];
    if (in_family.empty()) {
      families.push_back(family);
    }
    if (std::find(in_family.begin(), in_family.end(), foundry) == in_family.end()) {
      in_family.push_back(foundry);
    }
    auto& in_foundry = styles[{family, foundry}];
    const auto same = std::find_if(in_foundry.begin(), in_foundry.end(),
                                   [&name](const Style& style) { return style.name == name; });
    if (same == in_foundry.end()) {
      in_foundry.push_back({name, *key, file});
    } else {
      same->file = file;
    }
  }
  std::unordered_map<std::string, std::string> choice;
  for (const auto& family : families) {
    for (const auto& foundry : foundries[family]) {
      for (const auto& style : styles[{family, foundry}]) {
        choice.try_emplace(style.key, style.file);
      }
    }
  }
  return choice;
}

// Each face's file, or the file of the face Qt uses in its place.
void AddChosenFiles(const FcFontSet* set,
                    const std::unordered_map<std::string, std::string>& choice,
                    std::vector<std::string>& files) {
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    const auto key = StyleKey(set->fonts[i]);
    const auto chosen = key ? choice.find(*key) : choice.end();
    if (chosen != choice.end()) {
      files.push_back(chosen->second);
    } else if (std::string file = StringOf(set->fonts[i], FC_FILE); !file.empty()) {
      files.push_back(std::move(file));
    }
  }
}

std::optional<std::string> ResolvedFamily(FcConfig* config, const std::string& family) {
  const Pattern request = Request(config, family, nullptr);
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config, request.get(), &result));
  std::string name = match ? StringOf(match.get(), FC_FAMILY) : "";
  if (name.empty()) {
    return std::nullopt;
  }
  return name;
}

// Every face of the family that `family` resolves to.
FontSet FamilyFaces(FcConfig* config, const std::string& family) {
  const auto resolved = ResolvedFamily(config, family);
  if (!resolved) {
    return nullptr;
  }
  const Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(*resolved));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                          FC_PIXEL_SIZE, static_cast<char*>(nullptr));
  FontSet set(FcFontList(config, pattern.get(), objects));
  FcObjectSetDestroy(objects);
  return set;
}

}  // namespace

std::vector<std::string> FamilyFiles(FcConfig* config, const std::string& family) {
  std::vector<std::string> files;
  AddFiles(FamilyFaces(config, family).get(), files);
  return files;
}

std::vector<std::string> FontFilesToKeep(FcConfig* full, const std::vector<std::string>& families) {
  std::vector<std::string> files;
  const auto choice = QtsChoice(full);
  auto add_chain = [full, &choice, &files](const std::string& family, const char* language) {
    const Pattern request = Request(full, family, reinterpret_cast<const FcChar8*>(language));
    FcResult result = FcResultNoMatch;
    const FontSet chain(FcFontSort(full, request.get(), FcTrue, nullptr, &result));
    AddChosenFiles(chain.get(), choice, files);
  };
  // The generic family under the default language, for a desktop font set while the program
  // runs, whose files alone are then added; fontconfig's rules end every family's list with it.
  add_chain("sans-serif", nullptr);
  for (const std::string& family : families) {
    add_chain(family, nullptr);
    for (const char* language : kScriptLanguages) {
      add_chain(family, language);
    }
    AddChosenFiles(FamilyFaces(full, family).get(), choice, files);
  }
  // In the full set's order, which fontconfig's sort falls back on where two faces score alike.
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
