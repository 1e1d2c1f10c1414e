# The browser build's own part: the page, and GoogleTest from Debian's
# sources, compiled for the browser like the code under test.
add_executable(teisekibun ${PROJECT_SOURCE_DIR}/vcl/platform/web/WebMain.cpp)
target_link_libraries(teisekibun PRIVATE app vcl_platform)
add_web_page(teisekibun)

if(TEISEKIBUN_TESTS)
  add_subdirectory(bench/web)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
