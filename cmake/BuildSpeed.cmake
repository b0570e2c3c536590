# Build time. A fresh clone builds both architectures and runs every test on a 2-core machine within CI's limit,
# so the libraries compile against one precompiled header of the Windows and platform-layer headers they all
# include, and in batches of sources (unity builds); the test programs reuse that precompiled header.
option(MDF_PCH "Compile against precompiled Windows and platform-layer headers" ON)
option(MDF_UNITY "Compile the libraries' sources in batches" ON)
set(MDF_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")

# The headers nearly every source includes, directly or through the platform layer's own.
set(MDF_PLATFORM_HEADERS <windows.h> <commctrl.h> <afxwin.h> <afxext.h> <afxcmn.h> <afxtempl.h>
    <algorithm> <vector> <string> <memory> <functional>)

# mdf_fast_build(target [UNITY] [PCH header ... | PCH_FROM other_target])
function(mdf_fast_build target)
  cmake_parse_arguments(F "UNITY" "PCH_FROM" "PCH" ${ARGN})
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
