include_guard()
# make package: a .deb of the installed files, its dependencies found by dpkg-shlibdeps, with the
# copyright, changelog and description that Debian's policy asks of every package.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/identity.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zifferlo)
set(CPACK_PACKAGE_VENDOR "Zifferlo")
set(CPACK_PACKAGE_CONTACT "Zifferlo maintainers <maintainers@zifferlo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small calculator with a one-line display")
set(CPACK_PACKAGE_DESCRIPTION [=[
Zifferlo is a small desktop calculator for one person: one fixed-size window
with a one-line display and nineteen buttons, for everyday sums on a Linux
desktop, by mouse or keyboard. Its texts are German.

What sets it apart is that the number being typed is held as text and rebuilt
after most keys, so the display always shows a value in one fixed shape: a
blank or a minus sign, a zero before a point, then the digits. It computes
with double-precision numbers, one operation at a time from left to right, and
the equals key repeats the last operation.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Native on Wayland desktops; it starts without. Qt's German strings are built into the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The copyright file in Debian's machine-readable format, with the licence text of LICENSE.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(GET license_lines 2 ZIFFERLO_COPYRIGHT)
string(REGEX REPLACE "^Copyright \\(c\\) " "" ZIFFERLO_COPYRIGHT "${ZIFFERLO_COPYRIGHT}")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" license "${license}")
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
set(ZIFFERLO_LICENSE_TEXT " ${license}")
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${debian_dir}/copyright @ONLY)

execute_process(COMMAND date -u -R -d "${ZIFFERLO_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE ZIFFERLO_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${debian_dir}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${debian_dir}/changelog.gz
  COMMAND ${GZIP} -9nc ${debian_dir}/changelog > ${debian_dir}/changelog.gz
  DEPENDS ${debian_dir}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${debian_dir}/changelog.gz)
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
