#pragma once

namespace window {

// Lets screen readers read the display as the read-only text it is: its value, its selection and
// the characters in it. Installing it a second time does nothing.
void InstallDisplayAccessible();

}  // namespace window
