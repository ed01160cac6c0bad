# Installation as a Linux desktop application, and the Debian package built with CPack.
#
#   cmake --install <build> --prefix <prefix>    lays out the program under <prefix>
#   cpack -G DEB  (in <build>)                   builds tangent-galvanometer_<version>-<revision>_<arch>.deb
#
# The package's program is built with Debian's hardening flags, as a Release build is by default
# wherever dpkg-buildflags is installed (cmake/debian-buildflags.cmake).
#
# The program reads its course documents from <program folder>/../share/tangent-galvanometer,
# so bin/ and share/ are fixed here rather than taken from GNUInstallDirs. The course
# documents themselves are installed by tools/docpdf, which makes them: the Russian ones and,
# in the same folders, the English ones named <document>.en.pdf and instruction.en.txt.
#
# Included from the top-level CMakeLists.txt after the program, the documents and the tests.

set(BENCH_ICON_SIZES 16 32 48 64 128 256)

# The icon theme's PNG sizes, rendered from the SVG icon into the build tree's share/icons.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/iconpng ${CMAKE_BINARY_DIR}/tools/iconpng)
set(BENCH_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/images/icon.svg)
set(BENCH_ICONS_DIR ${CMAKE_BINARY_DIR}/share/icons/hicolor)
set(BENCH_ICON_PNGS "")
foreach(size IN LISTS BENCH_ICON_SIZES)
    set(png ${BENCH_ICONS_DIR}/${size}x${size}/apps/${BENCH_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BENCH_ICONS_DIR}/${size}x${size}/apps
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:iconpng> ${BENCH_ICON_SVG} ${png} ${size}
        DEPENDS iconpng ${BENCH_ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND BENCH_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${BENCH_ICON_PNGS})

# The desktop entry and the AppStream component, named by the program's desktop id.
set(BENCH_DESKTOP_FILE ${CMAKE_BINARY_DIR}/share/applications/${BENCH_APP_ID}.desktop)
set(BENCH_METAINFO_FILE ${CMAKE_BINARY_DIR}/share/metainfo/${BENCH_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tangent-galvanometer.desktop.in ${BENCH_DESKTOP_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tangent-galvanometer.metainfo.xml.in ${BENCH_METAINFO_FILE} @ONLY)

# The program links only to the system's libraries, so it is installed without a search path
# of its own (Qt's project setup would give it $ORIGIN).
set_target_properties(tangent-galvanometer PROPERTIES INSTALL_RPATH "")
install(TARGETS tangent-galvanometer RUNTIME DESTINATION bin)
install(FILES ${BENCH_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${BENCH_METAINFO_FILE} DESTINATION share/metainfo)
install(FILES ${BENCH_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps RENAME ${BENCH_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE-LiberationSerif.txt
    DESTINATION share/doc/tangent-galvanometer)

# The package's documentation as Debian lays it out: the machine-readable copyright file, the
# package's changelog (changelog.Debian, as the version has a Debian revision) and the manual
# page in English and in each language it is written in (packaging/tangent-galvanometer.<code>.1.in),
# compressed with gzip -9n (no name, no time stamp, so the same sources give the same bytes).
# The pages' lists of the documents, and the documentation index's entries of the notes, are
# made from the table of documents (cmake/documents.cmake).
include(${PROJECT_SOURCE_DIR}/cmake/documents.cmake)
set(BENCH_DOC_DIR ${CMAKE_BINARY_DIR}/share/doc/tangent-galvanometer)
set(BENCH_MAN_DIR ${CMAKE_BINARY_DIR}/share/man)
set(BENCH_GZIPPED "")
# Compresses <source> into <folder>/<name>.gz.
function(bench_gzip source folder name)
    set(output ${folder}/${name}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
        COMMAND gzip -9nf ${folder}/${name}
        DEPENDS ${source}
        COMMENT "Compressing ${name}.gz"
        VERBATIM)
    set(BENCH_GZIPPED ${BENCH_GZIPPED} ${output} PARENT_SCOPE)
endfunction()
bench_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${BENCH_DOC_DIR} changelog.Debian)
# English is the manual's own language (man1); another language's page goes under its code.
foreach(code ${BENCH_DOCUMENT_LANGUAGES})
    set(page ${PROJECT_SOURCE_DIR}/packaging/tangent-galvanometer.${code}.1.in)
    set(section ${code}/man1)
    if(code STREQUAL "en")
        set(page ${PROJECT_SOURCE_DIR}/packaging/tangent-galvanometer.1.in)
        set(section man1)
    endif()
    if(NOT EXISTS ${page})
        continue()
    endif()
    set(BENCH_MANUAL_DOCUMENTS "${BENCH_MANUAL_DOCUMENTS_${code}}")
    configure_file(${page} ${CMAKE_BINARY_DIR}/packaging/${code}/tangent-galvanometer.1 @ONLY)
    bench_gzip(${CMAKE_BINARY_DIR}/packaging/${code}/tangent-galvanometer.1 ${BENCH_MAN_DIR}/${section} tangent-galvanometer.1)
    install(FILES ${BENCH_MAN_DIR}/${section}/tangent-galvanometer.1.gz DESTINATION share/man/${section})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${BENCH_GZIPPED})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${BENCH_DOC_DIR}/changelog.Debian.gz
    DESTINATION share/doc/tangent-galvanometer)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides
    RENAME tangent-galvanometer)
# The teachers' note in each language (tools/docpdf renders them), each registered with the
# desktop's documentation index as a document of its own.
foreach(entry ${BENCH_DOC_BASE_ENTRIES})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/doc-base/${entry} CONTENT "${BENCH_DOC_BASE_${entry}}" @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/doc-base/${entry} DESTINATION share/doc-base)
endforeach()

# The Debian package: its library dependencies are found by dpkg-shlibdeps. The documents are
# opened through xdg-open, hence the recommendation of xdg-utils and of a program for each
# kind of document: a PDF viewer (any, through the virtual package pdf-viewer) and a desktop
# text editor; and Qt's own texts, so that its file and print dialogs speak the bench's
# language. The Debian revision, raised for each new package of the same program version,
# lets a rebuilt package replace the installed one.
set(BENCH_DEBIAN_REVISION 1)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tangent-galvanometer)
set(CPACK_PACKAGE_VENDOR "The tangent-galvanometer bench developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Laboratory bench: the Earth's magnetic field with a tangent galvanometer")
# The long description's lines stay within 80 columns, as Debian's tools show them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A virtual laboratory bench for school and university physics: the
student determines the horizontal component of the Earth's magnetic field
with a tangent galvanometer. The source's EMF, its internal resistance and
the rheostat are set with sliders; the ammeter and the compass needle are
read and the field is worked out from the tangent of the needle's
deflection. The course reference, the description of the controls, the
step-by-step instruction and a note for teachers are included in Russian
and in English.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The tangent-galvanometer bench developers <developers@tangent-galvanometer.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BENCH_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, evince | atril | okular | mupdf | pdf-viewer, \
gnome-text-editor | gedit | mousepad | pluma | kate | featherpad")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# A real install into a temporary prefix, checked file by file, validated, started from an
# unrelated folder under Xvfb, and packed as a .deb.
add_test(NAME install
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/test_install.sh
            ${CMAKE_BINARY_DIR} ${BENCH_APP_ID} ${PROJECT_VERSION} ${PROJECT_VERSION}-${BENCH_DEBIAN_REVISION})
set_tests_properties(install PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
    ENVIRONMENT "CMAKE_COMMAND=${CMAKE_COMMAND};CPACK_COMMAND=${CMAKE_CPACK_COMMAND};ASAN_OPTIONS=detect_leaks=0;LC_ALL=C.UTF-8")
