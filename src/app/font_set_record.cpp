/*
 * Turns a font set record into lines of text and back, and describes files and folders as strings
 * that are only ever compared for equality. ConfigurationState and FolderState make the lines,
 * WriteFontSetRecord stores them under a fixed header, and ReadFontSetRecord sorts them back by
 * their first word. FoldersUnchanged then makes each folder line anew from the path in it and
 * compares the two.
 */
#include "app/font_set_record.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/font_config.h"

namespace app {
namespace {

constexpr std::string_view kHeader = "zifferlo font set 1";

// Every variable whose value changes what fontconfig reads or which fonts it sorts first (the
// default language comes from the locale).
constexpr std::array kEnvironment = {"FONTCONFIG_FILE",
                                     "FONTCONFIG_PATH",
                                     "FONTCONFIG_SYSROOT",
                                     "FC_LANG",
                                     "LC_ALL",
                                     "LC_CTYPE",
                                     "LANG",
                                     "HOME",
                                     "XDG_CONFIG_HOME",
                                     "XDG_DATA_HOME"};

// Seconds, nanoseconds and size, such as "1700000000.5/4096"; the nanoseconds are not padded, so
// the text does not sort by time. Whatever makes stat fail gives "missing", so a folder that stays
// missing counts as unchanged.
std::string StateOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return "missing";
  }
  return std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) +
         "/" + std::to_string(status.st_size);
}

// The tab must follow the word, so the caller can cut off word and tab by a fixed length: 7 for
// "family", 6 for "links".
bool StartsWith(std::string_view line, std::string_view word) {
  return line.size() > word.size() && line.substr(0, word.size()) == word &&
         line[word.size()] == '\t';
}

}  // namespace

std::vector<std::string> ConfigurationState(FcConfig* parsed) {
  std::vector<std::string> lines;
  for (const char* name : kEnvironment) {
    const char* value = std::getenv(name);
    // An unset variable leaves out the "=", which keeps it apart from one set to nothing.
    lines.push_back(std::string("env\t") + name +
                    (value != nullptr ? "=" + std::string(value) : ""));
  }
  for (const std::string& file : Strings(FcConfigGetConfigFiles(parsed))) {
    lines.push_back("file\t" + StateOf(file) + "\t" + file);
  }
  for (const std::string& folder : Strings(FcConfigGetFontDirs(parsed))) {
    lines.push_back("fontdir\t" + folder);
  }
  return lines;
}

std::string FolderState(const std::string& folder) {
  return "folder\t" + StateOf(folder) + "\t" + folder;
}

bool FoldersUnchanged(const std::vector<std::string>& folders) {
  for (const std::string& line : folders) {
    // The path starts after the second tab and may hold tabs itself. In a line without tabs, npos
    // + 1 wraps to 0 and the second search fails too.
    const auto path = line.find('\t', line.find('\t') + 1);
    if (path == std::string::npos || FolderState(line.substr(path + 1)) != line) {
      return false;
    }
  }
  return true;
}

std::optional<FontSetRecord> ReadFontSetRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) {
    return std::nullopt;
  }
  FontSetRecord record;
  while (std::getline(in, line)) {
    if (StartsWith(line, "folder")) {
      record.folders.push_back(line);
    } else if (StartsWith(line, "family")) {
      record.families.push_back(line.substr(7));
    } else if (StartsWith(line, "links")) {
      record.links = line.substr(6);
    } else if (line == "rebuild") {
      record.rebuild = true;
    } else if (line != "end") {
      // Lines of no other kind land here in file order, which the comparison with a fresh
      // ConfigurationState depends on.
      record.configuration.push_back(line);
    } else {
      return record;
    }
  }
  // A record cut short is none.
  return std::nullopt;
}

bool WriteFontSetRecord(const std::filesystem::path& file, const FontSetRecord& record) {
  std::string text(kHeader);
  text += '\n';
  auto add = [&text](const std::string& line) {
    text += line;
    text += '\n';
    return line.find('\n') == std::string::npos;
  };
  bool whole = true;
  for (const auto& line : record.configuration) {
    whole = add(line) && whole;
  }
  for (const auto& line : record.folders) {
    whole = add(line) && whole;
  }
  for (const auto& family : record.families) {
    whole = add("family\t" + family) && whole;
  }
  whole = add("links\t" + record.links) && whole;
  if (record.rebuild) {
    add("rebuild");
  }
  add("end");
  // A name with a line break in it could not be read back as written.
  if (!whole) {
    return false;
  }
  // Beside the target, so that the rename stays within one file system; the process id keeps
  // programs writing at once apart.
  auto partial = file;
  partial += ".new." + std::to_string(getpid());
  {
    std::ofstream out(partial, std::ios::trunc);
    out << text;
    // Closed before the check, since buffered text may fail to reach the disk only here.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

}  // namespace app
