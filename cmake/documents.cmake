# The documents that go with the bench, written once in resources/docs/documents.json, in
# Russian and in every language of po/: the Russian one made from resources/docs/<source> as
# <file>, another language's from the source and as the file with the language's code before
# the extension (spravka1.en.md as spravka1.en.pdf). Sets, one entry a document in a language,
# in the same order:
#   BENCH_DOCUMENT_SOURCES   the source's absolute path
#   BENCH_DOCUMENT_FILES     the file's name as installed and served
#   BENCH_DOCUMENT_KINDS     course (the program's documents folder) or note (the documentation)
# A document with a web page (html) has a second entry for it, from the same source.
# For the package (cmake/install.cmake) it sets
#   BENCH_DOCUMENT_LANGUAGES        ru, then the code of each language of po/
#   BENCH_MANUAL_DOCUMENTS_<code>   the entries of a manual page's list of files, in roff: each
#                                   document as installed in every language, and what it is
#                                   about in the language <code>
#   BENCH_DOC_BASE_ENTRIES          the documentation index's entry of each note in each
#                                   language, by its name (tangent-galvanometer-teachers-en)
#   BENCH_DOC_BASE_<entry>          the entry's text, in the note's language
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
set(BENCH_DOCUMENT_LANGUAGES ru ${documents_codes})
# Where the package installs a document of each kind.
set(documents_installed_course /usr/share/tangent-galvanometer)
set(documents_installed_note /usr/share/doc/tangent-galvanometer)

# `name` with `.code` before its extension.
function(name_in_language name code out)
    string(REGEX REPLACE "(\\.[^.]*)$" ".${code}\\1" name_in_language "${name}")
    set(${out} ${name_in_language} PARENT_SCOPE)
endfunction()

# A plain text as the text of a manual page: its backslashes written as roff escapes them, and a
# dot or apostrophe that would open a line taken as text.
function(documents_roff text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A field of the documentation index, "<name>: <text>", broken into lines of at most 72
# characters, each after the first begun with a space, as a field runs on.
function(documents_field name text out)
    string(ASCII 1 semicolon)
    string(ASCII 128 continuation_first)
    string(ASCII 191 continuation_last)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REGEX MATCHALL "[^ ]+" words "${text}")
    set(field "")
    set(line "${name}:")
    foreach(word IN LISTS words)
        # Characters, not bytes: a UTF-8 character's continuation bytes are not counted.
        string(REGEX REPLACE "[${continuation_first}-${continuation_last}]" "" counted "${line} ${word}")
        string(LENGTH "${counted}" length)
        if(length GREATER 72)
            string(APPEND field "${line}\n ")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND field "${line}")
    string(REPLACE "${semicolon}" ";" field "${field}")
    set(${out} "${field}" PARENT_SCOPE)
endfunction()

set(BENCH_DOCUMENT_SOURCES "")
set(BENCH_DOCUMENT_FILES "")
set(BENCH_DOCUMENT_KINDS "")
set(documents_names "")
foreach(code ${BENCH_DOCUMENT_LANGUAGES})
    set(BENCH_MANUAL_DOCUMENTS_${code} "")
endforeach()
set(BENCH_DOC_BASE_ENTRIES "")
string(JSON documents_count LENGTH "${documents_table}" documents)
math(EXPR documents_last "${documents_count} - 1")
foreach(i RANGE ${documents_last})
    string(JSON source GET "${documents_table}" documents ${i} source)
    string(JSON file GET "${documents_table}" documents ${i} file)
    string(JSON kind GET "${documents_table}" documents ${i} kind)
    string(JSON about GET "${documents_table}" documents ${i} about en)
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

    # The document as installed in each language, by language code.
    set(installed_ru ${documents_installed_${kind}}/${file})
    foreach(code ${documents_codes})
        name_in_language(${file} ${code} file_in_language)
        set(installed_${code} ${documents_installed_${kind}}/${file_in_language})
    endforeach()
    set(manual_files "")
    foreach(code ${BENCH_DOCUMENT_LANGUAGES})
        string(REPLACE "-" "\\-" path "${installed_${code}}")
        list(APPEND manual_files ".I ${path}")
    endforeach()
    list(JOIN manual_files "\n.TQ\n" manual_files)
    foreach(code ${BENCH_DOCUMENT_LANGUAGES})
        string(JSON about_in_language GET "${documents_table}" documents ${i} about ${code})
        documents_roff("${about_in_language}" about_in_language)
        string(APPEND BENCH_MANUAL_DOCUMENTS_${code} ".TP\n${manual_files}\n${about_in_language}\n")
    endforeach()

    # A note is registered with the documentation index in each language, under the package's
    # name, the note's and the language's (none for Russian).
    if(kind STREQUAL "note")
        get_filename_component(stem ${file} NAME_WE)
        foreach(code ${BENCH_DOCUMENT_LANGUAGES})
            set(entry tangent-galvanometer-${stem}-${code})
            if(code STREQUAL "ru")
                set(entry tangent-galvanometer-${stem})
            endif()
            string(JSON title GET "${documents_table}" documents ${i} title ${code})
            string(JSON about_in_language GET "${documents_table}" documents ${i} about ${code})
            documents_field(Abstract "${about_in_language}" abstract)
            list(APPEND BENCH_DOC_BASE_ENTRIES ${entry})
            set(BENCH_DOC_BASE_${entry} "Document: ${entry}
Title: ${title}
Author: The tangent-galvanometer bench developers
${abstract}
Section: Science/Physics

Format: PDF
Files: ${installed_${code}}
")
        endforeach()
    endif()
endforeach()
foreach(code ${BENCH_DOCUMENT_LANGUAGES})
    string(REGEX REPLACE "\n$" "" BENCH_MANUAL_DOCUMENTS_${code} "${BENCH_MANUAL_DOCUMENTS_${code}}")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/help/document_names.h CONTENT
"// Made by cmake/documents.cmake from resources/docs/documents.json; do not edit.
#pragma once

namespace help {

${documents_names}
} // namespace help
")
