#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
  int group;  // the button group the click goes to: 1, 2 or 3; 0 for no button
  std::int16_t index;
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 2655;
inline constexpr int kClientHeight = 2415;

using K = ControlKind;

// In focus order; a frame has a place in it but cannot take the focus itself.
inline constexpr std::array<ControlRow, 23> kControls = {{
    {"Text", K::kDisplay, "", 0, 0, 2655, 285, "", "", "Anzeige",
     "Zeigt die eingegebene Zahl oder das Ergebnis", 0, 0, 0},
    {"Frame1", K::kFrame, "", 0, 240, 1575, 2175, "", "Zahleneingabe", "Zahleneingabe",
     "Ziffern, Komma und Vorzeichenwechsel", 1, 0, 0},
    {"Command1(0)", K::kButton, "Frame1", 120, 1680, 375, 375, "0", "", "0",
     "Gibt die Ziffer 0 ein", 2, 1, 0},
    {"Command1(1)", K::kButton, "Frame1", 120, 1200, 375, 375, "1", "", "1",
     "Gibt die Ziffer 1 ein", 3, 1, 1},
    {"Command1(2)", K::kButton, "Frame1", 600, 1200, 375, 375, "2", "", "2",
     "Gibt die Ziffer 2 ein", 4, 1, 2},
    {"Command1(3)", K::kButton, "Frame1", 1080, 1200, 375, 375, "3", "", "3",
     "Gibt die Ziffer 3 ein", 5, 1, 3},
    {"Command1(4)", K::kButton, "Frame1", 120, 720, 375, 375, "4", "", "4", "Gibt die Ziffer 4 ein",
     6, 1, 4},
    {"Command1(5)", K::kButton, "Frame1", 600, 720, 375, 375, "5", "", "5", "Gibt die Ziffer 5 ein",
     7, 1, 5},
    {"Command1(6)", K::kButton, "Frame1", 1080, 720, 375, 375, "6", "", "6",
     "Gibt die Ziffer 6 ein", 8, 1, 6},
    {"Command1(7)", K::kButton, "Frame1", 120, 240, 375, 375, "7", "", "7", "Gibt die Ziffer 7 ein",
     9, 1, 7},
    {"Command1(8)", K::kButton, "Frame1", 600, 240, 375, 375, "8", "", "8", "Gibt die Ziffer 8 ein",
     10, 1, 8},
    {"Command1(9)", K::kButton, "Frame1", 1080, 240, 375, 375, "9", "", "9",
     "Gibt die Ziffer 9 ein", 11, 1, 9},
    {"Command1(10)", K::kButton, "Frame1", 600, 1680, 375, 375, ",", "Komma", "Komma",
     "Gibt das Dezimalkomma ein", 12, 1, 10},
    {"Frame2", K::kFrame, "", 1560, 240, 1095, 1695, "", "Operanden", "Operanden",
     "Rechenarten und Löschtasten", 13, 0, 0},
    {"Command2(0)", K::kButton, "Frame2", 120, 240, 375, 375, "C", "Wert löschen", "Wert löschen",
     "Löscht die eingegebene Zahl", 14, 2, 0},
    {"Command2(1)", K::kButton, "Frame2", 600, 240, 375, 375, "AC", "Alles löschen",
     "Alles löschen", "Löscht die Zahl und die angefangene Rechnung", 15, 2, 1},
    {"Command2(2)", K::kButton, "Frame2", 120, 720, 375, 375, "×", "Mal", "Mal",
     "Multipliziert mit der nächsten Zahl", 16, 2, 2},
    {"Command2(3)", K::kButton, "Frame2", 600, 720, 375, 375, "÷", "Geteilt", "Geteilt",
     "Teilt durch die nächste Zahl", 17, 2, 3},
    {"Command2(4)", K::kButton, "Frame2", 120, 1200, 375, 375, "+", "Plus", "Plus",
     "Addiert die nächste Zahl", 18, 2, 4},
    {"Command2(5)", K::kButton, "Frame2", 600, 1200, 375, 375, "--", "Minus", "Minus",
     "Subtrahiert die nächste Zahl", 19, 2, 5},
    {"Frame3", K::kFrame, "", 1560, 1800, 1095, 615, "", "", "Gleich", "Die Taste für das Ergebnis",
     20, 0, 0},
    {"Command3", K::kButton, "Frame3", 120, 240, 855, 255, "=", "Ergebnis", "Ergebnis",
     "Berechnet das Ergebnis; noch einmal gedrückt, wiederholt es die letzte Rechnung", 21, 3, 0},
    // The sign key shares the comma key's tooltip; screen readers get its real purpose.
    {"Command1(11)", K::kButton, "Frame1", 1080, 1680, 375, 375, "±", "Komma",
     "Vorzeichen wechseln", "Wechselt das Vorzeichen der angezeigten Zahl", 22, 1, 11},
}};

}  // namespace window
