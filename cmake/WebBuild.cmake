# The browser build's own part: the site around the page (start/), and
# GoogleTest from Debian's sources, compiled for the browser like the code
# under test.

if(TEISEKIBUN_TESTS)
  add_subdirectory(bench/web)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# make site: the page as a site for any static web host, offline after one
# visit and ready for a home screen. The tests' build makes it always.
set(site_sources ${PROJECT_SOURCE_DIR}/vcl/platform/web/site)
set(site ${CMAKE_BINARY_DIR}/site)
add_custom_command(OUTPUT ${site}/index.html ${site}/service-worker.js ${site}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE:teisekibun> -DICON=${PROJECT_SOURCE_DIR}/data/icons/teisekibun.svg
    -DHERE=${site_sources} -DPOLICY=${PROJECT_SOURCE_DIR}/scripts/page-policy.py -DOUT=${site} -P ${site_sources}/WebSite.cmake
  DEPENDS teisekibun ${site_sources}/WebSite.cmake ${site_sources}/head.html ${site_sources}/service-worker.js
    ${PROJECT_SOURCE_DIR}/scripts/page-policy.py
    ${site_sources}/manifest.webmanifest ${PROJECT_SOURCE_DIR}/data/icons/teisekibun.svg
  COMMENT "Making the site in ${site}")
if(TEISEKIBUN_TESTS)
  add_custom_target(site ALL DEPENDS ${site}/index.html)
else()
  add_custom_target(site DEPENDS ${site}/index.html)
endif()
