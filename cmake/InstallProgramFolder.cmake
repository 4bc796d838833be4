# Run by `cmake --install`: copies into <prefix>/share/zandrel everything the
# build put in the program folder (sounds, help pages, whatever comes next), so
# that a new kind of file needs no install rule of its own. The programs that
# share the folder in the build tree stay behind, and so do the files a run of
# the game from the build tree may leave there.
if(NOT ZANDREL_BUILD_PROGRAM_FOLDER)
  message(FATAL_ERROR "ZANDREL_BUILD_PROGRAM_FOLDER is not set")
endif()

file(GLOB_RECURSE _zandrel_program_files LIST_DIRECTORIES false
     RELATIVE "${ZANDREL_BUILD_PROGRAM_FOLDER}" "${ZANDREL_BUILD_PROGRAM_FOLDER}/*")
list(SORT _zandrel_program_files)
foreach(_rel IN LISTS _zandrel_program_files)
  set(_path "${ZANDREL_BUILD_PROGRAM_FOLDER}/${_rel}")
  get_filename_component(_name "${_rel}" NAME)
  # Players' files, the files of a rewrite or a write test, hidden files.
  if(_name MATCHES "\\.([dD][aA][tT]|[tT][mM][pP])$" OR _name MATCHES "^\\.")
    continue()
  endif()
  file(READ "${_path}" _magic LIMIT 4 HEX)
  if(_magic STREQUAL "7f454c46")
    continue()
  endif()
  get_filename_component(_dir "${_rel}" DIRECTORY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/zandrel/${_dir}" TYPE FILE
       FILES "${_path}")
endforeach()
