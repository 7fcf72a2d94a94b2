#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The trimmed font set that later starts use, kept in the user's cache folder, with the state of
// fontconfig's configuration and font folders it was made from: while both are as recorded, the
// set is what the full set would give the window; any change to either (a font installed or
// removed, a rule added, another FONTCONFIG_FILE or locale) and the next start reads the full set
// and makes the record anew.
struct FontSetRecord {
  // The environment fontconfig reads, every configuration file and folder it read with its time
  // and size, and the font folders the configuration names: ConfigurationState.
  std::vector<std::string> configuration;
  // Every font folder the full set was read from, subfolders included, with its time: FolderState.
  std::vector<std::string> folders;
  // The desktop's font families the set holds in every style, beside the sans-serif chain.
  std::vector<std::string> families;
  // The folder, beside the record, of links to the set's font files.
  std::string links;
  // A start found the desktop's font missing from the set: the next one makes it anew.
  bool rebuild = false;

  bool operator==(const FontSetRecord&) const = default;
};

std::optional<FontSetRecord> ReadFontSetRecord(const std::filesystem::path& file);
// Written whole or not at all, so that a start reading it meanwhile reads the old record or the
// new one.
bool WriteFontSetRecord(const std::filesystem::path& file, const FontSetRecord& record);

// What of the environment and of the configuration's files and folders the set depends on, for a
// configuration parsed but not yet built: each start parses its configuration anew, so a file
// added to a folder fontconfig reads rules from is listed then.
std::vector<std::string> ConfigurationState(FcConfig* parsed);
// A folder and its modification time, or that it is missing.
std::string FolderState(const std::string& folder);
bool FoldersUnchanged(const std::vector<std::string>& folders);

}  // namespace app
