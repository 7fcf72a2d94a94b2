include_guard()
# With CMAKE_CXX_CLANG_TIDY (the tidy preset) clang-tidy runs beside the compiler on every C++
# source, and Ninja runs it again on exactly the sources whose objects it rebuilds. It is kept to
# the project's own code:
# - a target that does not link zifferlo_build_flags is not ours (the object libraries of Qt's
#   resources, GoogleTest built from its sources) and is not checked;
# - a source generated into the build tree and compiled in one of our targets (AUTOMOC's
#   mocs_compilation.cpp, which CMake before 3.27 cannot exempt on its own) finds the build
#   tree's .clang-tidy first, which enables only a check that never applies to it: clang-tidy
#   refuses to run with none;
# - the sources of our targets depend on .clang-tidy and on clang-tidy itself, so that a change
#   of either checks everything again, as a change of a header checks what includes it.
function(zifferlo_tidy_own_code)
  list(GET CMAKE_CXX_CLANG_TIDY 0 program)
  find_program(ZIFFERLO_CLANG_TIDY_PROGRAM ${program} REQUIRED)
  mark_as_advanced(ZIFFERLO_CLANG_TIDY_PROGRAM)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/.clang-tidy CONTENT [[
# Generated code, not the project's own: no check of ours applies.
Checks: '-*,llvm-twine-local'
]])
  zifferlo_tidy_directory(${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/.clang-tidy ${ZIFFERLO_CLANG_TIDY_PROGRAM})
endfunction()

# The targets of DIRECTORY and of the directories under it; ARGN: what our sources depend on too.
function(zifferlo_tidy_directory directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(tidy ${target} CXX_CLANG_TIDY)
    if(NOT tidy)
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(NOT "zifferlo_build_flags" IN_LIST libraries)
      set_property(TARGET ${target} PROPERTY CXX_CLANG_TIDY "")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT source MATCHES "\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
          ${ARGN})
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zifferlo_tidy_directory(${subdirectory} ${ARGN})
  endforeach()
endfunction()
