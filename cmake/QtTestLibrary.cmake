# Qt's test library without the two definitions it adds for QFINDTESTDATA, which name the
# clone's own source and build folders. No test looks for data that way, and with them
# every file that uses the library compiled differently in every clone, missing the
# compiler cache.
include_guard(GLOBAL)

add_library(zandrel_qt_testlib INTERFACE)
get_target_property(qt_test_includes Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(zandrel_qt_testlib SYSTEM INTERFACE ${qt_test_includes})
target_compile_definitions(zandrel_qt_testlib INTERFACE QT_TESTLIB_LIB)
target_link_libraries(zandrel_qt_testlib INTERFACE $<LINK_ONLY:Qt6::Test> Qt6::Core)
