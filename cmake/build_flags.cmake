include_guard()
# The project's own flags, on the interface target zifferlo_build_flags that each of its own
# targets links, so that code built here from elsewhere (GoogleTest from its sources) keeps its
# own: warnings everywhere, and with ZIFFERLO_HARDEN the hardening each toolchain offers: for GCC
# and clang that of Debian's own packages, the relocation flags only where the linker takes them
# (ELF linkers); for MSVC control-flow guard and the address space layout flags. With
# ZIFFERLO_ASSERTIONS the standard library's checks (libstdc++'s bounds of std::array, std::vector
# and std::string among them) and Qt's Q_ASSERT, which Qt's own build settings turn off outside
# Debug builds, so that a class's invariants are checked where the tests run.
# The compile flags go to the C and C++ compilers only, not to the resource compiler.
include(CheckLinkerFlag)
set(compilers "$<COMPILE_LANGUAGE:C,CXX>")
add_library(zifferlo_build_flags INTERFACE)

if(MSVC)
  target_compile_options(zifferlo_build_flags INTERFACE "$<${compilers}:/W4;/permissive-;/utf-8>")
else()
  target_compile_options(zifferlo_build_flags INTERFACE
    "$<${compilers}:-Wall;-Wextra;-Wpedantic>")
endif()

if(ZIFFERLO_HARDEN)
  include(CheckPIESupported)
  check_pie_supported()
  set_target_properties(zifferlo_build_flags PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
  if(MSVC)
    target_compile_options(zifferlo_build_flags INTERFACE "$<${compilers}:/guard:cf>")
    target_link_options(zifferlo_build_flags INTERFACE
      /guard:cf /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT)
  else()
    target_compile_options(zifferlo_build_flags INTERFACE
      "$<${compilers}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
    # Where the C library has no stack protector of its own (MinGW-w64), linking with the flag
    # brings in GCC's.
    target_link_options(zifferlo_build_flags INTERFACE -fstack-protector-strong)
    check_linker_flag(CXX "-Wl,-z,relro,-z,now" ZIFFERLO_LINKER_HAS_RELRO)
    if(ZIFFERLO_LINKER_HAS_RELRO)
      target_link_options(zifferlo_build_flags INTERFACE -Wl,-z,relro,-z,now)
    endif()
  endif()
endif()

if(ZIFFERLO_ASSERTIONS)
  target_compile_definitions(zifferlo_build_flags INTERFACE _GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
endif()
