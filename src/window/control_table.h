#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/keys.h"

namespace window {

// The window's design, one row per control. Positions and sizes are in twips relative to the
// control's container; the builder turns them into pixels.
enum class ControlKind { kDisplay, kFrame, kButton };

struct ControlRow {
  std::string_view name;  // becomes the widget's objectName
  ControlKind kind;
  std::string_view container;  // empty for the window itself
  int left, top, width, height;
  std::string_view caption;
  std::string_view tooltip;
  std::string_view accessible_name;
  // Set for every control: Qt would otherwise take the tooltip, and the sign key's is "Komma".
  std::string_view accessible_description;
  int focus_order;
  std::optional<calc::Key> key;  // the button's key; none for the display and the frames
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 2655;
inline constexpr int kClientHeight = 2415;

using K = ControlKind;
using calc::Key;

// In focus order; a frame has a place in it but cannot take the focus itself.
inline constexpr std::array<ControlRow, 23> kControls = {{
    {"Text", K::kDisplay, "", 0, 0, 2655, 285, "", "", "Anzeige",
     "Zeigt die eingegebene Zahl oder das Ergebnis", 0, std::nullopt},
    {"Frame1", K::kFrame, "", 0, 240, 1575, 2175, "", "Zahleneingabe", "Zahleneingabe",
     "Ziffern, Komma und Vorzeichenwechsel", 1, std::nullopt},
    {"Command1(0)", K::kButton, "Frame1", 120, 1680, 375, 375, "0", "", "0",
     "Gibt die Ziffer 0 ein", 2, Key::kDigit0},
    {"Command1(1)", K::kButton, "Frame1", 120, 1200, 375, 375, "1", "", "1",
     "Gibt die Ziffer 1 ein", 3, Key::kDigit1},
    {"Command1(2)", K::kButton, "Frame1", 600, 1200, 375, 375, "2", "", "2",
     "Gibt die Ziffer 2 ein", 4, Key::kDigit2},
    {"Command1(3)", K::kButton, "Frame1", 1080, 1200, 375, 375, "3", "", "3",
     "Gibt die Ziffer 3 ein", 5, Key::kDigit3},
    {"Command1(4)", K::kButton, "Frame1", 120, 720, 375, 375, "4", "", "4", "Gibt die Ziffer 4 ein",
     6, Key::kDigit4},
    {"Command1(5)", K::kButton, "Frame1", 600, 720, 375, 375, "5", "", "5", "Gibt die Ziffer 5 ein",
     7, Key::kDigit5},
    {"Command1(6)", K::kButton, "Frame1", 1080, 720, 375, 375, "6", "", "6",
     "Gibt die Ziffer 6 ein", 8, Key::kDigit6},
    {"Command1(7)", K::kButton, "Frame1", 120, 240, 375, 375, "7", "", "7", "Gibt die Ziffer 7 ein",
     9, Key::kDigit7},
    {"Command1(8)", K::kButton, "Frame1", 600, 240, 375, 375, "8", "", "8", "Gibt die Ziffer 8 ein",
     10, Key::kDigit8},
    {"Command1(9)", K::kButton, "Frame1", 1080, 240, 375, 375, "9", "", "9",
     "Gibt die Ziffer 9 ein", 11, Key::kDigit9},
    {"Command1(10)", K::kButton, "Frame1", 600, 1680, 375, 375, ",", "Komma", "Komma",
     "Gibt das Dezimalkomma ein", 12, Key::kDecimalPoint},
    {"Frame2", K::kFrame, "", 1560, 240, 1095, 1695, "", "Operanden", "Operanden",
     "Rechenarten und Löschtasten", 13, std::nullopt},
    {"Command2(0)", K::kButton, "Frame2", 120, 240, 375, 375, "C", "Wert löschen", "Wert löschen",
     "Löscht die eingegebene Zahl", 14, Key::kClearEntry},
    {"Command2(1)", K::kButton, "Frame2", 600, 240, 375, 375, "AC", "Alles löschen",
     "Alles löschen", "Löscht die Zahl und die angefangene Rechnung", 15, Key::kClearAll},
    {"Command2(2)", K::kButton, "Frame2", 120, 720, 375, 375, "×", "Mal", "Mal",
     "Multipliziert mit der nächsten Zahl", 16, Key::kMultiply},
    {"Command2(3)", K::kButton, "Frame2", 600, 720, 375, 375, "÷", "Geteilt", "Geteilt",
     "Teilt durch die nächste Zahl", 17, Key::kDivide},
    {"Command2(4)", K::kButton, "Frame2", 120, 1200, 375, 375, "+", "Plus", "Plus",
     "Addiert die nächste Zahl", 18, Key::kAdd},
    {"Command2(5)", K::kButton, "Frame2", 600, 1200, 375, 375, "--", "Minus", "Minus",
     "Subtrahiert die nächste Zahl", 19, Key::kSubtract},
    {"Frame3", K::kFrame, "", 1560, 1800, 1095, 615, "", "", "Gleich", "Die Taste für das Ergebnis",
     20, std::nullopt},
    {"Command3", K::kButton, "Frame3", 120, 240, 855, 255, "=", "Ergebnis", "Ergebnis",
     "Berechnet das Ergebnis; noch einmal gedrückt, rechnet es mit derselben ersten Zahl und "
     "dem angezeigten Ergebnis als zweiter: 2 plus 3 gleich gleich ergibt 7",
     21, Key::kEquals},
    // The sign key shares the comma key's tooltip; screen readers get its real purpose.
    {"Command1(11)", K::kButton, "Frame1", 1080, 1680, 375, 375, "±", "Komma",
     "Vorzeichen wechseln", "Wechselt das Vorzeichen der angezeigten Zahl", 22, Key::kSign},
}};

// The row of the button of a key.
constexpr std::size_t ControlRowOf(calc::Key key) {
  std::size_t i = 0;
  while (i < kControls.size() && kControls[i].key != key) {
    ++i;
  }
  return i;
}

// The key of the button of that name, none for a name that is no button's.
constexpr std::optional<calc::Key> KeyOfButton(std::string_view name) {
  for (const ControlRow& row : kControls) {
    if (row.name == name) {
      return row.key;
    }
  }
  return std::nullopt;
}

// Whether a control's name is the design's for its key: the group's name, then the index in
// brackets ("Command1(10)"), none for the single button Command3.
constexpr bool NamedForItsKey(const ControlRow& row) {
  if (!row.key) {
    return row.kind != ControlKind::kButton;
  }
  constexpr std::string_view kGroupName = "Command";
  std::string_view rest = row.name;
  const int group = static_cast<int>(calc::GroupOf(*row.key));
  if (!rest.starts_with(kGroupName) || rest.size() == kGroupName.size() ||
      rest[kGroupName.size()] != static_cast<char>('0' + group)) {
    return false;
  }
  rest.remove_prefix(kGroupName.size() + 1);
  if (calc::GroupOf(*row.key) == calc::KeyGroup::kCommand3) {
    return rest.empty();
  }
  if (rest.size() < 3 || rest.front() != '(' || rest.back() != ')') {
    return false;
  }
  int index = 0;
  for (const char digit : rest.substr(1, rest.size() - 2)) {
    if (digit < '0' || digit > '9') {
      return false;
    }
    index = index * 10 + (digit - '0');
  }
  return index == calc::IndexOf(*row.key);
}

constexpr bool EveryKeyHasOneButtonOfItsName() {
  for (const calc::Key key : calc::kKeys) {
    const auto buttons =
        std::ranges::count(kControls, std::optional<calc::Key>(key), &ControlRow::key);
    if (buttons != 1) {
      return false;
    }
  }
  return std::ranges::all_of(kControls, NamedForItsKey);
}
static_assert(EveryKeyHasOneButtonOfItsName(),
              "a key with no button, or two, or a button not named for its group and index");

}  // namespace window
