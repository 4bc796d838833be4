# ZANDREL_FUZZ=ON makes the fuzz build: clang's libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer. Everything is compiled with coverage feedback;
# only the fuzz targets link libFuzzer itself (fuzz/CMakeLists.txt). Build it in
# a folder of its own (scripts/fuzz.sh uses build-fuzz), never in ./build.
include_guard(GLOBAL)

option(ZANDREL_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(ZANDREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZANDREL_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(
    -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
