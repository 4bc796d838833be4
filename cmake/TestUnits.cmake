# Test files are compiled four to a unit: each parses the same GoogleTest and Qt templates,
# and a unit does that once for all four. Names private to a test file must therefore differ
# from those of the files beside it.
#
# CMake's own unity files name each file by its absolute path, which differs from clone to
# clone and so missed the compiler cache in every fresh clone. These units name their files
# from the project's root, which the compiler cache rewrites to the same relative path
# wherever the clone lies.
include_guard(GLOBAL)

set(ZANDREL_FILES_PER_UNIT 4)

function(zandrel_write_unit target index includes out_units)
  set(unit ${CMAKE_CURRENT_BINARY_DIR}/units/${target}_${index}.cpp)
  # Written only when its text changes, so that a new configure recompiles nothing.
  file(CONFIGURE OUTPUT ${unit} CONTENT "${includes}" @ONLY)
  set(${out_units} ${${out_units}} ${unit} PARENT_SCOPE)
endfunction()

# Compiles the .cpp files of `target` in units of four.
function(zandrel_compile_in_units target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      list(APPEND files ${source})
    endif()
  endforeach()
  list(LENGTH files count)
  if(count LESS 2)
    return()
  endif()

  set(units "")
  set(includes "")
  set(in_unit 0)
  set(index 0)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH from_root ${PROJECT_SOURCE_DIR} ${file})
    string(APPEND includes "#include \"${from_root}\"\n")
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR in_unit "${in_unit} + 1")
    if(in_unit EQUAL ZANDREL_FILES_PER_UNIT)
      zandrel_write_unit(${target} ${index} "${includes}" units)
      math(EXPR index "${index} + 1")
      set(includes "")
      set(in_unit 0)
    endif()
  endforeach()
  if(in_unit GREATER 0)
    zandrel_write_unit(${target} ${index} "${includes}" units)
  endif()
  target_sources(${target} PRIVATE ${units})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# Every program and library made in the calling folder.
function(zandrel_compile_folder_in_units)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
      zandrel_compile_in_units(${target})
    endif()
  endforeach()
endfunction()
