include_guard()
# Where the toolchain has a resource compiler (Windows), the object library zifferlo_resource holds
# the program's icon, version information and application manifest, for the program to link.
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)
include(CheckLanguage)
check_language(RC)
if(CMAKE_RC_COMPILER)
  enable_language(RC)
  set(ZIFFERLO_ICO ${PROJECT_SOURCE_DIR}/data/zifferlo.ico)
  set(ZIFFERLO_MANIFEST ${PROJECT_BINARY_DIR}/zifferlo.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/data/zifferlo.manifest.in ${ZIFFERLO_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/zifferlo.rc.in ${PROJECT_BINARY_DIR}/zifferlo.rc @ONLY)
  add_library(zifferlo_resource OBJECT ${PROJECT_BINARY_DIR}/zifferlo.rc)
  set_source_files_properties(${PROJECT_BINARY_DIR}/zifferlo.rc PROPERTIES
    OBJECT_DEPENDS "${ZIFFERLO_ICO};${ZIFFERLO_MANIFEST}")
endif()
