#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The trimmed set's fonts as a folder of symbolic links to their files, in the cache folder,
// named for its content: fontconfig reads it as one font folder and keeps its scan in the user's
// fontconfig cache, while the folders it links into stay out of the trimmed configuration. Qt
// opens a fallback font's file only when a text first needs it, so a start holds a shared lock on
// the folder it uses for as long as it runs, and a folder is removed only under an exclusive one.

// The folder's name; made, whole or not at all, where it is not there yet. fontconfig lists its
// fonts in the order of `files`.
std::optional<std::string> MakeFontLinks(const std::filesystem::path& cache,
                                         const std::vector<std::string>& files);
// True once the folder is held for the rest of the run; false where it is gone.
bool HoldFontLinks(const std::filesystem::path& folder);
// Every other folder of links that no running start holds.
void RemoveUnusedFontLinks(const std::filesystem::path& cache, const std::string& keep);

}  // namespace app
