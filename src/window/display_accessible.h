#pragma once

namespace window {

class DisplayBox;

// Lets screen readers read the display as the read-only text it is: its text, its selection, the
// characters in it, and the number it shows as its value. Installing it a second time does
// nothing.
void InstallDisplayAccessible();

// Tells screen readers that the display's value is new. Orca speaks the display's line then, if
// the display has the focus.
void TellNewValue(DisplayBox& display);

}  // namespace window
