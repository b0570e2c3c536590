# The UI library's package: find_package(uilib CONFIG REQUIRED), then link uilib::uilib (see
# cmake/UilibPackage.cmake in the library's tree for what it brings).
include("${CMAKE_CURRENT_LIST_DIR}/uilibTargets.cmake")

# The resource objects go on the link line of every program that links the library: a linker takes nothing from
# a static library's resources, and without the looks' objects the 2007 and 2010 looks have no style to load.
set_property(TARGET uilib::uilib APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             "$<TARGET_OBJECTS:uilib::uilib_res>" "$<TARGET_OBJECTS:uilib::uilib_themes_res>"
             "$<TARGET_OBJECTS:uilib::mfc_res>")

# What the package installs for a program's build beside the libraries, under <prefix>/share/uilib: the cross
# toolchain files in cmake/ (given to the program's first configure, before find_package can run) and the toolbar
# resource generator (tools/gen_toolbar_rc.py, run with Python 3).
get_filename_component(UILIB_SHARE_DIR "${CMAKE_CURRENT_LIST_DIR}/../../../share/uilib" ABSOLUTE)
set(UILIB_GEN_TOOLBAR_RC "${UILIB_SHARE_DIR}/tools/gen_toolbar_rc.py")
