# Release builds are hardened the way Debian builds its packages (what dpkg-buildflags gives with
# hardening=+all): fortified C library calls, format checks, a stack protector, a
# position-independent executable and relocations made read-only once bound at start-up.
# Source paths are kept out of the binaries so they are the same wherever they are built.
# The checked build (sanitizers, fuzzing) leaves these out: it brings checks of its own, and
# fortified calls would take some of the sanitizers' place.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT (PALMORA_SANITIZE OR PALMORA_FUZZ))
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                      -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  # The shipped program carries debug information; the package strips it into a file apart.
  set(PALMORA_GAME_DEBUG_INFO -g)
endif()
