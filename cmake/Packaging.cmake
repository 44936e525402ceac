# Installing the game the way Linux desktops expect, and the two Debian packages made from it.
#   bin/palmora                          the game (games/palmora in the Debian package)
#   share/palmora/                       Data.pak and Logo/ (the palmora-data package)
#   share/applications/, share/metainfo/ desktop entry and AppStream data
#   share/icons/hicolor/                 the emblem, PNG at the usual sizes and SVG
#   share/man/man6/palmora.6.gz          the manual page
#   share/doc/palmora{,-data}/           copyright and changelog (the Debian packages only)
#   share/lintian/overrides/             what lintian may say about them, with reasons (likewise)
# The game finds its data in ../share/palmora relative to its own folder, so a whole install
# tree can be moved, and /usr/games finds /usr/share/palmora as /usr/bin would.
include(GNUInstallDirs)

set(PALMORA_APP_ID net.palmora.Palmora)
set(PALMORA_RELEASE_DATE 2026-12-14)
set(PALMORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/palmora)
# Who answers for the packages. The default is a placeholder: the game has no address of its
# own yet, and a distribution sets its maintainer here.
set(PALMORA_MAINTAINER "Palmora Games <games@palmora.net>" CACHE STRING
    "Maintainer of the Debian packages, as 'Name <address>'")
# The Debian revision of the packages: raised when only the packaging changes.
set(PALMORA_DEBIAN_VERSION ${PROJECT_VERSION}-1)

set_property(SOURCE src/app/CommandLine.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             PALMORA_VERSION="${PROJECT_VERSION}")

# Desktop entry, metainfo and manual page, with the version and date filled in.
set(PKG_OUT ${CMAKE_BINARY_DIR}/packaging)
set(PALMORA_DESKTOP ${PKG_OUT}/${PALMORA_APP_ID}.desktop)
configure_file(packaging/${PALMORA_APP_ID}.metainfo.xml.in
               ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.en.xml @ONLY)
# Both in every language of packaging/lang/.
file(GLOB PACKAGING_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/lang/*.txt)
add_custom_command(
  OUTPUT ${PALMORA_DESKTOP} ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.xml
  COMMAND mkpak --desktop ${CMAKE_SOURCE_DIR}/packaging/${PALMORA_APP_ID}.desktop
          ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.en.xml ${CMAKE_SOURCE_DIR}/packaging/lang
          ${PALMORA_DESKTOP} ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.xml
  DEPENDS mkpak ${CMAKE_SOURCE_DIR}/packaging/${PALMORA_APP_ID}.desktop
          ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.en.xml ${PACKAGING_TRANSLATIONS}
  COMMENT "Writing the desktop entry and metainfo in every language"
  VERBATIM)
configure_file(packaging/palmora.6.in ${PKG_OUT}/palmora.6 @ONLY)
configure_file(packaging/changelog.Debian.in ${PKG_OUT}/changelog.Debian @ONLY)
file(STRINGS packaging/changelog.Debian.in LATEST_CHANGE LIMIT_COUNT 1)
if(NOT LATEST_CHANGE MATCHES "^palmora \\(${PALMORA_DEBIAN_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian.in needs an entry for ${PALMORA_DEBIAN_VERSION} "
                      "at the top (it starts: ${LATEST_CHANGE})")
endif()

# Compressed without names or times, so the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
foreach(doc palmora.6 changelog.Debian)
  add_custom_command(
    OUTPUT ${PKG_OUT}/${doc}.gz
    COMMAND ${GZIP} -9nf -k ${PKG_OUT}/${doc}
    DEPENDS ${PKG_OUT}/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
endforeach()

# The icons, drawn by the content builder.
set(ICON_OUT ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${ICON_OUT}/hicolor/scalable/apps/${PALMORA_APP_ID}.svg
  COMMAND mkpak --icons ${ICON_OUT} ${PALMORA_APP_ID}
  DEPENDS mkpak
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_files ALL
  DEPENDS ${ICON_OUT}/hicolor/scalable/apps/${PALMORA_APP_ID}.svg ${PKG_OUT}/palmora.6.gz
          ${PALMORA_DESKTOP} ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.xml
          ${PKG_OUT}/changelog.Debian.gz)

# Screenshots of the game itself, taken headless by a scripted first session, for a software
# centre listing: `cmake --build build --target screenshots`. The metainfo can show them once
# they are served from a home page of the game's own.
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

# Two components, one Debian package each: "program" (palmora) and "data" (palmora-data, the
# same for every architecture). Debian's games policy puts the game in /usr/games, so the
# package takes the program from a component of its own; other prefixes get bin/, where PATH
# looks. Components marked EXCLUDE_FROM_ALL are left out of a plain `cmake --install`.
install(TARGETS palmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plain)
install(TARGETS palmora RUNTIME DESTINATION games COMPONENT program EXCLUDE_FROM_ALL)
install(FILES ${PALMORA_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${PKG_OUT}/${PALMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(DIRECTORY ${ICON_OUT}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT program)
install(FILES ${PKG_OUT}/palmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
install(FILES ${GAME_DIR}/Data.pak DESTINATION ${PALMORA_DATA_DIR} COMPONENT data)
install(DIRECTORY ${GAME_DIR}/Logo DESTINATION ${PALMORA_DATA_DIR} COMPONENT data)

# Each package: its name, its description (first line the synopsis), its own copyright and
# changelog in its doc folder, and the lintian overrides that explain what lintian still says.
function(debian_package component name)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${name} PARENT_SCOPE)
  file(READ ${CMAKE_SOURCE_DIR}/packaging/${name}.description description)
  set(CPACK_DEBIAN_${upper}_DESCRIPTION ${description} PARENT_SCOPE)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${PKG_OUT}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${name} COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides RENAME ${name}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component}
          EXCLUDE_FROM_ALL)
endfunction()
debian_package(program palmora)
debian_package(data palmora-data)

# make package: palmora and palmora-data under /usr; the game's library dependencies are read
# from the binary by dpkg-shlibdeps, and it needs the data of exactly its own version.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME palmora)
set(CPACK_PACKAGE_VENDOR "Palmora Games")
set(CPACK_PACKAGE_CONTACT ${PALMORA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_COMPONENT_PROGRAM_DEPENDS data)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# SDL loads these only when it runs: window borders drawn by the game on Wayland desktops that
# want them (libdecor), and OpenGL on the CPU to present with on Wayland without a GPU.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo, libegl-mesa0")
# The game's debug information goes to palmora.debug beside the packages (see the script).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/SplitDebugInfo.cmake)
set(CPACK_PALMORA_GAME program/usr/games/palmora)
set(CPACK_PALMORA_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PALMORA_STRIP ${CMAKE_STRIP})
include(CPack)

# The install test installs from this build tree; the package test packs it.
if(TARGET test_packaging)
  target_compile_definitions(test_packaging PRIVATE PALMORA_BUILD_DIR="${CMAKE_BINARY_DIR}")
  # Packages are made from the hardened release build only.
  if(PALMORA_GAME_DEBUG_INFO)
    target_compile_definitions(test_packaging PRIVATE PALMORA_PACKAGED_BUILD)
  endif()
endif()
