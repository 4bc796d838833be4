# The headers nearly every file of a kind parses, compiled once per target: Qt's
# widget headers for the windows, GoogleTest's for the tests. They make up most of
# a test file's compile time.
include_guard(GLOBAL)

set(ZANDREL_STD_HEADERS <algorithm> <functional> <memory> <optional> <string> <vector>)
set(ZANDREL_QT_HEADERS <QDialog> <QLabel> <QPainter> <QPixmap> <QString> <QTimer> <QWidget>)
set(ZANDREL_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

function(zandrel_precompile_windows target)
  target_precompile_headers(${target} PRIVATE ${ZANDREL_STD_HEADERS} ${ZANDREL_QT_HEADERS})
endfunction()

function(zandrel_precompile_core_tests target)
  target_precompile_headers(${target} PRIVATE ${ZANDREL_STD_HEADERS} ${ZANDREL_TEST_HEADERS})
endfunction()

function(zandrel_precompile_window_tests target)
  target_precompile_headers(${target} PRIVATE
    ${ZANDREL_STD_HEADERS} ${ZANDREL_QT_HEADERS} ${ZANDREL_TEST_HEADERS})
endfunction()
