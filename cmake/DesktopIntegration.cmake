# What makes the game an installed desktop program: the program in bin/, its
# own files in share/zandrel/ (where it looks once installed), the launcher, the
# icon in the desktop's icon theme and the software-centre description.
#
# bin/ and share/ are fixed: the program finds its folder as ../share/zandrel
# from its own binary.
include_guard(GLOBAL)

set(ZANDREL_APP_ID "org.zandrel.Zandrel" CACHE STRING
    "Reverse-domain name of the program: launcher, icon and software-centre entry")
set(ZANDREL_HOMEPAGE_URL "${ZANDREL_UPDATE_INFO_FOLDER}" CACHE STRING
    "The program's web page on the maker's site, ending with '/'; its screenshots lie under screenshots/")
set(ZANDREL_DEVELOPER_NAME "The Zandrel developers" CACHE STRING
    "Who makes the program, as software centres show it")
set(ZANDREL_LICENSE "LicenseRef-proprietary" CACHE STRING
    "SPDX licence expression of the program")

# They go into XML and desktop-entry files as they stand.
if(NOT ZANDREL_HOMEPAGE_URL MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?/([A-Za-z0-9._~/%+-]*/)?$")
  message(FATAL_ERROR "ZANDREL_HOMEPAGE_URL must be a plain http or https address ending with /, not '${ZANDREL_HOMEPAGE_URL}'")
endif()
if(NOT ZANDREL_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_-]*(\\.[A-Za-z][A-Za-z0-9_-]*)+$")
  message(FATAL_ERROR "ZANDREL_APP_ID must be a reverse domain name, not '${ZANDREL_APP_ID}'")
endif()

set(ZANDREL_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_zandrel_desktop_dir "${CMAKE_BINARY_DIR}/desktop")
set(ZANDREL_ICON_THEME_DIR "${_zandrel_desktop_dir}/hicolor")

configure_file(${CMAKE_SOURCE_DIR}/desktop/zandrel.desktop.in
               ${_zandrel_desktop_dir}/${ZANDREL_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/zandrel.metainfo.xml.in
               ${_zandrel_desktop_dir}/${ZANDREL_APP_ID}.metainfo.xml @ONLY)

# Each size is drawn from the SVG by our own renderer, not scaled from another size.
set(ZANDREL_ICON_PNGS "")
foreach(size IN LISTS ZANDREL_ICON_SIZES)
  list(APPEND ZANDREL_ICON_PNGS "${ZANDREL_ICON_THEME_DIR}/${size}x${size}/apps/${ZANDREL_APP_ID}.png")
endforeach()
add_custom_command(
  OUTPUT ${ZANDREL_ICON_PNGS}
  COMMAND zandrel_icon_renderer ${CMAKE_SOURCE_DIR}/desktop/zandrel-icon.svg
          ${ZANDREL_ICON_THEME_DIR} ${ZANDREL_APP_ID} ${ZANDREL_ICON_SIZES}
  DEPENDS zandrel_icon_renderer ${CMAKE_SOURCE_DIR}/desktop/zandrel-icon.svg
  COMMENT "Drawing the program's icon in every size"
  VERBATIM)
add_custom_target(zandrel_icons ALL DEPENDS ${ZANDREL_ICON_PNGS})

# The windows wear the same pictures; they travel inside the program. Only the sizes
# a title bar or task switcher shows: every size given is decoded and handed to the
# window manager as the window appears, and the largest would hold up the first frame.
set(_zandrel_window_icon_pngs "")
foreach(size IN LISTS ZANDREL_ICON_SIZES)
  if(size LESS_EQUAL 128)
    list(APPEND _zandrel_window_icon_pngs "${ZANDREL_ICON_THEME_DIR}/${size}x${size}/apps/${ZANDREL_APP_ID}.png")
  endif()
endforeach()
# The first format of Qt's resources keeps no file times: the pictures drawn anew in a fresh
# clone then make the same code, which the compiler cache already holds.
qt_add_resources(zandrel zandrel_program_icon PREFIX /icons BASE ${ZANDREL_ICON_THEME_DIR}
                 FILES ${_zandrel_window_icon_pngs} OPTIONS --format-version 1)
target_compile_definitions(zandrel PRIVATE ZANDREL_APP_ID="${ZANDREL_APP_ID}")

install(TARGETS zandrel RUNTIME DESTINATION bin)
install(CODE "set(ZANDREL_BUILD_PROGRAM_FOLDER \"${CMAKE_RUNTIME_OUTPUT_DIRECTORY}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallProgramFolder.cmake)
install(FILES ${_zandrel_desktop_dir}/${ZANDREL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_zandrel_desktop_dir}/${ZANDREL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/zandrel-icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${ZANDREL_APP_ID}.svg)
install(DIRECTORY ${ZANDREL_ICON_THEME_DIR}/ DESTINATION share/icons/hicolor)
