# The bench installed as a desktop application. `cmake --install` into a temporary prefix lays
# out the program, its desktop entry, icons, AppStream component, course documents and teachers'
# note (in Russian and, beside them, in English), manual pages, changelog, copyright and
# licences; the desktop's validators accept
# them; the installed program, started from an unrelated folder, hands its installed reference
# to the desktop's opener from File > Справка; `cpack -G DEB` builds a package that depends on
# the Debian runtime libraries only, whose version carries a Debian revision, and that lintian
# passes without an error or a warning. A plain Release build of the same sources is configured
# with Debian's hardening flags by default; when this build has them (BENCH_DEBIAN_BUILDFLAGS),
# the packaged program is checked to carry them.
# Usage: test_install.sh BUILD_DIR APP_ID VERSION PACKAGE_VERSION
# (CMAKE_COMMAND and CPACK_COMMAND name the tools if they are not the ones on the PATH.)
source "$(dirname "$0")/../realwindow/window_test_lib.sh"
BUILD=$(realpath "$1")
APP_ID=$2
VERSION=$3
PACKAGE_VERSION=$4
CMAKE=${CMAKE_COMMAND:-cmake}
CPACK=${CPACK_COMMAND:-cpack}
SOURCE=$(realpath "$(dirname "$0")/../..")

WORK=$(mktemp -d)
trap 'cleanup; rm -rf "$WORK"' EXIT
PREFIX=$WORK/prefix

# What an install holds, relative to its prefix, sorted.
expected_files() {
    local size
    {
        echo "bin/tangent-galvanometer"
        echo "share/applications/$APP_ID.desktop"
        echo "share/metainfo/$APP_ID.metainfo.xml"
        echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
        for size in 16 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
        echo "share/tangent-galvanometer/spravka1.pdf"
        echo "share/tangent-galvanometer/uprav.pdf"
        echo "share/tangent-galvanometer/spravka1.html"
        echo "share/tangent-galvanometer/uprav.html"
        echo "share/tangent-galvanometer/instruction.txt"
        echo "share/tangent-galvanometer/spravka1.en.pdf"
        echo "share/tangent-galvanometer/uprav.en.pdf"
        echo "share/tangent-galvanometer/spravka1.en.html"
        echo "share/tangent-galvanometer/uprav.en.html"
        echo "share/tangent-galvanometer/instruction.en.txt"
        echo "share/doc/tangent-galvanometer/LICENSE"
        echo "share/doc/tangent-galvanometer/LICENSE-LiberationSerif.txt"
        echo "share/doc/tangent-galvanometer/copyright"
        echo "share/doc/tangent-galvanometer/changelog.Debian.gz"
        echo "share/doc/tangent-galvanometer/teachers.pdf"
        echo "share/doc/tangent-galvanometer/teachers.en.pdf"
        echo "share/doc/tangent-galvanometer/teachers.html"
        echo "share/doc/tangent-galvanometer/teachers.en.html"
        echo "share/man/man1/tangent-galvanometer.1.gz"
        echo "share/man/ru/man1/tangent-galvanometer.1.gz"
        echo "share/doc-base/tangent-galvanometer-teachers"
        echo "share/doc-base/tangent-galvanometer-teachers-en"
        echo "share/lintian/overrides/tangent-galvanometer"
    } | LC_ALL=C sort
}

# --- The install -------------------------------------------------------------------------

install_into_prefix() {
    "$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; return 1; }
}
check "cmake --install into a temporary prefix succeeds" install_into_prefix

installed_files() { (cd "$PREFIX" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort); }
same_files() { diff <(expected_files) <(installed_files); }
check "the install holds exactly the program, desktop files, icons, documents and licences" same_files

check "the installed program is executable" [ -x "$PREFIX/bin/tangent-galvanometer" ]
no_search_path() { ! readelf -d "$PREFIX/bin/tangent-galvanometer" | grep -Eq 'RPATH|RUNPATH'; }
check "the installed program carries no library search path of its own" no_search_path

# A document's web page: in its language (Russian where the name gives none), with a heading.
web_page() { grep -q "<html lang=\"${2:-ru}\">" "$1" && grep -q "<h1" "$1"; }
for doc in tangent-galvanometer/spravka1 tangent-galvanometer/uprav doc/tangent-galvanometer/teachers; do
    for language in "" .en; do
        check "$doc$language.pdf is a PDF" [ "$(head -c 5 "$PREFIX/share/$doc$language.pdf" 2>/dev/null)" = "%PDF-" ]
        check "$doc$language.html is a web page in its language with its headings" \
            web_page "$PREFIX/share/$doc$language.html" "${language#.}"
    done
done
for instruction in instruction.txt instruction.en.txt; do
    check "$instruction is the course's instruction" \
        cmp -s "$PREFIX/share/tangent-galvanometer/$instruction" "$SOURCE/resources/docs/$instruction"
done
# Each note for teachers is registered with the documentation index under its own name, and
# names the installed file.
for note in teachers:teachers teachers-en:teachers.en; do
    check "doc-base entry tangent-galvanometer-${note%%:*} names /usr/share/doc/tangent-galvanometer/${note#*:}.pdf" \
        grep -qx "Files: /usr/share/doc/tangent-galvanometer/${note#*:}.pdf" \
        "$PREFIX/share/doc-base/tangent-galvanometer-${note%%:*}"
done
check "the licence files are the repository's" cmp -s "$PREFIX/share/doc/tangent-galvanometer/LICENSE" "$SOURCE/LICENSE"

# --- Debian's documentation: copyright, changelog, manual pages ----------------------------

DOC=$PREFIX/share/doc/tangent-galvanometer
# A standalone licence paragraph of the copyright file as plain text: the paragraph that opens
# with "License: NAME", without that line, its lines' leading space, "." as an empty line.
licence_text() {
    awk -v name="License: $1" 'BEGIN { RS = ""; FS = "\n" } $1 == name {
        for (i = 2; i <= NF; ++i) { line = substr($i, 2); print line == "." ? "" : line } }' "$DOC/copyright"
}
# The paragraph of the copyright file that holds the line given.
paragraph_with() {
    awk -v line="$1" 'BEGIN { RS = ""; FS = "\n" } { for (i = 1; i <= NF; ++i) if ($i == line) print }' "$DOC/copyright"
}
# The program's licence as LICENSE words it: from the permission to the disclaimer's end.
program_licence() { sed -n '/^Permission is hereby granted/,/^SOFTWARE\.$/p' "$SOURCE/LICENSE"; }
has_first_line() { [ "$(head -n 1 "$1")" = "$2" ] || { echo "  first line of $(basename "$1"): $(head -n 1 "$1")"; return 1; }; }
check "the copyright file is machine-readable (DEP-5)" \
    has_first_line "$DOC/copyright" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
check "the copyright file's Expat licence is the program's LICENSE" diff <(licence_text Expat) <(program_licence)
fonts_covered() {
    paragraph_with "Files: resources/fonts/*" | grep -qxF "License: OFL-1.1" &&
        grep -q "Red Hat, Inc. with Reserved Font Name Liberation" "$DOC/copyright" &&
        [ "$(licence_text OFL-1.1 | grep -c .)" -gt 50 ]
}
check "the copyright file covers the Liberation fonts under the full SIL OFL 1.1" fonts_covered

# gzip -9n: the header holds no file name and no time stamp, and says "best compression".
gzip_9n() { [ "$(head -c 9 "$1" | od -An -tx1 | tr -d ' \n')" = "1f8b08000000000002" ] && gzip -t "$1"; }
check "changelog.Debian.gz is compressed with gzip -9n" gzip_9n "$DOC/changelog.Debian.gz"
changelog_version() { zcat "$DOC/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version 2>/dev/null; }
check "the changelog's newest entry is the package's version $PACKAGE_VERSION" \
    [ "$(changelog_version)" = "$PACKAGE_VERSION" ]
for page in man1 ru/man1; do
    MANPAGE=$PREFIX/share/man/$page/tangent-galvanometer.1.gz
    check "the $page manual page is compressed with gzip -9n" gzip_9n "$MANPAGE"
    # What man itself says while formatting the page: nothing, for a page without mistakes.
    man_quiet() { [ -z "$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$MANPAGE" 2>&1 >/dev/null)" ]; }
    check "man formats the $page page without a warning" man_quiet
done
# The line under a heading of the formatted page, its spaces squeezed.
man_section() {
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$PREFIX/share/man/$1/tangent-galvanometer.1.gz" 2>/dev/null |
        grep -A1 -x "$2" | tail -n 1 | tr -s ' '
}
check "the English manual page names the program" \
    grep -qF "tangent-galvanometer - laboratory bench: the Earth's magnetic field" <(man_section man1 NAME)
check "the Russian manual page names the program in Russian" \
    grep -qF "tangent-galvanometer - лабораторная установка: магнитное поле Земли" <(man_section ru/man1 ИМЯ)
# The lines of a section of the formatted page, from its heading to the next, each without the
# indent.
man_lines() {
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$PREFIX/share/man/$1/tangent-galvanometer.1.gz" 2>/dev/null |
        awk -v heading="$2" '$0 == heading { within = 1; next } /^[^ ]/ { within = 0 } within { sub(/^ +/, ""); print }'
}
# Every document installed (its PDF or text; a web page is told of in general) is a line of the
# page's list of files, as the package installs it under /usr.
lists_documents() {
    local listed document missing=0
    listed=$(man_lines "$1" "$2")
    for document in $(cd "$PREFIX" && find share/tangent-galvanometer share/doc/tangent-galvanometer -name '*.pdf' &&
                      find share/tangent-galvanometer -name '*.txt'); do
        grep -qxF "/usr/$document" <<<"$listed" || { echo "  $1 $2 does not list /usr/$document"; missing=1; }
    done
    return $missing
}
check "the English manual page lists every document installed, in each language" lists_documents man1 FILES
check "the Russian manual page lists every document installed, in each language" lists_documents ru/man1 ФАЙЛЫ

# --- Icons ---------------------------------------------------------------------------------

check "the scalable icon is the program's SVG icon" \
    cmp -s "$PREFIX/share/icons/hicolor/scalable/apps/$APP_ID.svg" "$SOURCE/resources/images/icon.svg"
# A rendered icon is square at its size, and a picture rather than a flat fill.
icon_rendered() {
    local png="$PREFIX/share/icons/hicolor/$1x$1/apps/$APP_ID.png" facts
    facts=$(identify -format '%m %w %h %k' "$png" 2>/dev/null) || return 1
    echo "  $1 px icon: $facts (format, width, height, colours)"
    set -- "$1" $facts
    [ "$2" = PNG ] && [ "$3" -eq "$1" ] && [ "$4" -eq "$1" ] && [ "$5" -ge 16 ]
}
for size in 16 32 48 64 128 256; do
    check "the ${size}x${size} icon is a ${size} px PNG picture" icon_rendered "$size"
done
# The 256 px rendering keeps the icon's design: dark rounded background at the corners' inside,
# the light compass card around the centre.
centre_and_edge() {
    local png="$PREFIX/share/icons/hicolor/256x256/apps/$APP_ID.png" corner edge
    corner=$(convert "$png" -format '%[fx:int(255*p{1,1}.a)]' info:)
    edge=$(convert "$png" -format '%[fx:int(255*(p{128,20}.r+p{128,20}.g+p{128,20}.b)/3)],%[fx:int(255*p{128,20}.a)]' info:)
    echo "  256 px icon: corner alpha $corner, top-middle grey level and alpha $edge"
    [ "$corner" -lt 128 ] && [ "${edge#*,}" -eq 255 ]
}
check "the 256 px icon has transparent rounded corners and an opaque body" centre_and_edge

# --- Desktop entry -------------------------------------------------------------------------

DESKTOP=$PREFIX/share/applications/$APP_ID.desktop
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$DESKTOP"
has_line() { grep -qxF "$2" "$1" || { echo "  no line '$2' in $(basename "$1")"; return 1; }; }
for line in "Type=Application" "Name=Tangent Galvanometer" "Name[ru]=Тангенс-гальванометр" \
    "Icon=$APP_ID" "Exec=tangent-galvanometer" "Terminal=false" "Categories=Education;Science;Physics;"; do
    check "the desktop entry has $line" has_line "$DESKTOP" "$line"
done
comments() { grep -q '^Comment=.' "$DESKTOP" && grep -q '^Comment\[ru\]=.*магнитного поля Земли' "$DESKTOP"; }
check "the desktop entry has an English and a Russian comment" comments
check "the desktop entry's command is the installed program's name" \
    [ -x "$PREFIX/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$DESKTOP")" ]

# --- AppStream component -------------------------------------------------------------------

METAINFO=$PREFIX/share/metainfo/$APP_ID.metainfo.xml
check "appstreamcli validates the component" appstreamcli validate --no-net "$METAINFO"
check "appstreamcli validates the installed tree (component, desktop entry, icons)" \
    appstreamcli validate-tree --no-net "$PREFIX"
has_text() { grep -qF "$2" "$1" || { echo "  no '$2' in $(basename "$1")"; return 1; }; }
for text in "<id>$APP_ID</id>" "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" \
    "<project_license>MIT AND OFL-1.1</project_license>" "<metadata_license>CC0-1.0</metadata_license>" \
    "<name>Tangent Galvanometer</name>" "<name xml:lang=\"ru\">Тангенс-гальванометр</name>" \
    "<content_rating type=\"oars-1.1\"/>"; do
    check "the component has $text" has_text "$METAINFO" "$text"
done
# The package points at no address of its own that nobody serves: everything it shows it ships.
no_web_address() { ! grep -HnE 'https?://' "$METAINFO" "$DESKTOP"; }
check "the component and the desktop entry point at no web address" no_web_address
newest_release() { grep -o '<release version="[^"]*"' "$METAINFO" | head -n 1 | cut -d'"' -f2; }
check "the newest release in the component is the program's version $VERSION" [ "$(newest_release)" = "$VERSION" ]

# --- The installed program, started from an unrelated folder -------------------------------

# The desktop's opener replaced by one that records what it is asked to open.
mkdir -p "$WORK/opener"
cat >"$WORK/opener/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$#" "\$@" >>"$WORK/opened"
SCRIPT
chmod +x "$WORK/opener/xdg-open"
export PATH="$WORK/opener:$PATH"

start_display
start_program "$PREFIX/bin/tangent-galvanometer" || finish
window_geometry "$MAIN_WINDOW"
# "Файл" is the first menu at the window's top-left; its menu drops down as a window of its own.
xdotool mousemove $((WIN_X + 20)) $((WIN_Y + 9)) click 1
find_popup() {
    POPUP=$(xdotool search --onlyvisible --class tangent-galvanometer 2>/dev/null | grep -vx "$MAIN_WINDOW" | head -n 1)
    [ -n "$POPUP" ]
}
check "the File menu drops down" wait_for "the File menu" 10 find_popup
if [ -n "$POPUP" ]; then
    window_geometry "$POPUP"
    # Справка is the menu's first item, one text line high under the menu's top edge.
    xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + 11)) click 1
fi
check "File > Справка calls the desktop's opener" wait_for "the opener's call" 10 [ -s "$WORK/opened" ]
expected_call=$(printf '%s\n' 1 "file://$(realpath "$PREFIX")/share/tangent-galvanometer/spravka1.pdf")
echo "  the opener was called with: $(tr '\n' ' ' <"$WORK/opened" 2>/dev/null)"
check "the opener got one argument: the installed spravka1.pdf's absolute file address" \
    [ "$(cat "$WORK/opened" 2>/dev/null)" = "$expected_call" ]
kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""

# --- A plain Release build is hardened ------------------------------------------------------

# Configured only: its compile commands and link flags are what the build would use.
release_configured() {
    "$CMAKE" -S "$SOURCE" -B "$WORK/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$WORK/release.log" 2>&1 || { cat "$WORK/release.log"; return 1; }
}
check "a plain Release build configures" release_configured
compiled_with() { grep -F '"command"' "$WORK/release/compile_commands.json" | grep -F 'src/main.cpp' | grep -q -- "$1"; }
linked_with() { grep -A8 '^build bin/tangent-galvanometer:' "$WORK/release/build.ninja" | grep '^ *LINK_FLAGS' | grep -q -- "$1"; }
check "it takes Debian's build flags by default" grep -qx 'BENCH_DEBIAN_BUILDFLAGS:BOOL=ON' "$WORK/release/CMakeCache.txt"
check "the program is compiled with fortified C library calls" compiled_with '-D_FORTIFY_SOURCE='
check "and the stack protector" compiled_with '-fstack-protector-strong'
check "and linked with read-only relocations" linked_with '-z,relro'
check "and immediate binding" linked_with '-z,now'
check "at the Release build's optimisation" compiled_with '-O3'
rm -rf "$WORK/release"

# --- The Debian package --------------------------------------------------------------------

build_deb() {
    command -v dpkg-shlibdeps >/dev/null || { echo "  dpkg-shlibdeps (Debian package dpkg-dev) is needed"; return 1; }
    command -v file >/dev/null || { echo "  file (Debian package file) is needed"; return 1; }
    "$CPACK" --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 ||
        { cat "$WORK/cpack.log"; return 1; }
    DEB=$(ls "$WORK"/deb/*.deb)
    [ "$(echo "$DEB" | wc -l)" -eq 1 ] && [ -f "$DEB" ]
}
check "cpack -G DEB builds one .deb" build_deb
if [ -n "${DEB:-}" ] && [ -f "$DEB" ]; then
    field() { dpkg-deb -f "$DEB" "$1"; }
    depends=$(field Depends)
    echo "  $(basename "$DEB"): $(stat -c %s "$DEB") bytes"
    echo "  Depends: $depends"
    echo "  Recommends: $(field Recommends)"
    check "the package is tangent-galvanometer $PACKAGE_VERSION, the program's version with a Debian revision" \
        [ "$(field Package) $(field Version)" = "tangent-galvanometer $PACKAGE_VERSION" ]
    named_by_version() { [[ "$(basename "$DEB")" == "tangent-galvanometer_${PACKAGE_VERSION}_"*.deb ]]; }
    check "the package's file is named by that version" named_by_version
    for library in libqt6widgets6 libqt6svg6 libqt6gui6 libqt6core6 libc6; do
        check "the package depends on $library" grep -Eq "(^|, )$library( |,|$)" <<<"$depends"
    done
    check "the package depends on no development package" bash -c '! grep -q -- "-dev\b" <<<"$1"' _ "$depends"
    recommends() { grep -Eq "(^|, )$1(,|$)" <<<"$(field Recommends)"; }
    check "the package recommends xdg-utils" recommends "xdg-utils"
    check "and a PDF viewer, any one" recommends "evince \| atril \| okular \| mupdf \| pdf-viewer"
    check "and a desktop text editor" recommends "gnome-text-editor \| gedit \| mousepad \| pluma \| kate \| featherpad"
    packaged_files() { dpkg-deb --fsys-tarfile "$DEB" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort; }
    check "the package holds the install's files under /usr" diff <(expected_files) <(packaged_files)
    stripped() { dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/bin/tangent-galvanometer >"$WORK/packaged-program" &&
        file "$WORK/packaged-program" | grep -q ', stripped'; }
    check "the packaged program is stripped" stripped

    # lintian's tags, one a line: "E:", "W:" for errors and warnings, "I:" for information.
    lintian -I "$DEB" >"$WORK/lintian.log" 2>"$WORK/lintian.err"
    echo "  lintian: $(grep -c . "$WORK/lintian.log") tags; $(tr '\n' ' ' <"$WORK/lintian.err")"
    sed 's/^/  /' "$WORK/lintian.log"
    lintian_ran() { [ -n "$(lintian --version 2>/dev/null)" ] && ! grep -q '^internal error' "$WORK/lintian.err"; }
    check "lintian checks the package" lintian_ran
    check "lintian finds no error and no warning in the package" bash -c '! grep -Eq "^[EW]: " "$1"' _ "$WORK/lintian.log"

    # The build's own setting of the Debian build flags, and what the packaged program carries.
    # (The tests' own build is a Debug build with the sanitizers, which leaves them out.)
    if grep -qx 'BENCH_DEBIAN_BUILDFLAGS:BOOL=ON' "$BUILD/CMakeCache.txt"; then
        check "lintian reports no missing hardening in the packaged program" \
            bash -c '! grep -q "hardening-no" "$1"' _ "$WORK/lintian.log"
        bind_now() { readelf -d "$WORK/packaged-program" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW'; }
        check "the packaged program binds immediately (bindnow)" bind_now
        check "the packaged program has read-only relocations (relro)" \
            bash -c 'readelf -lW "$1" | grep -q GNU_RELRO' _ "$WORK/packaged-program"
        fortified() { readelf --dyn-syms -W "$WORK/packaged-program" | grep -q '__[a-z_]*_chk@'; }
        check "the packaged program calls the fortified C library functions" fortified
    else
        echo "  the build has no Debian build flags (BENCH_DEBIAN_BUILDFLAGS): its hardening is not checked"
    fi
fi

finish
