# The build for Windows (TEISEKIBUN_PLATFORM=win32), cross-built with the
# toolchain file cmake/mingw-w64-x86_64.cmake: no Qt; the platform-free
# suites and the platform's own run under Wine through CTest.
if(NOT CMAKE_CROSSCOMPILING OR NOT WIN32)
  message(FATAL_ERROR "TEISEKIBUN_PLATFORM=win32 builds with -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake")
endif()

# The benchmarks time the Linux build.
set(TEISEKIBUN_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)

# GoogleTest from Debian's sources (libgtest-dev), built with the cross
# compiler.
if(TEISEKIBUN_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The program's resources, compiled by windres (packaging/windows).
enable_language(RC)
