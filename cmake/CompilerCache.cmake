# Rebuilds and fresh clones reuse earlier compilations through ccache where it is
# installed. Paths are taken relative to the source tree and the build folder is
# left out of the hash, so two clones of the project share one cache; the
# sloppiness lets it cache the files compiled with a precompiled header.
include_guard(GLOBAL)

find_program(ZANDREL_CCACHE ccache)
if(ZANDREL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ZANDREL_CCACHE})
  # With debugging information on, the preprocessor writes the folder it ran in at the top
  # of its output, which then differs from clone to clone: every precompiled header, and
  # every file compiled with one, missed the cache.
  add_compile_options(-fno-working-directory)
endif()
