# The headers nearly every file of a kind parses, compiled once: the standard
# library's for the core, Qt's widget headers for the windows, GoogleTest's for the tests. They make up most of a test file's
# compile time. The test programs of one kind are built with the same flags, so the
# first of them compiles the header and the others use its copy.
include_guard(GLOBAL)

set(ZANDREL_STD_HEADERS <algorithm> <functional> <memory> <optional> <string> <vector>)
set(ZANDREL_QT_HEADERS <QDialog> <QLabel> <QPainter> <QPixmap> <QString> <QTimer> <QWidget>)
set(ZANDREL_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

function(zandrel_precompile_core target)
  target_precompile_headers(${target} PRIVATE ${ZANDREL_STD_HEADERS} <array> <filesystem>)
endfunction()

function(zandrel_precompile_windows target)
  target_precompile_headers(${target} PRIVATE ${ZANDREL_STD_HEADERS} ${ZANDREL_QT_HEADERS})
endfunction()

# `kind` names the flags the test programs share; `ARGN` are the headers.
function(zandrel_share_precompiled_headers target kind)
  get_property(owner GLOBAL PROPERTY ZANDREL_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ZANDREL_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

function(zandrel_precompile_core_tests target)
  zandrel_share_precompiled_headers(${target} core_tests
    ${ZANDREL_STD_HEADERS} ${ZANDREL_TEST_HEADERS})
endfunction()

function(zandrel_precompile_window_tests target)
  zandrel_share_precompiled_headers(${target} window_tests
    ${ZANDREL_STD_HEADERS} ${ZANDREL_QT_HEADERS} ${ZANDREL_TEST_HEADERS})
endfunction()
