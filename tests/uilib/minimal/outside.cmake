# The minimal program as a project of its own, outside the library's tree: what the README's guide shows. The
# package test copies this file as the CMakeLists.txt of a scratch folder and configures it with
# CMAKE_PREFIX_PATH naming where the library was installed and MINIMAL_SOURCES naming the program's folder.
cmake_minimum_required(VERSION 3.21)
project(MinimalOutside LANGUAGES CXX RC)

find_package(uilib CONFIG REQUIRED)

add_executable(minimal_program WIN32 ${MINIMAL_SOURCES}/minimal.cpp ${MINIMAL_SOURCES}/minimal.rc)
target_link_libraries(minimal_program PRIVATE uilib::uilib)
# The wide entry point (wWinMain).
target_link_options(minimal_program PRIVATE -municode)
# The program's own headers, and the folder the resource script reads its toolbar image from.
target_include_directories(minimal_program PRIVATE ${MINIMAL_SOURCES})
