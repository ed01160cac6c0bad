# The numbers the web build's program and its page scripts exchange (event kinds, slider
# actions and keys, dialog styles and answers, the file chooser's answers), written once in src/forms/web/protocol.json
# and made at configure time into
#   <build>/generated/forms/web/protocol.h   the C++ enums, checked against the runtime's own
#   <build>/generated/protocol.js            the page's FormsProtocol, prepended to the program
# Sets FORMS_WEB_PROTOCOL_INCLUDE and FORMS_WEB_PROTOCOL_JS.

set(table_file ${PROJECT_SOURCE_DIR}/src/forms/web/protocol.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_file})
file(READ ${table_file} table)

# The names of a group's members and their values, in the table's order.
function(protocol_members group names_out values_out)
    string(JSON count LENGTH "${table}" ${group})
    math(EXPR last "${count} - 1")
    set(names "")
    set(values "")
    foreach(i RANGE ${last})
        string(JSON name MEMBER "${table}" ${group} ${i})
        string(JSON value GET "${table}" ${group} ${name})
        list(APPEND names ${name})
        list(APPEND values ${value})
    endforeach()
    set(${names_out} ${names} PARENT_SCOPE)
    set(${values_out} ${values} PARENT_SCOPE)
endfunction()

set(header "// Made by cmake/web_protocol.cmake from src/forms/web/protocol.json; do not edit.\n#pragma once\n\n")
string(APPEND header "#include \"forms/controls.h\"\n#include \"forms/runtime.h\"\n\nnamespace forms::web {\n")
set(script "// Made by cmake/web_protocol.cmake from src/forms/web/protocol.json; do not edit.\nvar FormsProtocol = {\n")

foreach(group eventKinds scrollActions fileAnswers)
    protocol_members(${group} names values)
    string(SUBSTRING ${group} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${group} 1 -1 rest)
    string(REGEX REPLACE "s$" "" type "${first}${rest}")
    set(enumerators "")
    set(fields "")
    foreach(name value IN ZIP_LISTS names values)
        list(APPEND enumerators "${name} = ${value}")
        string(SUBSTRING ${name} 0 1 first)
        string(TOLOWER ${first} first)
        string(SUBSTRING ${name} 1 -1 rest)
        list(APPEND fields "${first}${rest}: ${value}")
    endforeach()
    list(JOIN enumerators ", " enumerators)
    list(JOIN fields ", " fields)
    string(APPEND header "\nenum class ${type} { ${enumerators} };\n")
    string(APPEND script "  ${group}: {${fields}},\n")
endforeach()

# Slider keys: the page sends a key's place in this list; the program reads the key there.
protocol_members(sliderKeys names values)
set(keys "")
set(fields "")
set(index 0)
foreach(name key IN ZIP_LISTS names values)
    list(APPEND keys "SliderKey::${key}")
    list(APPEND fields "${name}: ${index}")
    math(EXPR index "${index} + 1")
endforeach()
list(JOIN keys ", " keys)
list(JOIN fields ", " fields)
string(APPEND header "\n// The slider keys by the number the page sends for them.\ninline constexpr SliderKey sliderKeys[] = {${keys}};\n")
string(APPEND script "  sliderKeys: {${fields}},\n")

# Dialog styles and answers are the runtime's own numbers.
foreach(group dialogStyles dialogAnswers)
    protocol_members(${group} names values)
    set(fields "")
    foreach(name value IN ZIP_LISTS names values)
        string(APPEND header "static_assert(${name} == ${value}, \"${name} as the page knows it\");\n")
        list(APPEND fields "${name}: ${value}")
    endforeach()
    list(JOIN fields ", " fields)
    string(APPEND script "  ${group}: {${fields}},\n")
endforeach()

string(APPEND header "\n} // namespace forms::web\n")
string(APPEND script "};\n")

set(FORMS_WEB_PROTOCOL_INCLUDE ${CMAKE_BINARY_DIR}/generated)
set(FORMS_WEB_PROTOCOL_JS ${CMAKE_BINARY_DIR}/generated/protocol.js)
file(CONFIGURE OUTPUT ${FORMS_WEB_PROTOCOL_INCLUDE}/forms/web/protocol.h CONTENT "${header}")
file(CONFIGURE OUTPUT ${FORMS_WEB_PROTOCOL_JS} CONTENT "${script}")
