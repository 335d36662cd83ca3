# Configures and builds the clang build of the fuzz targets (run by ctest as the fixture fuzz.build):
#   cmake -DSOURCE=<tree> -DBUILD=<folder> -DCXX=<clang++> -DFLAGS=<flags> -DTARGETS=<names> -P build_fuzzers.cmake
# Only the fuzz targets (and the libraries they link) are built; new corpus inputs go to BUILD/found.
foreach(var SOURCE BUILD CXX FLAGS TARGETS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "build_fuzzers.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=
          -DCMAKE_CXX_FLAGS=${FLAGS} -DCHIPMERGE_FUZZ=ON -DCHIPMERGE_SANITIZE=OFF -DCHIPMERGE_WERROR=OFF
          -DCHIPMERGE_BENCH=OFF
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz build in ${BUILD} failed")
endif()

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(cores $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target fuzzers -j${cores} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets in ${BUILD} failed")
endif()

foreach(name IN LISTS TARGETS)
  file(MAKE_DIRECTORY ${BUILD}/found/${name} ${BUILD}/artifacts)
endforeach()
