# The test support, included by tests/CMakeLists.txt: every test target is defined in that one
# folder, so that all compile with the same flags and share one precompiled header.

# What every test source compiles with (the test programs, their support, their precompiled
# headers): the include folders, the Qt modules the program's windows use and Qt's test library,
# GoogleTest, the checkout's paths.
add_library(dec_test_usage INTERFACE)
target_include_directories(dec_test_usage INTERFACE
  ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(dec_test_usage INTERFACE Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Test
  GTest::gtest GTest::gmock SQLite::SQLite3)
target_compile_definitions(dec_test_usage INTERFACE
  DEC_SOURCE_DIR="${PROJECT_SOURCE_DIR}" DEC_BINARY_DIR="${PROJECT_BINARY_DIR}")
# __FILE__ (in every test's location) relative to the checkout: the unity batches include the
# test sources by absolute path, and a fresh clone elsewhere should still hit the compiler cache.
target_compile_options(dec_test_usage INTERFACE -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Shared by every test program: the main() that starts the application, the test doubles for
# windows, the user driver.
file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER _srcs EXCLUDE REGEX "/Workspace[^/]*\\.cpp$")
add_library(dec_test_support STATIC ${_srcs})
target_link_libraries(dec_test_support PUBLIC dec_test_usage)
dec_test_sources(dec_test_support)

# The workspace fixture: a real database made by the host stand-in and decsetup. Kept
# apart so that the platform tests do not link the whole setup program.
file(GLOB _ws_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Workspace*.cpp)
add_library(dec_test_workspace STATIC ${_ws_srcs})
target_link_libraries(dec_test_workspace PUBLIC dec_test_support dec_hostsim)
dec_test_sources(dec_test_workspace)

# Each layer's test doubles and guards (capas/): linked whole into the test programs that
# link the layer (cmake/DecTests.cmake), since they register themselves as they load.
foreach(_entry basic|Basic win|Win ui|Ui shared_core|SharedCore shared|Shared office|Office)
  string(REPLACE "|" ";" _entry ${_entry})
  list(GET _entry 0 _layer)
  list(GET _entry 1 _file)
  add_library(dec_test_layer_${_layer} OBJECT ${CMAKE_CURRENT_LIST_DIR}/capas/${_file}.cpp)
  target_link_libraries(dec_test_layer_${_layer} PUBLIC dec_test_support dec_${_layer})
  set_target_properties(dec_test_layer_${_layer} PROPERTIES AUTOMOC OFF)
  dec_test_sources(dec_test_layer_${_layer})
endforeach()
