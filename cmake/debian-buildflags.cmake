# Debian's build flags, for the program that goes into the Debian package:
#
#   cmake -S . -B <build> -DCMAKE_BUILD_TYPE=Release -DBENCH_DEBIAN_BUILDFLAGS=ON
#
# The compiler and linker flags are the ones dpkg-buildflags gives a Debian package, with every
# hardening feature on: fortified C library calls, the stack protector, format-string checks,
# read-only relocations and immediate binding (bindnow, which Debian leaves off by default).
# The build type's own flags come after them, so a Release build keeps its optimisation level.
#
# Included from the top-level CMakeLists.txt before the program's targets are defined.

option(BENCH_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags, as for the package" OFF)
if(BENCH_DEBIAN_BUILDFLAGS)
    find_program(BENCH_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind IN ITEMS CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${BENCH_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE BENCH_DEBIAN_${kind}
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    message(STATUS "Debian build flags: ${BENCH_DEBIAN_CPPFLAGS} ${BENCH_DEBIAN_CXXFLAGS} ${BENCH_DEBIAN_LDFLAGS}")
    string(APPEND CMAKE_C_FLAGS " ${BENCH_DEBIAN_CPPFLAGS} ${BENCH_DEBIAN_CFLAGS}")
    string(APPEND CMAKE_CXX_FLAGS " ${BENCH_DEBIAN_CPPFLAGS} ${BENCH_DEBIAN_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${BENCH_DEBIAN_LDFLAGS}")
endif()
