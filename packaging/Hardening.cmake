# Release builds (Release, RelWithDebInfo, MinSizeRel) get the hardening Debian builds its
# packages with, as dpkg-buildflags gives it with every hardening feature on: fortified libc
# calls, a strong stack protector, stack clash protection, format checks, read-only relocations
# bound at start. Optimisation and debug information stay the build type's, and the path map
# is left out, so every checkout compiles to the same objects (and shares one compiler cache).
# Where dpkg-buildflags is missing the same flags are set by hand.
option(ZELMORVANE_HARDENING "harden release builds with dpkg-buildflags' flags" ON)

set(hardened_types Release RelWithDebInfo MinSizeRel)
if(NOT ZELMORVANE_HARDENING OR ZELMORVANE_SANITIZE OR ZELMORVANE_FUZZ
   OR NOT CMAKE_BUILD_TYPE IN_LIST hardened_types)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
function(zelmorvane_buildflags name out fallback)
  if(DPKG_BUILDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${name}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  endif()
  if(NOT DPKG_BUILDFLAGS OR failed)
    set(flags "${fallback}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=|^-fdebug-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

zelmorvane_buildflags(CPPFLAGS hardening_cpp "-Wdate-time -D_FORTIFY_SOURCE=2")
zelmorvane_buildflags(CXXFLAGS hardening_cxx
                      "-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security")
zelmorvane_buildflags(LDFLAGS hardening_ld "-Wl,-z,relro -Wl,-z,now")
add_compile_options(${hardening_cpp} ${hardening_cxx})
add_link_options(${hardening_ld})
message(STATUS "Hardening: ${hardening_cpp} ${hardening_cxx} ${hardening_ld}")
