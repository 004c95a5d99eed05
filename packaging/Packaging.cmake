# Installing the game the way Linux games are installed, and its Debian package.
#   cmake --install build --prefix P      P/bin/zelmorvane, P/share/zelmorvane/ (the data), the
#                                         desktop entry, icons, AppStream metadata and man page
#   cd build && cpack -G DEB              zelmorvane_<version>_<arch>.deb
include(GNUInstallDirs)
set(APP_ID com.zelmorvane.parking)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The build tree finds its data the way an installed game does: beside the executable.
if(NOT EXISTS "${CMAKE_BINARY_DIR}/data")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/data" "${CMAKE_BINARY_DIR}/data" SYMBOLIC)
endif()

# The icon, painted by our own tool at every usual size.
set(ICON_DIR "${CMAKE_BINARY_DIR}/icons")
add_custom_command(OUTPUT "${ICON_DIR}/256x256/apps/${APP_ID}.png"
  COMMAND makeicon "${ICON_DIR}" DEPENDS makeicon COMMENT "Painting the icons")
configure_file(packaging/${APP_ID}.metainfo.xml "${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml" @ONLY)
configure_file(packaging/zelmorvane.6 "${CMAKE_BINARY_DIR}/man/zelmorvane.6" @ONLY)
# Debian wants the manual page and the changelog compressed, reproducibly (no time stamp).
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/man/zelmorvane.6.gz"
  COMMAND gzip -9nkf "${CMAKE_BINARY_DIR}/man/zelmorvane.6"
  DEPENDS "${CMAKE_BINARY_DIR}/man/zelmorvane.6")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/changelog.gz"
  COMMAND gzip -9n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${CMAKE_BINARY_DIR}/changelog.gz"
  DEPENDS packaging/changelog)
add_custom_target(release_files ALL DEPENDS "${ICON_DIR}/256x256/apps/${APP_ID}.png"
  "${CMAKE_BINARY_DIR}/man/zelmorvane.6.gz" "${CMAKE_BINARY_DIR}/changelog.gz")

install(TARGETS zelmorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The fallback font of data/fonts/ is for systems where fontconfig finds no DejaVu (or any
# sans-serif) font; the Debian package depends on fonts-dejavu-core instead of carrying a
# second copy of it.
option(ZELMORVANE_SHIP_FONT "install the fallback font of data/fonts/" OFF)
if(ZELMORVANE_SHIP_FONT)
  install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmorvane)
else()
  install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmorvane PATTERN fonts EXCLUDE)
endif()
install(FILES packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY "${ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES "${CMAKE_BINARY_DIR}/man/zelmorvane.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Games live in bin/ here (the install layout every prefix shares), which lintian would have
# in games/; the override says so.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME zelmorvane)
install(FILES packaging/copyright "${CMAKE_BINARY_DIR}/changelog.gz"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelmorvane)

# The install test runs cmake --install into a temporary prefix, and cpack.
if(BUILD_TESTING)
  target_compile_definitions(tests PRIVATE ZELMORVANE_CMAKE_COMMAND="${CMAKE_COMMAND}"
    ZELMORVANE_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}" ZELMORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmorvane)
set(CPACK_PACKAGE_VENDOR "Zelmorvane Games")
set(CPACK_PACKAGE_CONTACT "Zelmorvane Games <games@zelmorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D car-parking game")
set(CPACK_PACKAGE_DESCRIPTION "Drive a car with an on-screen steering wheel, pedals and a D/R/P gear\n\
selector, collect stars and coins, and park in the marked bay before the\n\
countdown ends. Two modes of sixteen levels and a garage of twelve vehicles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game links (SDL2, SDL2_mixer, SDL2_ttf, fontconfig ...) come from
# dpkg-shlibdeps. SDL opens the OpenGL (GLX or EGL) library and its driver at run time, and
# the font is found through fontconfig: those are named here. notify-send shows the reminders
# and xdg-open opens addresses; without them the game still plays.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelmorvane.example/parking/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
