# Debian's build flags, for the program that goes into the Debian package:
#
#   cmake -S . -B <build> -DCMAKE_BUILD_TYPE=Release
#
# The compiler and linker flags are the ones dpkg-buildflags gives a Debian package, with every
# hardening feature on: fortified C library calls, the stack protector, format-string checks,
# read-only relocations and immediate binding (bindnow, which Debian leaves off by default).
# The build type's own flags come after them, so a Release build keeps its optimisation level.
# They are on by default wherever dpkg-buildflags is installed, for every build but a Debug
# one and one with the sanitizers (fortified calls need an optimised build, and the sanitizers
# check the same calls their own way); -DBENCH_DEBIAN_BUILDFLAGS=OFF or ON decides otherwise.
#
# Included from the top-level CMakeLists.txt before the program's targets are defined.

find_program(BENCH_DPKG_BUILDFLAGS dpkg-buildflags)
if(BENCH_DPKG_BUILDFLAGS AND NOT BENCH_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(bench_hardened_by_default ON)
else()
    set(bench_hardened_by_default OFF)
endif()
option(BENCH_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags, as for the package"
    ${bench_hardened_by_default})
if(BENCH_DEBIAN_BUILDFLAGS)
    if(NOT BENCH_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "BENCH_DEBIAN_BUILDFLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
    endif()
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
