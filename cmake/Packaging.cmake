# Installing the game the way Linux desktops expect, and the Debian package made from it.
#   bin/palmora                          the game
#   share/palmora/                       Data.pak, Logo/, screenshots/
#   share/applications/, share/metainfo/ desktop entry and AppStream data
#   share/icons/hicolor/                 the emblem, PNG at the usual sizes and SVG
#   share/man/man6/palmora.6.gz          the manual page
# The game finds its data in ../share/palmora relative to its own folder, so a whole install
# tree can be moved.
include(GNUInstallDirs)

set(PALMORA_APP_ID net.palmora.Palmora)
set(PALMORA_HOMEPAGE "https://palmora.net/")
set(PALMORA_RELEASE_DATE 2026-12-14)
set(PALMORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/palmora)

set_property(SOURCE src/app/CommandLine.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             PALMORA_VERSION="${PROJECT_VERSION}")

# Desktop entry, metainfo and manual page, with the version and addresses filled in.
set(PKG_OUT ${CMAKE_BINARY_DIR}/packaging)
set(PALMORA_DESKTOP ${CMAKE_SOURCE_DIR}/packaging/${PALMORA_APP_ID}.desktop)
configure_file(packaging/${PALMORA_APP_ID}.metainfo.xml.in
               ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/palmora.6.in ${PKG_OUT}/palmora.6 @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${PKG_OUT}/palmora.6.gz
  COMMAND ${GZIP} -9nf -k ${PKG_OUT}/palmora.6
  DEPENDS ${PKG_OUT}/palmora.6
  COMMENT "Compressing the manual page"
  VERBATIM)

# The icons, drawn by the content builder.
set(ICON_OUT ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${ICON_OUT}/hicolor/scalable/apps/${PALMORA_APP_ID}.svg
  COMMAND mkpak --icons ${ICON_OUT} ${PALMORA_APP_ID}
  DEPENDS mkpak
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_files ALL
  DEPENDS ${ICON_OUT}/hicolor/scalable/apps/${PALMORA_APP_ID}.svg ${PKG_OUT}/palmora.6.gz)

# Screenshots of the game itself, taken headless by a scripted first session. They are made
# only when installing, so ordinary builds do not pay for the run.
add_executable(palmora-screenshots tools/screenshots/Screenshots.cpp)
target_include_directories(palmora-screenshots PRIVATE tests)
target_link_libraries(palmora-screenshots PRIVATE palmora_core)
set(SHOT_OUT ${CMAKE_BINARY_DIR}/screenshots)
set(SHOT_FILES ${SHOT_OUT}/menu.png ${SHOT_OUT}/select-level.png ${SHOT_OUT}/match3.png)
add_custom_command(
  OUTPUT ${SHOT_FILES}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHOT_OUT}/run
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SHOT_OUT}/run
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
          SDL_AUDIODRIVER=dummy APPDATA=${SHOT_OUT}/run XDG_RUNTIME_DIR=${SHOT_OUT}/run
          $<TARGET_FILE:palmora-screenshots> ${SHOT_OUT}
  DEPENDS palmora-screenshots content
  WORKING_DIRECTORY ${GAME_DIR}
  COMMENT "Taking screenshots of the game"
  VERBATIM)
add_custom_target(screenshots DEPENDS ${SHOT_FILES})

install(TARGETS palmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${GAME_DIR}/Data.pak DESTINATION ${PALMORA_DATA_DIR})
install(DIRECTORY ${GAME_DIR}/Logo DESTINATION ${PALMORA_DATA_DIR})
install(FILES ${PALMORA_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ICON_OUT}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PKG_OUT}/palmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\"
                              --target screenshots COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${SHOT_FILES} DESTINATION ${PALMORA_DATA_DIR}/screenshots)

# make package: a Debian package of the install under /usr, its library dependencies read
# from the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME palmora)
set(CPACK_PACKAGE_VENDOR "Palmora Games")
set(CPACK_PACKAGE_CONTACT "Palmora Games <games@palmora.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual puzzle adventure on a tropical island")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Levels of three board games (match3, collapse and picture puzzle) lead through an island "
    "adventure: win levels to earn coins, build the island up again and restore a book of "
    "relics. Fifty free-play levels of each game, player profiles, high scores and trophies.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PALMORA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)

# The install test installs from this build tree.
if(TARGET test_packaging)
  target_compile_definitions(test_packaging PRIVATE PALMORA_BUILD_DIR="${CMAKE_BINARY_DIR}")
endif()
