# Build time. A fresh clone builds both architectures and runs every test on a 2-core machine within CI's limit,
# so the libraries compile against one precompiled header of the Windows and platform-layer headers they all
# include, and in batches of sources (unity builds); the test programs, one per test folder, compile in the
# folder batches below on a precompiled header of their own (cmake/WineTests.cmake).
option(MDF_PCH "Compile against precompiled Windows and platform-layer headers" ON)
option(MDF_UNITY "Compile the libraries' and the tests' sources in batches" ON)
set(MDF_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")
# The UI library's batches, measured in processor seconds for its compile: x64 455 one source at a time, 134 in
# batches of 8, 127 in batches of 16; i686 424, 109, 115. Past 8 the size is a wash; the slowest batch of 16
# takes 9 s.
set(MDF_UNITY_FOLDER_BATCH 16 CACHE STRING "Sources per batch of a unity build by folder")

# The headers nearly every source includes, directly or through the platform layer's own.
set(MDF_PLATFORM_HEADERS <windows.h> <commctrl.h> <afxwin.h> <afxext.h> <afxcmn.h> <afxtempl.h>
    <algorithm> <vector> <string> <memory> <functional>)

# Test code is compiled lightly optimised: a test source spends two thirds of an -O2 compile in the optimiser
# (scan_test: 13.4 processor seconds at -O2, 8.1 at -Og) while the code under test keeps the release flags. Every
# target on the tests' precompiled header takes the same flag, since a precompiled header is used only with the
# optimisation it was made with.
set(MDF_TEST_CODE_FLAGS -Og CACHE STRING "Optimisation of test sources")

# mdf_fast_build(target [UNITY] [PCH header ... | PCH_FROM other_target])
function(mdf_fast_build target)
  cmake_parse_arguments(F "UNITY" "PCH_FROM" "PCH" ${ARGN})
  if(target STREQUAL "test_support" OR F_PCH_FROM STREQUAL "test_support")
    target_compile_options(${target} PRIVATE ${MDF_TEST_CODE_FLAGS})
  endif()
  if(MDF_PCH)
    if(F_PCH_FROM)
      target_precompile_headers(${target} REUSE_FROM ${F_PCH_FROM})
    elseif(F_PCH)
      target_precompile_headers(${target} PRIVATE ${F_PCH})
    endif()
  endif()
  if(MDF_UNITY AND F_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MDF_UNITY_BATCH})
  endif()
endfunction()

# mdf_unity_by_folder(target [BATCH n] [ACROSS_FOLDERS]): a unity build whose batches never span two folders. Each
# folder's sources, in name order, go into batches of MDF_UNITY_FOLDER_BATCH (or n), so a new file joins its own
# folder's batches only and a name clash it brings shows up beside the file that has the name already. With
# ACROSS_FOLDERS the target's sources, in path order, fill batches of n whatever their folder: for a target of
# many small folders (a test program of a family of folders), where a batch per folder would cost each small
# folder the headers of a batch of its own.
# Fixing a clash (an error such as "redefinition of 'kMargin'" or "conflicting declaration" naming two sources of
# one batch): the sources of a batch share one translation unit, so names private to a file must be unique in
# its folder (in its target, with ACROSS_FOLDERS). Put a file's own helpers and constants in a namespace named after
# the file (namespace grid_sort_test { ... }), #undef a macro the file defines for itself at its end, and never
# write `using namespace` at file scope. Leaving a source out of the batch (SKIP_UNITY_BUILD_INCLUSION) is not a
# fix: it costs the file a compile of every header it includes.
function(mdf_unity_by_folder target)
  cmake_parse_arguments(U "ACROSS_FOLDERS" "BATCH" "" ${ARGN})
  if(NOT MDF_UNITY)
    return()
  endif()
  if(NOT U_BATCH)
    set(U_BATCH ${MDF_UNITY_FOLDER_BATCH})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(folders)
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.cpp$")
      get_filename_component(full ${src} ABSOLUTE BASE_DIR ${source_dir})
      if(U_ACROSS_FOLDERS)
        set(rel all)
      else()
        get_filename_component(folder ${full} DIRECTORY)
        file(RELATIVE_PATH rel ${source_dir} ${folder})
      endif()
      string(MAKE_C_IDENTIFIER "${target}_${rel}" key)
      list(APPEND folders ${key})
      list(APPEND ${key}_sources ${full})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    list(REMOVE_DUPLICATES ${key}_sources)
    list(SORT ${key}_sources)
    # As few batches as the size allows, of even sizes (34 sources in batches of at most 32: 17 and 17).
    list(LENGTH ${key}_sources count)
    math(EXPR batches "(${count} + ${U_BATCH} - 1) / ${U_BATCH}")
    set(i 0)
    foreach(full IN LISTS ${key}_sources)
      math(EXPR batch "${i} * ${batches} / ${count}")
      set_source_files_properties(${full} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key}_${batch})
      math(EXPR i "${i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
