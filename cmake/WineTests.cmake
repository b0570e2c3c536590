# GoogleTest built from Debian's sources by the cross compiler, and one CTest entry per test program.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE ${MDF_TEST_CODE_FLAGS})

# Wine maps drive Z: to the Linux root; the test support turns the slashes round.
set(_mdf_windows "Z:${SHARED_DIR}/mdf")

file(GLOB TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/common/*.cpp)
list(FILTER TEST_SUPPORT_SOURCES EXCLUDE REGEX "/test_main\\.cpp$")
# The 32-bit build compiles the libraries and the program, which keeps the code 32-bit clean; its test programs
# cannot run here, so they are built only when asked for by name.
if(WINDOWS_TESTS_CANNOT_RUN)
  set(_tests_exclude EXCLUDE_FROM_ALL)
else()
  set(_tests_exclude)
endif()
add_library(test_support STATIC ${_tests_exclude} ${TEST_SUPPORT_SOURCES})
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/common)
target_link_libraries(test_support PUBLIC gtest mfc)
# Every test source includes GoogleTest and the platform layer: one precompiled header for all of them. A macro
# defined where it is made must be defined alike wherever it is used, so the folder of the samples is a property
# of the one source that needs it.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/common/testing_support.cpp PROPERTIES
                            COMPILE_DEFINITIONS "TEST_MDF_DIR=L\"${_mdf_windows}\"")
mdf_fast_build(test_support PCH ${MDF_PLATFORM_HEADERS} <gtest/gtest.h>)
# GoogleTest's main with a failed ASSERT failing the running test.
add_library(test_main OBJECT ${_tests_exclude} ${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp)
target_link_libraries(test_main PRIVATE gtest mfc)
target_include_directories(test_main PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
target_compile_options(test_main PRIVATE ${MDF_TEST_CODE_FLAGS})

# add_wine_test(name [FOREGROUND] [ALONE] [SHARDS n] SOURCES a.cpp ... [LIBS lib ...]): one test program, run
# under Wine as one CTest entry. The programs share one display: FOREGROUND marks a program that activates
# windows, runs modal loops or holds the mouse capture (such programs run one at a time); ALONE one that moves
# the cursor and expects its own window under it (it runs while nothing else does). SHARDS runs a long program as
# n entries (name.0 ... name.<n-1>), each running every n-th of its tests (GoogleTest's sharding): they run side
# by side and the program is linked once.
function(add_wine_test name)
  cmake_parse_arguments(T "FOREGROUND;ALONE" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support test_main gtest mfc mfc_res)
  mdf_fast_build(${name} PCH_FROM test_support)
  if(WINDOWS_TESTS_CANNOT_RUN)
    return()
  endif()
  if(NOT T_SHARDS OR T_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set(entries ${name})
  else()
    set(entries)
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.${i} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}.${i} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
      list(APPEND entries ${name}.${i})
    endforeach()
  endif()
  set_tests_properties(${entries} PROPERTIES TIMEOUT 900)
  if(T_FOREGROUND)
    set_tests_properties(${entries} PROPERTIES RESOURCE_LOCK desktop_input)
  endif()
  if(T_ALONE)
    set_tests_properties(${entries} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# wine_tests_share_input(name ...): the programs send real mouse or keyboard input, or depend on the cursor and
# the buttons' state; all such programs share one X display, so no two of them run at the same time. The same
# lock as FOREGROUND, for programs declared elsewhere.
function(wine_tests_share_input)
  foreach(name ${ARGN})
    if(TEST ${name})
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop_input)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE _test_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/CMakeLists.txt)
list(SORT _test_lists)
foreach(_list ${_test_lists})
  get_filename_component(_dir "${_list}" DIRECTORY)
  file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}" "${_dir}")
  add_subdirectory("${_dir}" "${CMAKE_BINARY_DIR}/${_rel}" ${_tests_exclude})
endforeach()
