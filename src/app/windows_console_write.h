#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace app {

// Writes text whole to a standard handle as a Windows user reads it there: to a console in UTF-16
// through WriteConsoleW, so that every letter shows whatever the console's code page; to a file
// or a pipe in UTF-8, with Windows' line ends, as the C runtime's text streams write them. Returns
// false with the system's error left for GetLastError. Win32 alone, for zifferlo.exe and for
// zifferlo.com, which has no Qt.
bool WriteConsoleText(HANDLE handle, std::wstring_view text);

// Whether a standard handle leads anywhere: a program started from Explorer has none, or ones of
// no known kind.
bool LeadsSomewhere(HANDLE handle);

// The system's words for an error, without the line end it gives them.
std::wstring SystemErrorText(DWORD error);

}  // namespace app
