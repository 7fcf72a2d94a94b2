#pragma once

namespace window {

// Lets screen readers know the key that clicks each of the window's buttons, as the key binding
// of its press action (AT-SPI) and as its keyboard shortcut (Windows); buttons no key clicks
// keep Qt's own. Installing it a second time does nothing; it must be installed before the
// buttons get their captions, which is when Qt first looks for their interfaces.
void InstallButtonAccessible();

}  // namespace window
