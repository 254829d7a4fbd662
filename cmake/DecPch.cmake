# Precompiled headers for the libraries, programs and test programs.
#
# dec_precompile(TARGET [TESTS]) marks a target; dec_precompile_all() (called once every target
# exists) gives each marked target cmake/pch/Common.h, plus cmake/pch/Testing.h for TESTS.
# GCC uses a precompiled header only when the compile definitions match those it was built
# with, so targets whose definitions would be identical share one: the first of a kind builds
# it and the rest reuse it. Definitions read from the target's own properties (Qt's test-data
# paths are its folders) put those folders into the kind.
# Off by default: measured on a cold build here, every compile that maps a 160-270 MB header
# cost more system time than the parsing it saved, and the unity builds already parse the
# shared headers once per batch. scripts/build.sh sets the ccache sloppiness they need.
option(DEC_PCH "Precompile the common standard, Qt and GoogleTest headers" OFF)
set(DEC_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

function(dec_precompile target)
  set_property(GLOBAL APPEND PROPERTY DEC_PCH_TARGETS ${target})
  if("TESTS" IN_LIST ARGN)
    set_property(TARGET ${target} PROPERTY DEC_PCH_TESTS ON)
  endif()
endfunction()

# The compile definitions and options a target gets from itself and, through the usage
# requirements, from everything it links (as written, generator expressions unevaluated).
function(_dec_usage_flags target out)
  get_target_property(_todo ${target} LINK_LIBRARIES)
  set(_flags "")
  foreach(_p COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(_v ${target} ${_p})
    if(_v)
      list(APPEND _flags ${_v})
    endif()
  endforeach()
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _t)
    if(_t MATCHES "^\\$<" OR NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    foreach(_p INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
      get_target_property(_v ${_t} ${_p})
      if(_v)
        list(APPEND _flags ${_v})
      endif()
    endforeach()
    get_target_property(_links ${_t} INTERFACE_LINK_LIBRARIES)
    if(_links)
      list(APPEND _todo ${_links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES _flags)
  list(SORT _flags)
  set(${out} "${_flags}" PARENT_SCOPE)
endfunction()

function(dec_precompile_all)
  if(NOT DEC_PCH)
    return()
  endif()
  get_property(_targets GLOBAL PROPERTY DEC_PCH_TARGETS)
  foreach(_t ${_targets})
    get_target_property(_tests ${_t} DEC_PCH_TESTS)
    set(_headers ${DEC_PCH_DIR}/Common.h)
    if(_tests)
      list(APPEND _headers ${DEC_PCH_DIR}/Testing.h)
    endif()
    _dec_usage_flags(${_t} _flags)
    set(_kind "${_headers};${_flags}")
    if(_kind MATCHES "TARGET_PROPERTY:")
      get_target_property(_src ${_t} SOURCE_DIR)
      get_target_property(_bin ${_t} BINARY_DIR)
      string(APPEND _kind ";${_src};${_bin}")
    endif()
    string(MD5 _kind "${_kind}")
    if(DEFINED _host_${_kind})
      target_precompile_headers(${_t} REUSE_FROM ${_host_${_kind}})
    else()
      set(_host_${_kind} ${_t})
      target_precompile_headers(${_t} PRIVATE ${_headers})
    endif()
  endforeach()
endfunction()
