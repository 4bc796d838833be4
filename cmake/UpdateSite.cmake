# Where the update check looks: the code the updater recognises this program by,
# the folder on the maker's site that holds the update notes ("update/v<major>.rtf"),
# and the release-history page (by default the one installed with the help). They are build settings so that a packager points
# them at the real site without touching the code.
include_guard(GLOBAL)

set(ZANDREL_UPDATE_CODE "480617352094" CACHE STRING
    "Twelve-digit code by which the updater knows that this program started it")
set(ZANDREL_UPDATE_INFO_FOLDER "https://zandrel.example.org/" CACHE STRING
    "Folder on the maker's site holding the update notes update/v<major>.rtf; ends with /")
set(ZANDREL_RELEASE_HISTORY_PAGE "" CACHE STRING
    "Release-history page on the maker's site, opened when no updater can start; empty for the page installed with the help")

if(NOT ZANDREL_UPDATE_CODE MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "ZANDREL_UPDATE_CODE must be exactly twelve digits, not '${ZANDREL_UPDATE_CODE}'")
endif()

# Only web addresses, and nothing that could break out of a C++ string literal or
# be read as more than one argument.
foreach(_zandrel_address ZANDREL_UPDATE_INFO_FOLDER ZANDREL_RELEASE_HISTORY_PAGE)
  if(NOT "${${_zandrel_address}}" STREQUAL "" AND NOT ${_zandrel_address} MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?/[A-Za-z0-9._~/%+-]*$")
    message(FATAL_ERROR "${_zandrel_address} must be a plain http or https address, not '${${_zandrel_address}}'")
  endif()
endforeach()
if(NOT ZANDREL_UPDATE_INFO_FOLDER MATCHES "/$")
  message(FATAL_ERROR "ZANDREL_UPDATE_INFO_FOLDER must end with /")
endif()
if(NOT ZANDREL_RELEASE_HISTORY_PAGE STREQUAL "" AND NOT ZANDREL_RELEASE_HISTORY_PAGE MATCHES "history\\.htm$")
  message(FATAL_ERROR "ZANDREL_RELEASE_HISTORY_PAGE must end with history.htm")
endif()

set(ZANDREL_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${ZANDREL_GENERATED_DIR}/update_site_setting.h"
     CONTENT "#pragma once
// Generated from the ZANDREL_UPDATE_* and ZANDREL_RELEASE_HISTORY_PAGE build settings.
#define ZANDREL_UPDATE_CODE \"@ZANDREL_UPDATE_CODE@\"
#define ZANDREL_UPDATE_INFO_FOLDER \"@ZANDREL_UPDATE_INFO_FOLDER@\"
#define ZANDREL_RELEASE_HISTORY_PAGE \"@ZANDREL_RELEASE_HISTORY_PAGE@\"
"
     @ONLY)

function(_zandrel_give_core_the_update_site)
  target_include_directories(zandrel_core PUBLIC "${ZANDREL_GENERATED_DIR}")
endfunction()

if(TARGET zandrel_core)
  _zandrel_give_core_the_update_site()
else()
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _zandrel_give_core_the_update_site)
endif()
