# The UI library installed as a CMake package: `cmake --install <build> --prefix <dir>` puts the static libraries
# (uilib, and mfc, the class-library layer under it), their resource objects, their headers, the package files and
# what a program's build needs beside them (the cross toolchain files, the toolbar resource generator) under <dir>;
# a program outside this tree is then configured with -DCMAKE_TOOLCHAIN_FILE=<dir>/share/uilib/cmake/toolchain-
# x86_64.cmake and does
#
#   find_package(uilib CONFIG REQUIRED)            # with CMAKE_PREFIX_PATH=<dir>
#   target_link_libraries(myprogram PRIVATE uilib::uilib)
#
# and gets the include folders, the definitions the library was compiled with (UNICODE and the others: headers
# lay out their classes by them), the C++ standard, the system libraries, the static link, and the three resource
# objects: the library's bitmaps and strings (uilib_res), the looks' style texts and images (uilib_themes_res)
# and the layer's strings (mfc_res). A linker leaves a static library's resources out, so the objects are part of
# uilib::uilib's link interface (uilibConfig.cmake) rather than of the archives.
set(UILIB_PACKAGE_DIR lib/cmake/uilib)

# The definitions of this tree (add_compile_definitions) go with the installed targets only: inside the tree
# every target has them already.
get_directory_property(_uilib_definitions DIRECTORY ${CMAKE_SOURCE_DIR} COMPILE_DEFINITIONS)
foreach(_definition ${_uilib_definitions})
  target_compile_definitions(mfc INTERFACE $<INSTALL_INTERFACE:${_definition}>)
endforeach()
target_compile_features(mfc INTERFACE $<INSTALL_INTERFACE:cxx_std_17>)
# The runtime is linked statically, as in this tree: the program then needs no compiler DLLs beside it.
target_link_options(mfc INTERFACE $<INSTALL_INTERFACE:-static>)

install(TARGETS uilib mfc uilib_res uilib_themes_res mfc_res EXPORT uilibTargets
        ARCHIVE DESTINATION lib
        OBJECTS DESTINATION lib/uilib-objects)
install(EXPORT uilibTargets NAMESPACE uilib:: DESTINATION ${UILIB_PACKAGE_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/uilibConfig.cmake DESTINATION ${UILIB_PACKAGE_DIR})

# Headers: a program includes each by its own name, as the library does; the layer's under a folder of their own.
file(GLOB_RECURSE _uilib_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/uilib/*.h)
install(FILES ${_uilib_headers} ${CMAKE_SOURCE_DIR}/res/uilib_res.h DESTINATION include/uilib)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/mfc/include/ DESTINATION include/uilib/mfc)

# A program's build without this tree: the toolchain files (each names tools/wine-run beside its own folder as the
# emulator that runs the program's tests, so the two folders keep their places under share/uilib) and the toolbar
# resource generator, which uilibConfig.cmake names as UILIB_GEN_TOOLBAR_RC.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/toolchain-x86_64.cmake ${CMAKE_SOURCE_DIR}/cmake/toolchain-i686.cmake
        DESTINATION share/uilib/cmake)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/gen_toolbar_rc.py ${CMAKE_SOURCE_DIR}/tools/wine-run
        DESTINATION share/uilib/tools)
install(FILES ${CMAKE_SOURCE_DIR}/tools/env.sh DESTINATION share/uilib/tools)
