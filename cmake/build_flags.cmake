include_guard()
# Warnings everywhere, and with ZIFFERLO_HARDEN the hardening each toolchain offers: for GCC and
# clang that of Debian's own packages, the relocation flags only where the linker takes them (ELF
# linkers); for MSVC control-flow guard and the address space layout flags.
# The compile flags go to the C and C++ compilers only, not to the resource compiler.
include(CheckLinkerFlag)
set(compilers "$<COMPILE_LANGUAGE:C,CXX>")

if(MSVC)
  add_compile_options("$<${compilers}:/W4;/permissive-;/utf-8>")
else()
  add_compile_options("$<${compilers}:-Wall;-Wextra;-Wpedantic>")
endif()

if(ZIFFERLO_HARDEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  if(MSVC)
    add_compile_options("$<${compilers}:/guard:cf>")
    add_link_options(/guard:cf /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT)
  else()
    add_compile_options(
      "$<${compilers}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
    # Where the C library has no stack protector of its own (MinGW-w64), linking with the flag
    # brings in GCC's.
    add_link_options(-fstack-protector-strong)
    check_linker_flag(CXX "-Wl,-z,relro,-z,now" ZIFFERLO_LINKER_HAS_RELRO)
    if(ZIFFERLO_LINKER_HAS_RELRO)
      add_link_options(-Wl,-z,relro,-z,now)
    endif()
  endif()
endif()
