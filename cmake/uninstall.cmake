# Removes what cmake --install put in place, file by file as its manifest lists them, so that
# nothing that was there before is touched. The folders stay: others' files may share them.
# usage: cmake -DMANIFEST=BUILD/install_manifest.txt -P uninstall.cmake
if(NOT MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: no install manifest at \"${MANIFEST}\" (make install writes it)")
endif()
file(STRINGS "${MANIFEST}" installed)
set(removed 0)
foreach(file IN LISTS installed)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "Could not remove ${file}")
    endif()
    message(STATUS "Removed ${file}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
message(STATUS "Removed ${removed} files")
