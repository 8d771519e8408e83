#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it from the outside, the
# way Debian's tools and a packager see it: the files it installs, its control
# fields, the desktop entries, the metainfo, the manual page and lintian.
#
# Usage: tests/package/check_package.sh [BUILD_DIR]   (default: build)
# Prints the package's path on the last line.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd) || exit 1

failures=0
fail() {
    echo "FAIL [check_package]: $*" >&2
    failures=$((failures + 1))
}
ok() { echo "ok   [check_package]: $*"; }
die() {
    echo "FAIL [check_package]: $*" >&2
    exit 1
}

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

version=$(cache_value CMAKE_PROJECT_VERSION)
home_page=$(cache_value PAUSEWELL_HOME_PAGE)
[ -n "$version" ] || die "$build is not a configured build folder"

cmake --build "$build" -j"$(nproc)" || die "the build failed"
rm -f "$build"/pausewell_*.deb
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || {
    cat "$build/cpack.log" >&2
    die "cpack -G DEB failed"
}
deb="$build/pausewell_${version}_amd64.deb"
[ -f "$deb" ] || die "cpack did not write $deb"
ok "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

work=$(mktemp -d /tmp/pausewell-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root" || die "dpkg-deb cannot unpack the package"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/list"

# --- Control fields
field() { dpkg-deb -f "$deb" "$1"; }
for case in "Package pausewell" "Version $version" "Section utils" "Architecture amd64"; do
    read -r name want <<<"$case"
    [ "$(field "$name")" = "$want" ] || fail "$name is \"$(field "$name")\", not \"$want\""
done
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer \"$(field Maintainer)\" is not \"name <address>\""
[ "$(field Homepage)" = "$home_page" ] || fail "Homepage is \"$(field Homepage)\", not \"$home_page\""
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "the description has no long part"
depends=$(field Depends)
# What the program loads by name at run time, and what dpkg-shlibdeps found.
for dep in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad \
    gstreamer1.0-plugins-ugly gstreamer1.0-pulseaudio fonts-liberation libqt6widgets6 libc6; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done
ok "control: $(field Package) $(field Version), Section $(field Section), Depends: $depends"

# --- The files a person needs, at the places desktops and tools look
app_id=$(sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p' "$work/list")
[[ "$(wc -l <<<"$app_id")" = 1 && -n "$app_id" ]] || die "expected exactly one desktop entry, found: ${app_id:-none}"
[[ "$app_id" =~ ^[a-z_][a-z0-9_]*(\.[a-z_][a-z0-9_]*)+\.[A-Za-z][A-Za-z0-9_]*$ ]] ||
    fail "application ID \"$app_id\" is not a reverse-DNS name"
expected=(
    /usr/bin/pausewell
    /usr/lib/pausewell/pausewell
    "/usr/share/applications/$app_id.desktop"
    "/etc/xdg/autostart/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    /usr/share/man/man1/pausewell.1.gz
    /usr/share/doc/pausewell/copyright
    /usr/share/doc/pausewell/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# The media files the build makes, from the list it reads too.
media_files=$(grep -v '^#' "$repo/src/routine/MediaFiles.txt" | sort -u)
videos=$(grep -c '\.mpg$' <<<"$media_files")
[ "$videos" = 17 ] || fail "the media list names $videos videos, not 17"
grep -qx tada.wav <<<"$media_files" || fail "the media list lacks tada.wav"
for file in $media_files; do
    expected+=("/usr/lib/pausewell/Stretch/$file")
done
missing=0
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/list" || {
        fail "the package lacks $path"
        missing=$((missing + 1))
    }
done
[ "$missing" = 0 ] && ok "all ${#expected[@]} files are there (program, 18 media files, entries, metainfo, icons, man page, copyright)"
media=$(grep -c '^/usr/lib/pausewell/Stretch/.' "$work/list")
[ "$media" = 18 ] || fail "the media folder holds $media files, not 18"
while read -r path; do
    [ -s "$root$path" ] || fail "$path is empty"
done < <(grep '^/usr/lib/pausewell/Stretch/.' "$work/list")

# The program: the link on the PATH leads to it, it is stripped and finds its media beside it.
[ "$(readlink "$root/usr/bin/pausewell")" = ../lib/pausewell/pausewell ] ||
    fail "/usr/bin/pausewell links to \"$(readlink "$root/usr/bin/pausewell")\""
exe_info=$(file -b "$root/usr/lib/pausewell/pausewell")
[[ "$exe_info" == ELF*executable*", stripped"* ]] || fail "the program is not a stripped executable: $exe_info"
# Nothing of the build tree: no run path, and no test programs.
readelf -d "$root/usr/lib/pausewell/pausewell" | grep -Eq 'RPATH|RUNPATH' && fail "the program carries a run path"
grep -Eq 'pausewell-fast|pausewell-mediagen|/tst_' "$work/list" && fail "the package carries test or build tools"

for size in "${sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$png" ] || continue
    got=$(identify -format '%m %wx%h' "$png" 2>/dev/null)
    [ "$got" = "PNG ${size}x${size}" ] || fail "icon ${size}x${size} is \"$got\""
    # The small sizes are drawn on whole pixels: every pixel opaque or clear, none blurred.
    if [ "$size" -le 24 ]; then
        alphas=$(convert "$png" -alpha extract -format %c histogram:info:- | grep -cv -e 'gray(0)' -e 'gray(255)')
        [ "$alphas" = 0 ] || fail "icon ${size}x${size} has $alphas partly transparent shades: not drawn on whole pixels"
    fi
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is not an SVG"
ok "icons: scalable + ${sizes[*]} px"

# The autostart entry is a configuration file: apt keeps a user's edit and purge removes it.
control="$work/control"
dpkg-deb -e "$deb" "$control"
grep -qxF "/etc/xdg/autostart/$app_id.desktop" "$control/conffiles" 2>/dev/null ||
    fail "the autostart entry is not listed in conffiles"

# --- Desktop entries: valid without a warning, and naming what the package has
entry="$root/usr/share/applications/$app_id.desktop"
autostart="$root/etc/xdg/autostart/$app_id.desktop"
key() { sed -n "s/^$2=//p" "$1"; }
for file in "$entry" "$autostart"; do
    [ -f "$file" ] || continue
    # Errors and warnings fail; hints are shown.
    out=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate ${file#"$root"} failed: $out"
    grep -v ': hint: ' <<<"$out" | grep -q . && fail "desktop-file-validate ${file#"$root"}: $out"
    grep ': hint: ' <<<"$out" | sed 's/^/     [desktop-file-validate] /'
    # TryExec: once the program is removed, sessions and menus pass over the entry.
    for case in "Type Application" "Name Pause WELL" "Exec pausewell" "TryExec pausewell" "Icon $app_id" \
        "Terminal false" "StartupWMClass pausewell"; do
        read -r name want <<<"$case"
        [ "$(key "$file" "$name")" = "$want" ] || fail "${file#"$root"}: $name=\"$(key "$file" "$name")\", want \"$want\""
    done
done
[ -f "$entry" ] && {
    for word in stretch break reminder exercise RSI posture; do
        [[ ";$(key "$entry" Keywords)" == *";$word;"* ]] || fail "Keywords lack $word"
    done
    [[ "$(key "$entry" Categories)" == *Utility\;* ]] || fail "Categories lack Utility"
    [ "$(key "$entry" X-GNOME-SingleWindow)" = true ] || fail "the entry does not say the program has one window"
    [[ -n "$(key "$entry" GenericName)" && -n "$(key "$entry" Comment)" ]] || fail "GenericName or Comment is missing"
}
[ -f "$autostart" ] && [ "$(key "$autostart" X-GNOME-Autostart-enabled)" != true ] &&
    fail "the autostart entry does not say X-GNOME-Autostart-enabled=true"
ok "desktop entries valid (desktop-file-validate: no error, no warning)"

# --- AppStream metainfo: no error and no warning (pedantic notes are shown)
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
    printf '%s\n' "$out" | sed 's/^/     [appstreamcli] /'
    echo "$out" | grep -Eq '^[EW]: ' && fail "appstreamcli reports errors or warnings"
    appstreamcli validate --no-net "$metainfo" >/dev/null 2>&1 || fail "appstreamcli validate failed"
    for case in "id $app_id" "launchable $app_id.desktop" "binary pausewell" "metadata_license CC0-1.0" \
        "project_license MIT" "url $home_page"; do
        read -r name want <<<"$case"
        grep -q "<${name}[^>]*>${want}</${name}>" "$metainfo" || fail "metainfo: <$name> is not \"$want\""
    done
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
    grep -q '<content_rating' "$metainfo" || fail "metainfo has no content rating"
    ok "metainfo valid"
fi

# --- Manual page: renders without a warning and says what it must
page="$root/usr/share/man/man1/pausewell.1.gz"
if [ -f "$page" ]; then
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")
    [ -s "$work/man.err" ] && fail "man --warnings: $(cat "$work/man.err")"
    for word in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR "EXIT STATUS" Stretch Hidden=true \
        OPTIONS --no-autostart --autostart --help --version .cache/gstreamer-1.0; do
        grep -qF -e "$word" <<<"$text" || fail "the manual page does not mention $word"
    done
    ok "manual page renders without warnings"
fi

# --- Copyright: Debian's machine-readable format with the project's licence
copyright="$root/usr/share/doc/pausewell/copyright"
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not in the machine-readable format"
    grep -q '^Copyright: .*The Pause WELL developers' "$copyright" || fail "copyright does not name The Pause WELL developers"
    diff <(sed -n '/^License: Expat/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') \
        <(sed -n '/^Permission is hereby granted/,$p' "$repo/LICENSE") >/dev/null ||
        fail "the copyright file's licence text differs from LICENSE"
fi

# --- lintian: no errors; warnings and notes are listed
lintian --fail-on error --display-info --pedantic "$deb" >"$work/lintian.log" 2>&1
lintian_rc=$?
grep -v 'running with root privileges' "$work/lintian.log" | sed 's/^/     [lintian] /'
[ $lintian_rc -eq 0 ] || fail "lintian reports errors"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
ok "lintian: no errors ($(grep -c '^W: ' "$work/lintian.log") warnings)"

[ "$failures" = 0 ] || {
    echo "FAIL [check_package]: $failures problem(s) in $deb" >&2
    exit 1
}
echo "$deb"
