# The bench's sources that every front end builds unchanged: the forms runtime's core and the
# subsystems, with the catalogue of translations made from po/ and the magnetic model's
# coefficients (BENCH_CATALOGUE_INCLUDE holds what is made of both). The desktop adds
# src/forms/qt, the browser src/forms/web.
include(${CMAKE_CURRENT_LIST_DIR}/catalogue.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/documents.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/earth.cmake)
file(GLOB BENCH_CORE_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/forms/*.cpp
    ${PROJECT_SOURCE_DIR}/src/window/*.cpp
    ${PROJECT_SOURCE_DIR}/src/circuit/*.cpp
    ${PROJECT_SOURCE_DIR}/src/galvanometer/*.cpp
    ${PROJECT_SOURCE_DIR}/src/current/*.cpp
    ${PROJECT_SOURCE_DIR}/src/help/*.cpp
    ${PROJECT_SOURCE_DIR}/src/earth/*.cpp
    ${PROJECT_SOURCE_DIR}/src/journal/*.cpp)
file(GLOB BENCH_CORE_HEADERS CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/forms/*.h
    ${PROJECT_SOURCE_DIR}/src/window/*.h
    ${PROJECT_SOURCE_DIR}/src/circuit/*.h
    ${PROJECT_SOURCE_DIR}/src/galvanometer/*.h
    ${PROJECT_SOURCE_DIR}/src/current/*.h
    ${PROJECT_SOURCE_DIR}/src/help/*.h
    ${PROJECT_SOURCE_DIR}/src/earth/*.h
    ${PROJECT_SOURCE_DIR}/src/journal/*.h)
list(APPEND BENCH_CORE_SOURCES ${BENCH_CATALOGUE_SOURCE} ${BENCH_EARTH_INCLUDE}/coefficients.inc)
