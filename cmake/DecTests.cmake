# Test programs and their CTest entries.
#
# dec_test(TARGET) makes TARGET a test program: it links the shared test support (the
# main() that starts the application, tests/support/TestMain.cpp), the test doubles and guards
# of each layer of the program it links (tests/support/capas), and registers its cases with
# CTest. By default the cases run in a few processes per program ("shards": TARGET/1 ...
# TARGET/n, GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), which CTest runs in
# parallel; a failing shard's output names every failing case. With DEC_TEST_PER_CASE each case
# is a CTest entry of its own again (one process per case, as `ctest -R Suite.Case` needs).
# Every program is also listed in tests/test-programs.txt of the build, for scripts/shuffle.sh.
option(DEC_TEST_PER_CASE "One CTest entry (and process) per test case instead of a few per program" OFF)
set(DEC_TEST_SHARDS 3 CACHE STRING "Processes (shards) per test program")

set(_dec_test_env "QT_QPA_PLATFORM=offscreen;DEC_SOURCE_DIR=${PROJECT_SOURCE_DIR};DEC_BINARY_DIR=${PROJECT_BINARY_DIR}")

# The test sources are compiled without optimization: their own code is thin, the program's
# libraries they drive keep the build's, and it halves the time to compile them.
set(DEC_TEST_COMPILE_OPTIONS -O0)

# Compiles TARGET's sources as test sources (flags and precompiled headers).
function(dec_test_sources target)
  target_compile_options(${target} PRIVATE ${DEC_TEST_COMPILE_OPTIONS})
  dec_pch(${target} tests)
endfunction()

function(dec_test target)
  target_link_libraries(${target} PRIVATE dec_test_support)
  dec_test_sources(${target})
  # Each layer's doubles and guards, for the layers the program links.
  foreach(_layer basic win ui shared_core shared office)
    dec_links(${target} dec_${_layer} _has)
    if(_has)
      target_link_libraries(${target} PRIVATE dec_test_layer_${_layer})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY DEC_TEST_PROGRAMS "$<TARGET_FILE:${target}>")

  if(DEC_TEST_PER_CASE)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${_dec_test_env}" TIMEOUT 120)
    return()
  endif()
  set(_n ${DEC_TEST_SHARDS})
  foreach(_i RANGE 1 ${_n})
    math(EXPR _index "${_i} - 1")
    add_test(NAME ${target}/${_i} COMMAND ${target})
    set_tests_properties(${target}/${_i} PROPERTIES
      ENVIRONMENT "${_dec_test_env};GTEST_TOTAL_SHARDS=${_n};GTEST_SHARD_INDEX=${_index}"
      LABELS ${target}
      TIMEOUT 1200)
  endforeach()
endfunction()

# Writes tests/test-programs.txt: every test program, one a line. Called once, at the end.
function(dec_test_list)
  get_property(_programs GLOBAL PROPERTY DEC_TEST_PROGRAMS)
  list(JOIN _programs "\n" _text)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test-programs.txt CONTENT "${_text}\n")
endfunction()
