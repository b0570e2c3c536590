# The minimal program as a project of its own, outside the library's tree: what the README's guide shows. The
# package test copies this file as the CMakeLists.txt of a scratch folder and configures it with the toolchain file
# the package installed (<prefix>/share/uilib/cmake), CMAKE_PREFIX_PATH naming where the library was installed and
# MINIMAL_SOURCES naming the program's folder.
cmake_minimum_required(VERSION 3.21)
project(MinimalOutside LANGUAGES CXX RC)

find_package(uilib CONFIG REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The toolbar resource and its placeholder image strip, written by the package's generator beside the program's
# resource script, which includes the fragment from its own folder.
set(toolbar_rc2 ${CMAKE_CURRENT_BINARY_DIR}/minimal_toolbar.rc2)
add_custom_command(OUTPUT ${toolbar_rc2} ${CMAKE_CURRENT_BINARY_DIR}/minimal_toolbar.bmp
                   COMMAND Python3::Interpreter ${UILIB_GEN_TOOLBAR_RC} IDR_MINIMAL_TOOLBAR ${toolbar_rc2}
                           --bitmap minimal_toolbar.bmp --draw-placeholders
                           ID_FILE_NEW ID_FILE_OPEN - ID_VIEW_FIRST_PANE ID_VIEW_SECOND_PANE
                   DEPENDS ${UILIB_GEN_TOOLBAR_RC})
configure_file(${MINIMAL_SOURCES}/minimal.rc ${CMAKE_CURRENT_BINARY_DIR}/minimal.rc COPYONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/minimal.rc PROPERTIES OBJECT_DEPENDS ${toolbar_rc2})

add_executable(minimal_program WIN32 ${MINIMAL_SOURCES}/minimal.cpp ${CMAKE_CURRENT_BINARY_DIR}/minimal.rc
                                     ${toolbar_rc2})
target_link_libraries(minimal_program PRIVATE uilib::uilib)
# The wide entry point (wWinMain).
target_link_options(minimal_program PRIVATE -municode)
# The program's own headers (its sources and its resource script include them).
target_include_directories(minimal_program PRIVATE ${MINIMAL_SOURCES})
