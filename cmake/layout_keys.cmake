# The letters of the standard keyboard's letter keys in the Latin and the Russian layouts,
# written once in src/forms/layout_keys.json and made at configure time into
#   <build>/generated/forms/layout_keys.h   the two layouts' letters key by key (the desktop's menus)
#   <build>/generated/layout_keys.js        the page's FormsLayoutKeys: the Russian letter by the
#                                           key's code (the page's menus)
# Sets FORMS_LAYOUT_KEYS_INCLUDE and FORMS_LAYOUT_KEYS_JS.

set(layout_keys_file ${PROJECT_SOURCE_DIR}/src/forms/layout_keys.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_keys_file})
file(READ ${layout_keys_file} layout_keys)

string(JSON count LENGTH "${layout_keys}" keys)
math(EXPR last "${count} - 1")
set(latin "")
set(russian "")
set(fields "")
foreach(i RANGE ${last})
    string(JSON code MEMBER "${layout_keys}" keys ${i})
    string(JSON latin_letter GET "${layout_keys}" keys ${code} 0)
    string(JSON russian_letter GET "${layout_keys}" keys ${code} 1)
    string(APPEND latin "${latin_letter}")
    string(APPEND russian "${russian_letter}")
    list(APPEND fields "${code}: '${russian_letter}'")
endforeach()
list(JOIN fields ", " fields)

set(FORMS_LAYOUT_KEYS_INCLUDE ${CMAKE_BINARY_DIR}/generated)
set(FORMS_LAYOUT_KEYS_JS ${CMAKE_BINARY_DIR}/generated/layout_keys.js)
file(CONFIGURE OUTPUT ${FORMS_LAYOUT_KEYS_INCLUDE}/forms/layout_keys.h CONTENT
"// Made by cmake/layout_keys.cmake from src/forms/layout_keys.json; do not edit.
#pragma once

namespace forms {

// The letter of each letter key of the standard keyboard in the Latin layout, and at the same
// place the letter of the same key in the Russian layout.
inline constexpr char16_t latinLayoutKeys[] = u\"${latin}\";
inline constexpr char16_t russianLayoutKeys[] = u\"${russian}\";

} // namespace forms
")
file(CONFIGURE OUTPUT ${FORMS_LAYOUT_KEYS_JS} CONTENT
"// Made by cmake/layout_keys.cmake from src/forms/layout_keys.json; do not edit.
var FormsLayoutKeys = {${fields}};
")
