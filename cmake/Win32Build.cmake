# The build for Windows (TEISEKIBUN_PLATFORM=win32, with the toolchain file
# cmake/mingw-w64-x86_64.cmake): no Qt; the platform-free suites run under
# Wine through CTest.
if(NOT CMAKE_CROSSCOMPILING OR NOT WIN32)
  message(FATAL_ERROR "TEISEKIBUN_PLATFORM=win32 builds with -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake")
endif()

include_directories(${PROJECT_SOURCE_DIR})
add_library(vcl_core STATIC vcl/core/CheckedMath.cpp vcl/core/Color.cpp)
add_subdirectory(vcl/platform/win32)

if(TEISEKIBUN_TESTS)
  # GoogleTest from Debian's sources, built with the cross compiler.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
