# Boost.PropertyTree is header-only. The cross compiler must not see /usr/include,
# so it gets a directory of its own holding only the boost headers.
set(OP_BOOST_INCLUDE "${CMAKE_BINARY_DIR}/boost-include")
if(NOT EXISTS "${OP_BOOST_INCLUDE}/boost")
  if(NOT EXISTS /usr/include/boost/property_tree/xml_parser.hpp)
    message(FATAL_ERROR "Boost headers missing: run scripts/install-deps.sh as root")
  endif()
  file(MAKE_DIRECTORY "${OP_BOOST_INCLUDE}")
  file(CREATE_LINK /usr/include/boost "${OP_BOOST_INCLUDE}/boost" SYMBOLIC)
endif()
add_library(boost_headers INTERFACE)
target_include_directories(boost_headers SYSTEM INTERFACE "${OP_BOOST_INCLUDE}")

# GoogleTest: Debian's build natively, built from the packaged sources for Windows.
if(CMAKE_CROSSCOMPILING)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  add_library(op_gtest_main INTERFACE)
  target_link_libraries(op_gtest_main INTERFACE gtest_main)
else()
  find_package(GTest REQUIRED)
  add_library(op_gtest_main INTERFACE)
  target_link_libraries(op_gtest_main INTERFACE GTest::gtest_main)
endif()

# FreeType: Debian's natively; for Windows the one scripts/freetype-win32.sh
# builds from Debian's source package of the same version.
if(CMAKE_CROSSCOMPILING)
  set(OP_WIN32_FREETYPE "${PROJECT_SOURCE_DIR}/build/deps/freetype-win32" CACHE PATH
      "FreeType built for Windows by scripts/freetype-win32.sh")
  if(NOT EXISTS "${OP_WIN32_FREETYPE}/VERSION")
    message(FATAL_ERROR "No FreeType for Windows in ${OP_WIN32_FREETYPE}: run scripts/freetype-win32.sh")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH "${OP_WIN32_FREETYPE}")
endif()
find_package(Freetype REQUIRED)
