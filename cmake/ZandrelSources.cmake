# One rule sorts every source into the Qt-free core or the windows: a file in a
# folder named `qt`, or anywhere under src/ui or src/app, needs Qt; all else is core.
# New files therefore need no edit here.
function(zandrel_split_sources root core_var qt_var)
  # Headers are listed too, so that Qt's meta-object compiler sees every Q_OBJECT.
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
  set(core "")
  set(qt "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel "${root}" "${f}")
    if(rel MATCHES "(^|/)qt/" OR rel MATCHES "^(ui|app)/")
      list(APPEND qt "${f}")
    else()
      list(APPEND core "${f}")
    endif()
  endforeach()
  set(${core_var} "${core}" PARENT_SCOPE)
  set(${qt_var} "${qt}" PARENT_SCOPE)
endfunction()
