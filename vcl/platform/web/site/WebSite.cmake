# cmake -DPAGE=teisekibun.html -DICON=icon.svg -DHERE=site -DPOLICY=page-policy.py -DOUT=folder -P WebSite.cmake
# The folder for a static web host: the page as index.html with its web
# app manifest and service worker, and the icon as the home screens want
# it. Each file is written to a temporary name and renamed when whole.
cmake_minimum_required(VERSION 3.25)
find_program(RSVG rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${OUT})

file(READ ${PAGE} page)
file(READ ${HERE}/head.html head)
string(FIND "${page}" "</head>" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no </head>")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
string(SUBSTRING "${page}" ${at} -1 after)
file(WRITE ${OUT}/index.html.tmp "${before}${head}${after}")
# The head brings a script of its own, the worker and the manifest.
execute_process(COMMAND /usr/bin/python3 ${POLICY} ${OUT}/index.html.tmp --site COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUT}/index.html.tmp ${OUT}/index.html)

file(SHA256 ${OUT}/index.html PAGE_HASH)
string(SUBSTRING ${PAGE_HASH} 0 16 PAGE_HASH)
configure_file(${HERE}/service-worker.js ${OUT}/service-worker.js.tmp @ONLY)
file(RENAME ${OUT}/service-worker.js.tmp ${OUT}/service-worker.js)
configure_file(${HERE}/manifest.webmanifest ${OUT}/manifest.webmanifest.tmp COPYONLY)
file(RENAME ${OUT}/manifest.webmanifest.tmp ${OUT}/manifest.webmanifest)
configure_file(${ICON} ${OUT}/icon.svg COPYONLY)

# iPads take the 180-pixel icon for the home screen; the manifest names
# 192 and 512, which Chromebooks want.
foreach(size 180 192 512)
  execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${OUT}/icon-${size}.png.tmp ${ICON} COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${OUT}/icon-${size}.png.tmp ${OUT}/icon-${size}.png)
endforeach()
