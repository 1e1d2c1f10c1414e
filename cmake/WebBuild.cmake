# The browser build: the platform-free code with the browser platform, the
# page, and the platform-free suites under node. No Qt, no command-line
# modes, no packaging.
# The bitmaps' pixels in the byte order of a canvas's image data, so that
# the page shows them without converting a frame.
add_compile_definitions(TEISEKIBUN_RGBA_PIXELS=1)

add_library(vcl_core STATIC ${PROJECT_SOURCE_DIR}/vcl/core/CheckedMath.cpp ${PROJECT_SOURCE_DIR}/vcl/core/Color.cpp)

add_subdirectory(vcl/platform/web)

if(TEISEKIBUN_TESTS)
  # Debian's GoogleTest sources, compiled for the browser build like the
  # code under test.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  enable_testing()
  add_subdirectory(tests/web)
endif()
