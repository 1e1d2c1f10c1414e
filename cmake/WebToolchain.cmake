# The browser build with Debian's emscripten, whose system libraries come
# prebuilt: nothing is downloaded. Used as
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(TEISEKIBUN_PLATFORM web CACHE STRING "The platform under the component layer" FORCE)
# Debug information in a release build would more than double the page.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
# The benchmarks hold the page against the native build from outside.
set(TEISEKIBUN_BENCH OFF CACHE BOOL "")

# The run-time errors are C++ exceptions, which emscripten leaves uncaught
# unless every object is compiled and linked for them. The heap grows with
# the window's bitmap. The bitmaps' pixels are in the byte order of a
# canvas's image data, so that the page shows them without converting a
# frame. Bulk memory makes clearing and copying the bitmap the engine's own
# fill and copy, twice as fast as a loop; every browser has it since 2021
# (Safari 15, Chrome 75, Firefox 79).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -mbulk-memory -DTEISEKIBUN_RGBA_PIXELS=1")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -mbulk-memory -sALLOW_MEMORY_GROWTH=1")

# The link runs emscripten's JavaScript tools under node, which does not
# search Debian's module folder for their acorn by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The suites run under node; node 20's own fetch would make emscripten's
# loader fetch the wasm file instead of reading it.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)
