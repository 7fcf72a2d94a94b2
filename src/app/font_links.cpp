#include "app/font_links.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <numeric>
#include <string_view>
#include <system_error>

namespace app {
namespace {

constexpr std::string_view kPrefix = "fonts-";

// A folder's descriptor, closed at the end of its scope unless released.
class Folder {
 public:
  explicit Folder(const std::filesystem::path& path)
      : fd_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  [[nodiscard]] bool Lock(int how) const { return fd_ >= 0 && flock(fd_, how | LOCK_NB) == 0; }
  [[nodiscard]] bool Is(const std::filesystem::path& path) const {
    struct stat held {};
    struct stat named {};
    return fstat(fd_, &held) == 0 && stat(path.c_str(), &named) == 0 &&
           held.st_ino == named.st_ino && held.st_dev == named.st_dev;
  }
  void Release() { fd_ = -1; }

 private:
  int fd_;
};

std::string NameFor(const std::vector<std::string>& files) {
  const std::string all = std::accumulate(
      files.begin(), files.end(), std::string(),
      [](std::string sum, const std::string& file) { return std::move(sum) + file + '\n'; });
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(all));
  return std::string(kPrefix) + hash;
}

}  // namespace

std::optional<std::string> MakeFontLinks(const std::filesystem::path& cache,
                                         const std::vector<std::string>& files) {
  const std::string name = NameFor(files);
  const auto folder = cache / name;
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) {
    return name;
  }
  auto partial = folder;
  partial += ".new." + std::to_string(getpid());
  std::filesystem::remove_all(partial, error);
  if (!std::filesystem::create_directories(partial, error)) {
    return std::nullopt;
  }
  // Held while it is made, so that no other start takes it for an unused one.
  const Folder held(partial);
  if (!held.Lock(LOCK_EX)) {
    std::filesystem::remove_all(partial, error);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < files.size() && !error; ++i) {
    // Numbered, as two folders may hold files of the same name, and so that fontconfig, which
    // reads a folder's files in the order of their names, lists them in the order given.
    char number[24];
    std::snprintf(number, sizeof number, "%06zu-", i);
    const auto link = partial / (number + std::filesystem::path(files[i]).filename().string());
    std::filesystem::create_symlink(files[i], link, error);
  }
  if (!error) {
    std::filesystem::rename(partial, folder, error);
  }
  if (error) {
    std::filesystem::remove_all(partial, error);
    return std::filesystem::is_directory(folder, error) ? std::optional(name) : std::nullopt;
  }
  return name;
}

bool HoldFontLinks(const std::filesystem::path& folder) {
  Folder held(folder);
  // Locked, then looked at again: a start that removed it meanwhile held it first.
  if (!held.Lock(LOCK_SH) || !held.Is(folder)) {
    return false;
  }
  held.Release();
  return true;
}

void RemoveUnusedFontLinks(const std::filesystem::path& cache, const std::string& keep) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(cache, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kPrefix) && name != keep && entry.is_directory(error)) {
      const Folder folder(entry.path());
      if (folder.Lock(LOCK_EX)) {
        std::filesystem::remove_all(entry.path(), error);
      }
    }
  }
}

}  // namespace app
