# ZANDREL_SANITIZE=ON builds the program, its tools and every test with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any finding stops the program at
# once (no recovery), so a test that trips one fails instead of printing a warning
# nobody reads. Qt and the other system libraries are not instrumented.
include_guard(GLOBAL)

option(ZANDREL_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZANDREL_SANITIZE)
  set(ZANDREL_SANITIZER_FLAGS
      -fsanitize=address,undefined
      -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${ZANDREL_SANITIZER_FLAGS})
  add_link_options(${ZANDREL_SANITIZER_FLAGS})
endif()
