include_guard()
# Reading a double with std::from_chars came late to some standard libraries (libc++ has it
# from version 20 on); where it is missing, fast_float reads with the same correct rounding.
# Sets up the target `target` to use whichever is there.
include(CheckCXXSourceCompiles)

check_cxx_source_compiles([=[
#include <charconv>
int main() {
  const char text[] = "2.5";
  double value = 0.0;
  return std::from_chars(text, text + 3, value).ec == std::errc() ? 0 : 1;
}]=] ZIFFERLO_HAS_DOUBLE_FROM_CHARS)

function(zifferlo_use_double_from_chars target)
  if(ZIFFERLO_HAS_DOUBLE_FROM_CHARS)
    target_compile_definitions(${target} PRIVATE ZIFFERLO_FAST_FLOAT=0)
  else()
    find_package(FastFloat REQUIRED)
    target_link_libraries(${target} PRIVATE FastFloat::fast_float)
    target_compile_definitions(${target} PRIVATE ZIFFERLO_FAST_FLOAT=1)
  endif()
endfunction()
