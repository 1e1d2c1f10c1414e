cmake_minimum_required(VERSION 3.25)
# Fails if a file includes what its place forbids: every include between
# the program's folders points down, from the entries to the layer; the
# core of the layer includes neither half, the drawing half never the
# controls half nor the platforms; and only a platform's own folder
# includes that platform's headers (Qt, Windows, emscripten) or the
# platform's files. The command-line modes are Qt's.
set(platform_headers "#include <(Q[A-Za-z]*|windows\\.h|emscripten[^>]*)>")
set(platform_folders "#include \"vcl/platform/(qt|null|win32|web)/")
set(offences "")

# The folders from the top down: the entries, the command line, the printed
# documents, the files and tables they write, the window, the plot, the
# layer. A folder includes only itself and those below it.
set(layers start cli print output app plot vcl)
list(JOIN layers "|" layer_names)
foreach(layer ${layers})
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE layer_files ${SOURCE_DIR}/${layer}/*)
  foreach(file ${layer_files})
    file(STRINGS ${file} includes REGEX "#include \"(${layer_names})/")
    foreach(line ${includes})
      string(REGEX REPLACE ".*#include \"([a-z]+)/.*" "\\1" included "${line}")
      list(FIND layers ${included} included_rank)
      if(included_rank LESS rank)
        list(APPEND offences "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

file(GLOB_RECURSE core_files ${SOURCE_DIR}/vcl/core/*)
file(GLOB_RECURSE graphics_files ${SOURCE_DIR}/vcl/graphics/*)
foreach(file ${core_files} ${graphics_files})
  file(STRINGS ${file} includes REGEX "#include \"vcl/(graphics|controls|platform)/")
  foreach(line ${includes})
    if(line MATCHES "vcl/(controls|platform)/" OR (file IN_LIST core_files AND line MATCHES "vcl/graphics/"))
      list(APPEND offences "${file}: ${line}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE layer_files ${SOURCE_DIR}/vcl/core/* ${SOURCE_DIR}/vcl/graphics/* ${SOURCE_DIR}/vcl/controls/*
  ${SOURCE_DIR}/plot/* ${SOURCE_DIR}/app/*)
file(GLOB interface_files ${SOURCE_DIR}/vcl/platform/*.h)
list(APPEND layer_files ${interface_files})
foreach(file ${layer_files})
  file(STRINGS ${file} includes REGEX "(${platform_headers}|${platform_folders})")
  foreach(line ${includes})
    list(APPEND offences "${file}: ${line}")
  endforeach()
endforeach()

foreach(platform qt null win32 web)
  file(GLOB_RECURSE platform_files ${SOURCE_DIR}/vcl/platform/${platform}/*)
  foreach(file ${platform_files})
    file(STRINGS ${file} includes REGEX "${platform_folders}")
    foreach(line ${includes})
      if(NOT line MATCHES "vcl/platform/${platform}/")
        list(APPEND offences "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" report)
  message(FATAL_ERROR "includes across the layer the wrong way:\n${report}")
endif()
