# cmake -P script of the package test: installs the UI library from BUILD_DIR into a scratch prefix under
# WORK_DIR, configures and builds the minimal program outside the tree against it (outside.cmake, with the
# toolchain TOOLCHAIN and the generator GENERATOR), and runs the program with --check through EMULATOR. Each step
# that fails fails the test with its output; each step's seconds are printed.
foreach(var BUILD_DIR WORK_DIR SOURCE_DIR TOOLCHAIN GENERATOR EMULATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "package test: ${var} is not given")
  endif()
endforeach()
set(prefix ${WORK_DIR}/prefix)
set(project ${WORK_DIR}/project)
set(build ${WORK_DIR}/build)
# A fresh prefix: a header or target left from an older install must not stand in for a missing one.
file(REMOVE_RECURSE ${prefix})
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

step(install ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
set(launcher)
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
step(configure ${CMAKE_COMMAND} -S ${project} -B ${build} -G ${GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
     -DCMAKE_PREFIX_PATH=${prefix} -DMINIMAL_SOURCES=${SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release ${launcher})
step(build ${CMAKE_COMMAND} --build ${build})
step(run ${EMULATOR} ${build}/minimal_program.exe --check)
