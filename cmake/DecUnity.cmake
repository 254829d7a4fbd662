# Unity builds: a target's sources compile in batches, one compiler run per batch, so the
# headers, templates and inline functions they share are compiled once per batch.
#
# dec_unity(TARGET [SKIP source...]) batches TARGET's sources. The SKIP sources (paths relative
# to TARGET's folder) define a file-local name (anonymous namespace, static, macro, alias) that
# another source of TARGET defines too, or one that another source's using-directive makes
# ambiguous, so they compile on their own. A new source that clashes shows up as a
# redefinition or ambiguity error in its batch: add it to SKIP.
option(DEC_UNITY "Compile the sources of each library and test program in batches" ON)
set(DEC_UNITY_BATCH 8 CACHE STRING "Sources per batch in the unity builds")

function(dec_unity target)
  cmake_parse_arguments(PARSE_ARGV 1 _u "" "" "SKIP")
  if(NOT DEC_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${DEC_UNITY_BATCH})
  # In a batch every source is an included file, so GCC takes a class in a source's anonymous
  # namespace (a test fixture) used as a base for one declared in a header, and warns.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(_u_SKIP)
    get_target_property(_dir ${target} SOURCE_DIR)
    list(TRANSFORM _u_SKIP PREPEND ${_dir}/)
    set_source_files_properties(${_u_SKIP} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
