# cmake -DOUTPUT=FILE -DZIFFERLO_LICENSE=FILE -DQT_OPTIONS=FILE -P windows_license_text.cmake
# Writes the licence notes of the Windows packages, as Debian's packages hold them: Zifferlo's own
# licence; Qt's copyright file with the GNU LGPL 3 and the GNU GPL 3 it builds on, and where its
# exact source is and how it was built; MinGW-w64 GCC's (libstdc++, libgcc and libssp, with the
# GCC Runtime Library Exception); MinGW-w64's, winpthreads' among them. In UTF-8 with a byte order
# mark and Windows' line ends, for Notepad and the installer's licence page.
set(notes "")
macro(add_section title file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "No ${file}: the licence notes need it (scripts/install-deps build test)")
  endif()
  file(READ "${file}" text)
  string(APPEND notes "\n\n==== ${title} ====\n(${file})\n\n${text}")
endmacro()

file(STRINGS "${QT_OPTIONS}" options)
list(POP_FRONT options qt_version)
list(JOIN options "\n  " option_lines)
set(doc /usr/share/doc)
set(licenses /usr/share/common-licenses)

file(READ "${ZIFFERLO_LICENSE}" notes)
string(PREPEND notes "Zifferlo\n\n")
string(APPEND notes "
Zifferlo for Windows comes with Qt, the GCC runtime libraries and MinGW-w64's winpthreads, each
under its own licence, all of them below.

Qt ${qt_version}: the Qt DLLs (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll) and plug-ins
(platforms\\qwindows.dll, styles\\qwindowsvistastyle.dll) are Qt under the GNU Lesser General
Public License version 3, which builds on the GNU General Public License version 3. They were
built, unchanged but for Debian's patches, from Debian's source package qt6-base, version
${qt_version}: 'apt-get source qt6-base=${qt_version}' on Debian, or
https://snapshot.debian.org/package/qt6-base/${qt_version}/. Zifferlo's script
scripts/build-windows-qt built them, cross-compiled with MinGW-w64 GCC (POSIX threads), with
these options of Qt's CMake configuration:
  ${option_lines}
You may replace these DLLs with a Qt of your own build of the same major version.

libstdc++-6.dll, libgcc_s_seh-1.dll and libssp-0.dll are GCC's runtime libraries under the
GNU GPL version 3 with the GCC Runtime Library Exception, version 3.1 (in GCC's notes below).
libwinpthread-1.dll is MinGW-w64's winpthreads, under the MIT (Expat) licence and the others of
its files' notes in MinGW-w64's notes below.")
add_section("Qt: Debian's copyright file of qt6-base" ${doc}/libqt6core6/copyright)
add_section("GNU Lesser General Public License, version 3" ${licenses}/LGPL-3)
add_section("GNU General Public License, version 3" ${licenses}/GPL-3)
add_section("GCC runtime libraries and the GCC Runtime Library Exception: Debian's copyright file of gcc-mingw-w64"
  ${doc}/gcc-mingw-w64-base/copyright)
add_section("MinGW-w64 and winpthreads: Debian's copyright file of mingw-w64"
  ${doc}/mingw-w64-x86-64-dev/copyright)
string(REPLACE "\r\n" "\n" notes "${notes}")
string(REPLACE "\n" "\r\n" notes "${notes}")
string(ASCII 239 187 191 bom)
file(WRITE "${OUTPUT}" "${bom}${notes}")
