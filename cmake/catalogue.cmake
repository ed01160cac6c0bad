# The bench's translations: po/<code>.po, one file a language (msgid the Russian text, msgstr
# its translation), made at configure time, and again whenever a po file or a picture changes
# or a po file is added, by tools/catalogue/make_catalogue.py into
#   <build>/generated/texts/catalogue.h and .cpp   the languages and the program's texts
#   <build>/generated/page_texts.json              the web page's own texts (msgctxt "page")
#   <build>/generated/images/<name>.<code>.svg     the pictures with their printed words in a
#                                                  language (msgctxt "picture")
# Sets BENCH_CATALOGUE_INCLUDE, BENCH_CATALOGUE_SOURCE, BENCH_PAGE_TEXTS (the page's texts as a
# JavaScript object literal, by language code), BENCH_PICTURES (the pictures as drawn, in
# resources/images) and BENCH_TRANSLATED_PICTURES (the pictures made anew).

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(catalogue_script ${PROJECT_SOURCE_DIR}/tools/catalogue/make_catalogue.py)
file(GLOB BENCH_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(pictures_folder ${PROJECT_SOURCE_DIR}/resources/images)
file(GLOB BENCH_PICTURES CONFIGURE_DEPENDS ${pictures_folder}/*.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BENCH_PO_FILES} ${BENCH_PICTURES} ${catalogue_script})

set(BENCH_CATALOGUE_INCLUDE ${CMAKE_BINARY_DIR}/generated)
execute_process(COMMAND ${Python3_EXECUTABLE} ${catalogue_script} ${BENCH_CATALOGUE_INCLUDE} ${pictures_folder}
        ${BENCH_PO_FILES}
    RESULT_VARIABLE catalogue_result ERROR_VARIABLE catalogue_error)
if(NOT catalogue_result EQUAL 0)
    message(FATAL_ERROR "The catalogue could not be made from po/: ${catalogue_error}")
endif()
set(BENCH_CATALOGUE_SOURCE ${BENCH_CATALOGUE_INCLUDE}/texts/catalogue.cpp ${BENCH_CATALOGUE_INCLUDE}/texts/catalogue.h)
file(READ ${BENCH_CATALOGUE_INCLUDE}/page_texts.json BENCH_PAGE_TEXTS)
string(STRIP "${BENCH_PAGE_TEXTS}" BENCH_PAGE_TEXTS)
file(GLOB BENCH_TRANSLATED_PICTURES ${BENCH_CATALOGUE_INCLUDE}/images/*.svg)
