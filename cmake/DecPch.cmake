# Precompiled headers: the Qt, standard-library and GoogleTest headers that nearly every source
# includes, and the project's most included headers, compiled once for each group of targets and
# reused by every target of the group. GCC uses a precompiled header only with the very macros it
# was made with, so a group is the targets that link the same Qt modules (each module defines its
# own QT_..._LIB) and, for the tests, that are defined in the same folder (tests/CMakeLists.txt):
#   core, core_network  the libraries that link Qt Core only (basic, jet, office), and Core and
#                       Network (win, setup, shared/core, ...);
#   windows             the libraries that link Qt Widgets (ui and everything above it);
#   tests               the test programs and their support.
# dec_pch(TARGET [tests]) makes TARGET use its group's headers when DEC_PCH is ON and the compiler
# is GCC. It is OFF by default: measured on a cold build, the headers (136 to 225 MB each, read by
# every compile unit) cost more processor time than the unity batches leave them to save.
option(DEC_PCH "Compile with precompiled headers (GCC)" OFF)

set(_dec_pch_core
  <algorithm> <functional> <map> <memory> <optional> <string> <utility> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
  <QRegularExpression> <QSet> <QString> <QStringList> <QVariant>
  ${PROJECT_SOURCE_DIR}/src/platform/basic/Variant.h
  ${PROJECT_SOURCE_DIR}/src/platform/basic/Conversions.h
  ${PROJECT_SOURCE_DIR}/src/platform/basic/Strings.h
  ${PROJECT_SOURCE_DIR}/src/platform/basic/RuntimeError.h)
set(_dec_pch_windows ${_dec_pch_core}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFont> <QFontMetrics> <QFormLayout>
  <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPalette> <QPushButton> <QScreen>
  <QScrollBar> <QStyle> <QTimer> <QVBoxLayout> <QWidget>
  ${PROJECT_SOURCE_DIR}/src/platform/basic/Format.h
  ${PROJECT_SOURCE_DIR}/src/platform/jet/Database.h
  ${PROJECT_SOURCE_DIR}/src/platform/jet/Recordset.h
  ${PROJECT_SOURCE_DIR}/src/platform/win/MsgBox.h
  ${PROJECT_SOURCE_DIR}/src/platform/ui/Form.h
  ${PROJECT_SOURCE_DIR}/src/platform/ui/TextBox.h
  ${PROJECT_SOURCE_DIR}/src/platform/ui/CommandButton.h
  ${PROJECT_SOURCE_DIR}/src/platform/ui/Label.h
  ${PROJECT_SOURCE_DIR}/src/platform/ui/ComboBox.h
  ${PROJECT_SOURCE_DIR}/src/platform/ui/Frame.h
  ${PROJECT_SOURCE_DIR}/src/shared/core/Globals.h)
set(_dec_pch_tests ${_dec_pch_windows}
  <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir>
  ${PROJECT_SOURCE_DIR}/tests/support/ScriptedMessages.h
  ${PROJECT_SOURCE_DIR}/tests/support/ScriptedModal.h)

# The target that compiles a group's headers: an empty object library with the group's flags.
function(_dec_pch_owner group)
  set(_owner dec_pch_${group})
  if(TARGET ${_owner})
    return()
  endif()
  set(_src ${PROJECT_BINARY_DIR}/pch/${group}.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "// The precompiled headers of the ${group} group are made with this empty source.\n")
  endif()
  add_library(${_owner} OBJECT ${_src})
  if(group STREQUAL "core")
    target_link_libraries(${_owner} PRIVATE Qt6::Core)
  elseif(group STREQUAL "core_network")
    target_link_libraries(${_owner} PRIVATE Qt6::Core Qt6::Network)
  elseif(group STREQUAL "windows")
    target_link_libraries(${_owner} PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Network)
  else()
    target_link_libraries(${_owner} PRIVATE dec_test_usage)
    target_compile_options(${_owner} PRIVATE ${DEC_TEST_COMPILE_OPTIONS})
  endif()
  target_include_directories(${_owner} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform)
  set_target_properties(${_owner} PROPERTIES AUTOMOC OFF)
  string(REPLACE "core_network" "core" _list ${group})
  target_precompile_headers(${_owner} PRIVATE ${_dec_pch_${_list}})
endfunction()

function(dec_pch target)
  if(NOT DEC_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  if("${ARGN}" STREQUAL "tests")
    set(_group tests)
  else()
    dec_links(${target} Qt6::Widgets _widgets)
    dec_links(${target} Qt6::PrintSupport _print)
    dec_links(${target} Qt6::Network _network)
    if(_widgets AND _print AND _network)
      set(_group windows)
    elseif(_widgets OR _print)
      return() # no other target links that set of modules
    elseif(_network)
      set(_group core_network)
    else()
      set(_group core)
    endif()
  endif()
  _dec_pch_owner(${_group})
  target_precompile_headers(${target} REUSE_FROM dec_pch_${_group})
  # A source whose flags do not fit the group's header compiles without it, and says so.
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
