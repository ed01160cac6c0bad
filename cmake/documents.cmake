# The documents that go with the bench, written once in resources/docs/documents.json, in
# Russian and in every language of po/: the Russian one made from resources/docs/<source> as
# <file>, another language's from the source and as the file with the language's code before
# the extension (spravka1.en.md as spravka1.en.pdf). Sets, one entry a document in a language,
# in the same order:
#   BENCH_DOCUMENT_SOURCES   the source's absolute path
#   BENCH_DOCUMENT_FILES     the file's name as installed and served
#   BENCH_DOCUMENT_KINDS     course (the program's documents folder) or note (the documentation)
# A document with a web page (html) has a second entry for it, from the same source.
# and makes <build>/generated/help/document_names.h, the names of the documents the program opens.

set(documents_table_file ${PROJECT_SOURCE_DIR}/resources/docs/documents.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${documents_table_file})
file(READ ${documents_table_file} documents_table)
file(GLOB documents_po_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(documents_codes "")
foreach(po ${documents_po_files})
    get_filename_component(code ${po} NAME_WE)
    list(APPEND documents_codes ${code})
endforeach()
list(SORT documents_codes)

# `name` with `.code` before its extension.
function(name_in_language name code out)
    string(REGEX REPLACE "(\\.[^.]*)$" ".${code}\\1" name_in_language "${name}")
    set(${out} ${name_in_language} PARENT_SCOPE)
endfunction()

set(BENCH_DOCUMENT_SOURCES "")
set(BENCH_DOCUMENT_FILES "")
set(BENCH_DOCUMENT_KINDS "")
set(documents_names "")
string(JSON documents_count LENGTH "${documents_table}" documents)
math(EXPR documents_last "${documents_count} - 1")
foreach(i RANGE ${documents_last})
    string(JSON source GET "${documents_table}" documents ${i} source)
    string(JSON file GET "${documents_table}" documents ${i} file)
    string(JSON kind GET "${documents_table}" documents ${i} kind)
    string(JSON about GET "${documents_table}" documents ${i} about)
    string(JSON name ERROR_VARIABLE no_name GET "${documents_table}" documents ${i} name)
    if(NOT no_name)
        string(APPEND documents_names "// ${about}\ninline constexpr const char* ${name} = \"${file}\";\n")
    endif()
    string(JSON html ERROR_VARIABLE no_html GET "${documents_table}" documents ${i} html)
    set(renditions ${file})
    if(NOT no_html)
        list(APPEND renditions ${html})
    endif()
    foreach(rendition ${renditions})
        list(APPEND BENCH_DOCUMENT_SOURCES ${PROJECT_SOURCE_DIR}/resources/docs/${source})
        list(APPEND BENCH_DOCUMENT_FILES ${rendition})
        list(APPEND BENCH_DOCUMENT_KINDS ${kind})
        foreach(code ${documents_codes})
            name_in_language(${source} ${code} source_in_language)
            name_in_language(${rendition} ${code} file_in_language)
            list(APPEND BENCH_DOCUMENT_SOURCES ${PROJECT_SOURCE_DIR}/resources/docs/${source_in_language})
            list(APPEND BENCH_DOCUMENT_FILES ${file_in_language})
            list(APPEND BENCH_DOCUMENT_KINDS ${kind})
        endforeach()
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/help/document_names.h CONTENT
"// Made by cmake/documents.cmake from resources/docs/documents.json; do not edit.
#pragma once

namespace help {

${documents_names}
} // namespace help
")
