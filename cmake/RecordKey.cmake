# The three characters that scramble every line of the roster file. Rosters written
# with one key cannot be read with another, so once players exist the value must
# stay as it is; it lives here so that it is a build setting, not a literal in code.
include_guard(GLOBAL)

set(ZANDREL_RECORD_KEY "k7W" CACHE STRING
    "Three-character key of the roster file cipher; never change it once rosters exist")

string(LENGTH "${ZANDREL_RECORD_KEY}" _zandrel_key_length)
if(NOT _zandrel_key_length EQUAL 3)
  message(FATAL_ERROR "ZANDREL_RECORD_KEY must be exactly three characters, not '${ZANDREL_RECORD_KEY}'")
endif()
if(ZANDREL_RECORD_KEY MATCHES " $")
  message(FATAL_ERROR "ZANDREL_RECORD_KEY must not end with a blank")
endif()

# The key goes into the header as character codes, so any character survives
# the trip into C++ without escaping.
string(HEX "${ZANDREL_RECORD_KEY}" _zandrel_key_hex)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1', " _zandrel_key_codes "${_zandrel_key_hex}")
string(REGEX REPLACE ", $" "" _zandrel_key_codes "${_zandrel_key_codes}")

set(ZANDREL_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${ZANDREL_GENERATED_DIR}/record_key_setting.h"
     CONTENT "#pragma once\n// Generated from the ZANDREL_RECORD_KEY build setting.\n#define ZANDREL_RECORD_KEY_CODES @_zandrel_key_codes@\n"
     @ONLY)

function(_zandrel_give_core_the_record_key)
  target_include_directories(zandrel_core PUBLIC "${CMAKE_BINARY_DIR}/generated")
endfunction()

# Included from the top level before src/ is read, or from src/ after the core exists.
if(TARGET zandrel_core)
  _zandrel_give_core_the_record_key()
else()
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _zandrel_give_core_the_record_key)
endif()
