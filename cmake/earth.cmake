# The World Magnetic Model's coefficients, compiled into the program and the page: each line of
# resources/earth/WMM<epoch>.COF (n, m, g, h in nT and their yearly changes in nT per year)
# becomes a row of <build>/generated/earth/coefficients.inc (g, h and their changes in tenths of
# a nT, n and m by the order of the rows), which src/earth/magnetic_model.cpp
# includes; its first line gives the model's epoch. Nothing is read at run time.
set(BENCH_MAGNETIC_MODEL ${PROJECT_SOURCE_DIR}/resources/earth/WMM2025.COF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BENCH_MAGNETIC_MODEL})
file(STRINGS ${BENCH_MAGNETIC_MODEL} model_lines)
list(POP_FRONT model_lines model_header)
string(REGEX MATCH "^[ \t]*([0-9.]+)[ \t]+([A-Za-z0-9-]+)" model_header_fields "${model_header}")
set(model_epoch ${CMAKE_MATCH_1})
set(model_name ${CMAKE_MATCH_2})
if(NOT model_epoch OR NOT model_name)
    message(FATAL_ERROR "${BENCH_MAGNETIC_MODEL}: no epoch and name on its first line")
endif()
set(model_rows "")
foreach(line IN LISTS model_lines)
    if(line MATCHES "^9999")
        break()
    endif()
    string(STRIP "${line}" line)
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 6)
        message(FATAL_ERROR "${BENCH_MAGNETIC_MODEL}: a line that is not n m g h dg dh: ${line}")
    endif()
    # n and m follow from the order of the lines; the coefficients, given to 0.1 nT, are kept in
    # tenths of a nanotesla, which hold them exactly in little room.
    list(SUBLIST fields 2 4 values)
    set(tenths "")
    foreach(value IN LISTS values)
        if(NOT value MATCHES "^-?[0-9]+\\.[0-9]$")
            message(FATAL_ERROR "${BENCH_MAGNETIC_MODEL}: not given to 0.1 nT: ${value}")
        endif()
        string(REPLACE "." "" value "${value}")
        string(REGEX REPLACE "^(-?)0+([0-9])" "\\1\\2" value "${value}")
        list(APPEND tenths ${value})
    endforeach()
    list(GET fields 0 n)
    list(GET fields 1 m)
    list(JOIN tenths ", " row)
    string(APPEND model_rows "    {${row}}, // ${n} ${m}\n")
endforeach()
set(BENCH_EARTH_INCLUDE ${CMAKE_BINARY_DIR}/generated/earth)
file(CONFIGURE OUTPUT ${BENCH_EARTH_INCLUDE}/coefficients.inc CONTENT
"// Made by cmake/earth.cmake from resources/earth/WMM2025.COF; do not edit.
constexpr double fileEpoch = @model_epoch@;
constexpr const char* fileModelName = \"@model_name@\";
constexpr Coefficient modelCoefficients[] = {
@model_rows@};
" @ONLY)
