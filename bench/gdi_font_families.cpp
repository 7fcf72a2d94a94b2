// What GDI offers a program that lists the fonts as Qt's Windows font database does: every
// family (EnumFontFamiliesExW over all character sets), then each family's styles. Prints
// "FAMILIES FACES FAMILIES_MS FACES_MS": the families, the faces (a family's style names), and
// the milliseconds each of the two enumerations took.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace {

// The callbacks' context is the set they add to, as the enumeration passes it on.
int CALLBACK add_family(const LOGFONTW* font, const TEXTMETRICW* /*metric*/, DWORD /*type*/,
                        LPARAM context) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  reinterpret_cast<std::set<std::wstring>*>(context)->insert(font->lfFaceName);
  return 1;
}

int CALLBACK add_face(const LOGFONTW* font, const TEXTMETRICW* /*metric*/, DWORD /*type*/,
                      LPARAM context) {
  const auto* full = reinterpret_cast<const ENUMLOGFONTEXW*>(font);
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  reinterpret_cast<std::set<std::pair<std::wstring, std::wstring>>*>(context)->emplace(
      font->lfFaceName, full->elfStyle);
  return 1;
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  HDC screen = GetDC(nullptr);
  LOGFONTW all{};
  all.lfCharSet = DEFAULT_CHARSET;
  std::set<std::wstring> families;
  const auto start = Clock::now();
  EnumFontFamiliesExW(screen, &all, add_family, reinterpret_cast<LPARAM>(&families), 0);
  const auto listed = Clock::now();
  std::set<std::pair<std::wstring, std::wstring>> faces;
  for (const std::wstring& family : families) {
    LOGFONTW one{};
    one.lfCharSet = DEFAULT_CHARSET;
    family.copy(one.lfFaceName, LF_FACESIZE - 1);
    EnumFontFamiliesExW(screen, &one, add_face, reinterpret_cast<LPARAM>(&faces), 0);
  }
  const auto styled = Clock::now();
  ReleaseDC(nullptr, screen);
  std::printf("%zu %zu %.2f %.2f\n", families.size(), faces.size(),
              Milliseconds(listed - start).count(), Milliseconds(styled - listed).count());
  return 0;
}
