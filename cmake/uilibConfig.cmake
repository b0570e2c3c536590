# The UI library's package: find_package(uilib CONFIG REQUIRED), then link uilib::uilib (see
# cmake/UilibPackage.cmake in the library's tree for what it brings).
include("${CMAKE_CURRENT_LIST_DIR}/uilibTargets.cmake")

# The resource objects go on the link line of every program that links the library: a linker takes nothing from
# a static library's resources, and without the looks' objects the 2007 and 2010 looks have no style to load.
set_property(TARGET uilib::uilib APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             "$<TARGET_OBJECTS:uilib::uilib_res>" "$<TARGET_OBJECTS:uilib::uilib_themes_res>"
             "$<TARGET_OBJECTS:uilib::mfc_res>")
