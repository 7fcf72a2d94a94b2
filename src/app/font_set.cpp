#include "app/font_set.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/font_chain.h"
#include "app/font_config.h"
#include "app/font_links.h"
#include "app/font_set_record.h"

#ifdef ZIFFERLO_NAMED_THREADS
#include <pthread.h>
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

// What this run found at its start. It keeps no state but this, read on the main thread alone.
struct Run {
  fs::path cache;
  std::optional<FontSetRecord> record;
  bool trimmed = false;
  std::jthread maker;
};

Run& ThisRun() {
  static Run run;
  return run;
}

// $XDG_CACHE_HOME/zifferlo, or ~/.cache/zifferlo; none where neither is named.
fs::path CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && fs::path(cache).is_absolute()) {
    return fs::path(cache) / "zifferlo";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".cache" / "zifferlo";
  }
  return {};
}

fs::path RecordFile(const fs::path& cache) { return cache / "font-set"; }

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The folder of links as the one font folder: every file and folder below the folders the
// configuration names is refused, so that fontconfig reads none of their subfolders' caches and
// Qt lists none of their faces; a font of the links is accepted before any rule of the user's
// could refuse it.
bool TrimTo(FcConfig* parsed, const fs::path& links) {
  const std::string folder = Escaped(links.string());
  std::string rules = "<fontconfig><dir>" + folder + "</dir><selectfont><acceptfont><glob>" +
                      folder + "</glob><glob>" + folder + "/*</glob></acceptfont><rejectfont>";
  for (const std::string& named : Strings(FcConfigGetFontDirs(parsed))) {
    if (fs::path(named) != links) {
      rules += "<glob>" + Escaped(named) + "/*</glob>";
    }
  }
  rules += "</rejectfont></selectfont></fontconfig>";
  return FcConfigParseAndLoadFromMemory(parsed, reinterpret_cast<const FcChar8*>(rules.c_str()),
                                        FcTrue) == FcTrue;
}

// On the maker's thread: the full set read anew, the files to keep for `families`, their links,
// the links' scan into fontconfig's cache, and the record; folders of links no run holds, gone.
void MakeTrimmedSet(const fs::path& cache, std::vector<std::string> families) {
#ifdef ZIFFERLO_NAMED_THREADS
  // At most 15 characters, as Linux keeps them.
  pthread_setname_np(pthread_self(), "zifferlo-fonts");
#endif
  const FontConfig full = ParseUserConfig();
  std::error_code error;
  if (!full || (fs::create_directories(cache, error), error)) {
    return;
  }
  FontSetRecord record;
  record.configuration = ConfigurationState(full.get());
  if (FcConfigBuildFonts(full.get()) == FcFalse) {
    return;
  }
  for (const std::string& folder : Strings(FcConfigGetFontDirs(full.get()))) {
    record.folders.push_back(FolderState(folder));
  }
  std::erase_if(families, [&full](const std::string& family) {
    return FamilyFiles(full.get(), family).empty();
  });
  record.families = families;
  const auto links = MakeFontLinks(cache, FontFilesToKeep(full.get(), families));
  if (!links) {
    return;
  }
  record.links = *links;
  // Built once as the next start builds it, so that fontconfig scans the links now, not then.
  const FontConfig trimmed = ParseUserConfig();
  if (!trimmed || !TrimTo(trimmed.get(), cache / *links) ||
      FcConfigBuildFonts(trimmed.get()) == FcFalse) {
    return;
  }
  if (WriteFontSetRecord(RecordFile(cache), record)) {
    RemoveUnusedFontLinks(cache, *links);
  }
}

bool Holds(const FontSetRecord& record, const std::string& family) {
  return std::find(record.families.begin(), record.families.end(), family) != record.families.end();
}

// The desktop's font in every style, from the full set, where the trimmed set lacks it; the next
// start makes the set anew with it.
void Keep(const QFont& font) {
  Run& run = ThisRun();
  const std::string family = font.family().toStdString();
  if (run.maker.joinable()) {
    run.maker.join();
    run.record = ReadFontSetRecord(RecordFile(run.cache));
  }
  if (!run.record || Holds(*run.record, family)) {
    return;
  }
  run.record->families.push_back(family);
  run.record->rebuild = true;
  WriteFontSetRecord(RecordFile(run.cache), *run.record);
  if (run.trimmed) {
    const FontConfig full = ParseUserConfig();
    if (full && FcConfigBuildFonts(full.get()) == FcTrue) {
      for (const std::string& file : FamilyFiles(full.get(), family)) {
        QFontDatabase::addApplicationFont(QString::fromStdString(file));
      }
    }
  }
}

// Qt tells the application of a new font before its widgets, which then take it from the font
// database.
class FontChangeWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) {
      Keep(QGuiApplication::font());
    }
    return false;
  }
};

}  // namespace

void UseTrimmedFontSet() {
  Run& run = ThisRun();
  const FontConfig config = ParseUserConfig();
  if (!config) {
    return;
  }
  run.cache = CacheFolder();
  if (!run.cache.empty()) {
    run.record = ReadFontSetRecord(RecordFile(run.cache));
  }
  run.trimmed = run.record && !run.record->rebuild && !run.record->links.empty() &&
                run.record->configuration == ConfigurationState(config.get()) &&
                FoldersUnchanged(run.record->folders) &&
                HoldFontLinks(run.cache / run.record->links) &&
                TrimTo(config.get(), run.cache / run.record->links);
  // The configuration parsed once, for Qt too: it takes fontconfig's current one.
  if (run.trimmed || FcConfigBuildFonts(config.get()) == FcTrue) {
    FcConfigSetCurrent(config.get());
  }
}

void KeepDesktopFont() {
  Run& run = ThisRun();
  if (run.cache.empty()) {
    return;
  }
  const std::string family = QGuiApplication::font().family().toStdString();
  if (run.trimmed) {
    Keep(QGuiApplication::font());
  } else {
    std::vector<std::string> families{family};
    if (run.record) {
      for (const auto& kept : run.record->families) {
        if (kept != family) {
          families.push_back(kept);
        }
      }
    }
    run.maker = std::jthread(MakeTrimmedSet, run.cache, std::move(families));
  }
  qGuiApp->installEventFilter(new FontChangeWatch(qGuiApp));
  QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, qGuiApp, [] {
    if (ThisRun().maker.joinable()) {
      ThisRun().maker.join();
    }
  });
}

}  // namespace app
