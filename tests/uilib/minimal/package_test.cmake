# cmake -P script of the package test: installs the UI library from BUILD_DIR into a scratch prefix under
# WORK_DIR, configures and builds the minimal program outside the tree against it (outside.cmake, with the
# generator GENERATOR and the installed copy of the toolchain file TOOLCHAIN names), and runs the program with
# --check through the installed script that runs programs under Wine. Nothing of the tree but the program's own
# sources is used after the install, which writes its list of installed files into BUILD_DIR as the guide says.
# Each step that fails fails the test with its output; each step's seconds are printed.
foreach(var BUILD_DIR WORK_DIR SOURCE_DIR TOOLCHAIN GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "package test: ${var} is not given")
  endif()
endforeach()
set(prefix ${WORK_DIR}/prefix)
set(project ${WORK_DIR}/project)
set(build ${WORK_DIR}/build)
# A fresh prefix and build: a header, target or tool left from an older install must not stand in for a missing
# one, nor a cached toolchain for the installed one.
file(REMOVE_RECURSE ${prefix} ${build})
file(MAKE_DIRECTORY ${project})
configure_file(${SOURCE_DIR}/outside.cmake ${project}/CMakeLists.txt COPYONLY)

function(step name)
  string(TIMESTAMP start "%s")
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(TIMESTAMP stop "%s")
  math(EXPR seconds "${stop} - ${start}")
  message(STATUS "package test: ${name}: ${seconds} s")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "package test: ${name} failed (${rc}):\n${out}")
  endif()
endfunction()

file(REMOVE ${BUILD_DIR}/install_manifest.txt)
step(install ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# The guide says where the install writes its list of installed files: into the build folder.
if(NOT EXISTS ${BUILD_DIR}/install_manifest.txt)
  message(FATAL_ERROR "package test: the install wrote no install_manifest.txt into ${BUILD_DIR}")
endif()
get_filename_component(toolchain_name ${TOOLCHAIN} NAME)
set(installed_toolchain ${prefix}/share/uilib/cmake/${toolchain_name})
set(installed_runner ${prefix}/share/uilib/tools/wine-run)
foreach(file ${installed_toolchain} ${installed_runner} ${prefix}/share/uilib/tools/gen_toolbar_rc.py)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "package test: the install left out ${file}")
  endif()
endforeach()
set(launcher)
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
step(configure ${CMAKE_COMMAND} -S ${project} -B ${build} -G ${GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${installed_toolchain}
     -DCMAKE_PREFIX_PATH=${prefix} -DMINIMAL_SOURCES=${SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release ${launcher})
step(build ${CMAKE_COMMAND} --build ${build})
step(run ${installed_runner} ${build}/minimal_program.exe --check)
