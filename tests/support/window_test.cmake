find_package(Qt6 REQUIRED COMPONENTS Test)
include(${CMAKE_CURRENT_LIST_DIR}/isolated.cmake)
# The fonts the offscreen platform reads where it has no fontconfig: the design's DejaVu Sans.
set(ZIFFERLO_TEST_FONT_DIR /usr/share/fonts/truetype/dejavu)
# Labels, as each test program's folder sets them: "window" or "clipboard"; "offscreen" for those
# that need no display server, "x11" for those that start an X server, "slow" for those that take
# ten seconds or more, "timed" for those that wait for a time or measure one, or wait with a
# deadline for something to come (QTRY, a server's start, another program's answer):
# scripts/loaded-test runs them on a loaded machine.
# A Qt Test program over the window library, run on the offscreen platform unless its
# environment names another; ENVIRONMENT adds variables, TIMEOUT changes ctest's, LIBRARIES links
# more than the window library. They carry the
# label "offscreen": they need no display server. X_SESSION runs one on an X server of its own
# with an accessibility bus instead (x_session.sh), which a loaded machine may take a while to
# start: such a test is "timed", with room for that. Under Wine there is neither an X11 selection
# nor a screen reader's bus: the tests in an X session of their own are left out there. Each runs
# with a home, runtime folder and session bus of its own (isolated.cmake); under Wine the
# emulator gives it its home.
function(zifferlo_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "X_SESSION" "TIMEOUT" "ENVIRONMENT;LIBRARIES")
  add_executable(${name} ${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # Each test includes its own moc output, so AUTOMOC's compilation unit is empty: loading the
  # precompiled Qt headers would be all it does.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/calc
    ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/tests/window)
  target_link_libraries(${name} PRIVATE window ${arg_LIBRARIES} Qt6::Test zifferlo_build_flags)
  if(ZIFFERLO_UNDER_WINE)
    target_link_libraries(${name} PRIVATE wine_font_hinting)
  endif()
  # Qt's headers are most of what each test compiles: they are parsed once for all the tests of a
  # folder (Qt Test names the folder in a definition of its own, so a folder cannot share another's).
  get_directory_property(first ZIFFERLO_FIRST_WINDOW_TEST)
  if(first)
    target_precompile_headers(${name} REUSE_FROM ${first})
  else()
    set_directory_properties(PROPERTIES ZIFFERLO_FIRST_WINDOW_TEST ${name})
    # The classes the tests use rather than Qt's module headers, which name every class of a
    # module, even those a Qt built without some features lacks.
    target_precompile_headers(${name} PRIVATE <QTest> <QSignalSpy> <QApplication> <QWidget>
      <QPushButton> <QGroupBox> <QLineEdit> <QMenu> <QMessageBox> <QToolTip> <QClipboard>
      <QMimeData> <QAccessible> <QContextMenuEvent> <QScreen> <QTimer> <QProxyStyle>
      <QTextDocument> <QLocale> <QTranslator>)
  endif()
  if(arg_X_SESSION AND ZIFFERLO_UNDER_WINE)
    return()
  elseif(arg_X_SESSION)
    add_test(NAME ${name} COMMAND ${ZIFFERLO_ISOLATED} ${PROJECT_SOURCE_DIR}/tests/support/x_session.sh
      $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS "x11;timed")
    return()
  endif()
  if(ZIFFERLO_UNDER_WINE)
    add_test(NAME ${name} COMMAND ${name})
  else()
    add_test(NAME ${name} COMMAND ${ZIFFERLO_ISOLATED} $<TARGET_FILE:${name}>)
  endif()
  set(environment ${arg_ENVIRONMENT})
  if(NOT environment MATCHES "QT_QPA_PLATFORM=")
    list(PREPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ZIFFERLO_UNDER_WINE)
    # Wine hands a Windows program Qt's variables only as WINEQT_...; there Qt's offscreen
    # platform reads its fonts from QT_QPA_FONTDIR, and Qt Test, without a console, writes to
    # stderr only when told to.
    list(TRANSFORM environment REPLACE "^QT_" "WINEQT_")
    list(APPEND environment "WINEQT_QPA_FONTDIR=Z:${ZIFFERLO_TEST_FONT_DIR}"
      WINEQT_FORCE_STDERR_LOGGING=1)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS offscreen)
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
