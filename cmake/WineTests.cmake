# GoogleTest built from Debian's sources by the cross compiler, a test program per folder and its CTest entries.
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
# The tests that read what the user sees (tests/common/x_display_testing.h) capture the X display, and give input
# through it, with a small program of the build machine (not a Windows one), which they start through Wine: built
# here with its C compiler and X headers (libx11-dev). Without them the tests capture with ImageMagick's import,
# which is slower, and give no input through the display.
find_program(MDF_HOST_CC NAMES cc gcc NO_CMAKE_FIND_ROOT_PATH)
if(MDF_HOST_CC AND EXISTS /usr/include/X11/Xlib.h AND NOT WINDOWS_TESTS_CANNOT_RUN)
  set(_x_capture ${CMAKE_BINARY_DIR}/tests/x_display_capture)
  add_custom_command(OUTPUT ${_x_capture}
                     COMMAND ${MDF_HOST_CC} -O2 -o ${_x_capture} ${CMAKE_SOURCE_DIR}/tests/common/x_display_capture.c -lX11 -l:libXtst.so.6
                     DEPENDS ${CMAKE_SOURCE_DIR}/tests/common/x_display_capture.c
                     COMMENT "Building the X display's capture program")
  add_custom_target(x_display_capture DEPENDS ${_x_capture})
  add_dependencies(test_support x_display_capture)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/common/x_display_testing.cpp PROPERTIES
                              COMPILE_DEFINITIONS "X_DISPLAY_CAPTURE_TOOL=L\"${_x_capture}\"")
endif()
# GoogleTest's main with a failed ASSERT failing the running test.
add_library(test_main OBJECT ${_tests_exclude} ${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp)
target_link_libraries(test_main PRIVATE gtest mfc)
target_include_directories(test_main PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
target_compile_options(test_main PRIVATE ${MDF_TEST_CODE_FLAGS})

# Each test entry's time limit, in seconds. A hung program costs CI at most this much: CTest ends it then, and a
# little before that the program's own watchdog (tests/common/test_main.cpp, MDF_TEST_WATCHDOG_SECONDS) ends it
# itself, naming the test that was running and the calls it was in. The limit is MDF_TEST_TIMEOUT from the
# environment of the configure step (which the test command runs every time), else 300 s: every program takes
# well under a minute on a loaded 2-core machine, and the limit keeps five times that and more. A program that
# needs longer says so with TIMEOUT (the larger of the two holds).
if(DEFINED ENV{MDF_TEST_TIMEOUT} AND "$ENV{MDF_TEST_TIMEOUT}" MATCHES "^[0-9]+$")
  set(MDF_TEST_TIMEOUT $ENV{MDF_TEST_TIMEOUT})
else()
  set(MDF_TEST_TIMEOUT 300)
endif()

# Test programs and their entries. The tests of a folder (the sources its CMakeLists.txt names, subfolders
# included) are linked into one program, <folder>_tests (tests/uilib/planner: uilib_planner_tests); the folders of a
# family below (each with a CMakeLists.txt of its own) are linked into one program for the family
# (tests/uilib/controls/dates: uilib_controls_tests), since a program of a few sources costs more to link than its
# sources to compile. A program's sources compile in batches of MDF_TEST_BATCH in path order (mdf_unity_by_folder
# with ACROSS_FOLDERS: names private to a source are unique in its program), on the tests' precompiled header. A
# CTest entry runs the tests of some of its sources, in a process of its own: the program with --test_sources
# naming them (tests/common/test_entries.h), with the entry's own slot, time limit, watchdog and environment.
# The test resource scripts of one program share its resource ids: two scripts giving one id a dialog, menu or
# string of their own leave the program one of them, whichever the linker meets first.
set(MDF_TEST_FAMILIES platform/mfc uilib/controls uilib/frames)
# Processor seconds of all test compiles and links (ccache off): 888 and 169 in 62 folder batches of up to 16 and 40
# programs (a fresh clone at load 17-39), 611 and 107 in 21 batches of up to 32 and 17 programs (load ~17). A
# program of many small folders gains most (the docking tests: 88 s in 8 batches, 41 in one); a folder of 34
# sources hardly (the ribbon's: 58 s in 3 batches, 57 in 2).
set(MDF_TEST_BATCH 32 CACHE STRING "Sources per batch of a test program")
#
# add_wine_test(name [SHARDS n] [TIMEOUT s] [ALONE] [WRAPPER command ...] SOURCES a.cpp ... [LIBS lib ...]
#               [INCLUDES dir ...] [DEFINES def ...] [DEPENDS target ...])
# The entry `name` runs the tests defined in its SOURCES. The sources, libraries, include folders, definitions and
# dependencies of the folder's entries are the program's: an entry may link or see more than it names, never less.
# ALONE gives the entry a program of its own, named `name`, for tests that cannot share a program (one that
# replaces what every program has, or must not have something its neighbours link). SHARDS runs the entry as n
# entries (name.0 ... name.<n-1>), each running every n-th of its tests (GoogleTest's sharding) side by side.
# TIMEOUT raises the entries' time limit above the default (see MDF_TEST_TIMEOUT). WRAPPER runs the program
# through a command, which gets the emulator, the program and its arguments.
function(add_wine_test name)
  cmake_parse_arguments(T "ALONE" "SHARDS;TIMEOUT" "SOURCES;LIBS;INCLUDES;DEFINES;DEPENDS;WRAPPER" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_wine_test(${name}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  if(T_ALONE)
    set(program ${name})
  else()
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    foreach(family IN LISTS MDF_TEST_FAMILIES)
      if(folder STREQUAL family OR folder MATCHES "^${family}/")
        set(folder ${family})
      endif()
    endforeach()
    string(MAKE_C_IDENTIFIER "${folder}" program)
    set(program ${program}_tests)
  endif()
  if(NOT TARGET ${program})
    add_executable(${program})
    target_link_libraries(${program} PRIVATE test_support test_main gtest mfc mfc_res)
    mdf_fast_build(${program} PCH_FROM test_support)
    # In a batch every source is an included file, and GCC warns of each test class whose fixture lies in the
    # file's anonymous namespace as if a header declared it.
    target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
    # The batches are made once every folder has named its sources (a deferred call's arguments are read when it
    # runs: the name goes in now).
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL mdf_unity_by_folder ${program} BATCH ${MDF_TEST_BATCH} ACROSS_FOLDERS)")
  endif()
  target_sources(${program} PRIVATE ${T_SOURCES})
  # A source's properties (the files a resource script reads, say) are set in its own folder, and a family's
  # program is made in another: they are handed to the program's folder once this folder has set them.
  get_target_property(program_dir ${program} SOURCE_DIR)
  if(NOT program_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    set(full_sources)
    foreach(src IN LISTS T_SOURCES)
      get_filename_component(full "${src}" ABSOLUTE)
      list(APPEND full_sources "${full}")
    endforeach()
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _mdf_hand_source_properties ${program} ${full_sources})")
  endif()
  if(T_LIBS)
    target_link_libraries(${program} PRIVATE ${T_LIBS})
  endif()
  if(T_INCLUDES)
    target_include_directories(${program} PRIVATE ${T_INCLUDES})
  endif()
  if(T_DEFINES)
    target_compile_definitions(${program} PRIVATE ${T_DEFINES})
  endif()
  if(T_DEPENDS)
    add_dependencies(${program} ${T_DEPENDS})
  endif()
  if(WINDOWS_TESTS_CANNOT_RUN)
    return()
  endif()
  # The entry's sources by their paths under the checkout, as the program matches them against its tests' files.
  set(sources)
  foreach(src IN LISTS T_SOURCES)
    if(src MATCHES "\\.cpp$")
      get_filename_component(full "${src}" ABSOLUTE)
      file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${full}")
      list(APPEND sources "${rel}")
    endif()
  endforeach()
  list(JOIN sources "," sources)
  if(T_WRAPPER)
    set(command ${T_WRAPPER} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}>)
  else()
    set(command ${program})
  endif()
  set(command ${command} --gtest_brief=1 --test_sources=${sources})
  set_property(GLOBAL PROPERTY MDF_WINE_TEST_${name} "${command}")
  if(NOT T_SHARDS OR T_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${command})
    set(entries ${name})
  else()
    set(entries)
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.${i} COMMAND ${command})
      set_property(TEST ${name}.${i} APPEND PROPERTY ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS}"
                   "GTEST_SHARD_INDEX=${i}")
      list(APPEND entries ${name}.${i})
    endforeach()
  endif()
  if(T_TIMEOUT)
    wine_test_entries(${entries} TIMEOUT ${T_TIMEOUT})
  else()
    wine_test_entries(${entries})
  endif()
endfunction()

function(_mdf_hand_source_properties program)
  foreach(src IN LISTS ARGN)
    foreach(property OBJECT_DEPENDS COMPILE_DEFINITIONS)
      get_source_file_property(value "${src}" ${property})
      if(value)
        set_source_files_properties("${src}" TARGET_DIRECTORY ${program} PROPERTIES ${property} "${value}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The entries that run longest start first: on two cores a long entry started last runs alone at the end. CTest
# orders by the times of the checkout's last run; a fresh clone has none and takes these (seconds of a run at load
# 12-20 on 2 of 8 cores). wine_test_entries gives them to the entries it is handed; a sharded entry's shards are
# named one by one.
set(MDF_ENTRY_COSTS test_uilib_walk.0:90 test_uilib_walk.1:90 test_uilib_walk.2:90 test_uilib_walk.3:90
    test_uilib_walk.4:90 test_uilib_walk.5:90 test_uilib_walk.6:90 test_uilib_walk.7:90 test_uilib_walk.8:90
    test_uilib_walk.9:90 test_uilib_walk.10:90 test_uilib_walk.11:90 test_uilib_walk.12:90 test_uilib_walk.13:90
    test_uilib_walk.14:90 test_uilib_walk.15:90
    test_uilib_docking_program_mdi.heap:85 test_uilib_walk.heap:70 test_uilib_mdi.0:60 test_uilib_mdi.1:60
    test_uilib_mdi_display:60 test_uilib_docking_program_mdi.0:55 test_uilib_docking_program_mdi.1:55
    test_uilib_docking_program.0:45 test_uilib_docking_program.1:45 test_uilib_docking_program.2:45
    test_uilib_docking_program.3:45
    test_uilib_ribbon.0:50 test_uilib_ribbon.1:50 test_uilib_ribbon.2:50 test_uilib_ribbon.3:50
    minimal_program_package:50 run_first_start:50
    test_uilib_docking_program.heap:40 test_engine_columnpass:30 test_app_e2e_save:25 test_engine_damage.0:20
    test_engine_damage.1:20 test_engine_damage.2:20 test_engine_damage.3:20 test_engine_damage.4:20
    test_engine_damage.5:20 test_engine_damage.6:20 test_engine_damage.7:20 test_app_records:15
    test_uilib_customize:15 test_export_samples:15)

# wine_test_entries(entry ... [TIMEOUT s]): what every CTest entry that runs a program under Wine needs, for
# entries added by hand. Each takes one test slot (the "display" resource of tools/services.sh): an X display, a
# Wine prefix and a desktop that no other program uses while it runs. Programs that give real input, hold the
# foreground or the capture, move the cursor or change the user's settings can then run side by side: no other
# program's window can take their input or read their settings. Each gets its time limit and, a little below it,
# its watchdog's (the margin covers Wine's start on a busy machine). An entry's own environment is added with
# set_property(TEST ... APPEND PROPERTY ENVIRONMENT ...), which keeps the watchdog's.
function(wine_test_entries)
  cmake_parse_arguments(W "" "TIMEOUT" "" ${ARGN})
  set(timeout ${MDF_TEST_TIMEOUT})
  if(W_TIMEOUT AND W_TIMEOUT GREATER timeout)
    set(timeout ${W_TIMEOUT})
  endif()
  math(EXPR margin "${timeout} / 10")
  if(margin LESS 30)
    set(margin 30)
  endif()
  math(EXPR watchdog "${timeout} - ${margin}")
  set_tests_properties(${W_UNPARSED_ARGUMENTS} PROPERTIES TIMEOUT ${timeout} RESOURCE_GROUPS "display:1")
  set_property(TEST ${W_UNPARSED_ARGUMENTS} APPEND PROPERTY ENVIRONMENT "MDF_TEST_WATCHDOG_SECONDS=${watchdog}")
  foreach(entry IN LISTS W_UNPARSED_ARGUMENTS)
    # The entry's name, by which tools/wine-run logs its processor seconds (MDF_TEST_CPU_LOG).
    set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT "MDF_TEST_ENTRY=${entry}")
    foreach(entry_cost IN LISTS MDF_ENTRY_COSTS)
      if(entry_cost MATCHES "^(.*):([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL entry)
        set_tests_properties(${entry} PROPERTIES COST ${CMAKE_MATCH_2})
      endif()
    endforeach()
  endforeach()
endfunction()

# add_wine_heap_test(entry filter): the entry's tests that the GoogleTest filter selects run once more, as the
# entry entry.heap, with Wine's heap checks, which fill freed blocks: a use of a deleted object, or a second
# delete, meets the fill instead of what happened to be left there. The checks are added to the entry's
# environment, beside whatever else sets it.
function(add_wine_heap_test entry filter)
  # The entry's command, whether it runs as one entry or in shards.
  get_property(command GLOBAL PROPERTY MDF_WINE_TEST_${entry})
  if(command)
    add_test(NAME ${entry}.heap COMMAND ${command} --gtest_filter=${filter})
    wine_test_entries(${entry}.heap)
    set_property(TEST ${entry}.heap APPEND PROPERTY ENVIRONMENT "WINEDEBUG=warn+heap")
  endif()
endfunction()

file(GLOB_RECURSE _test_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/CMakeLists.txt)
list(SORT _test_lists)
foreach(_list ${_test_lists})
  get_filename_component(_dir "${_list}" DIRECTORY)
  file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}" "${_dir}")
  add_subdirectory("${_dir}" "${CMAKE_BINARY_DIR}/${_rel}" ${_tests_exclude})
endforeach()

