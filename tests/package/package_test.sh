#!/bin/bash
# Installs the built program into a scratch prefix and builds its Debian package into a scratch
# folder, then checks what a desktop and a package manager will see: the files in their places,
# the desktop entry and metainfo as the freedesktop validators judge them, and the package's
# contents, permissions and dependencies.
#
# usage: package_test.sh BUILD_DIR PROJECT_VERSION
# Exit status 77 (skipped) when a tool it needs is missing.
set -u

build=$1
version=$2

for tool in cmake cpack desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps dpkg gzip readelf; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Prints the width and height of a PNG file, read off its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}
desktop_key() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# --- cmake --install into a scratch prefix ---------------------------------------------------
prefix=$scratch/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    fail "cmake --install failed"
    exit 1
fi

[ -x "$prefix/bin/cv-tamberlo" ] || fail "bin/cv-tamberlo is missing or not executable"

# Exactly one desktop entry; its name is the application id that the icon and metainfo share.
mapfile -t entries < <(find "$prefix/share/applications" -name '*.desktop' 2>/dev/null)
if [ "${#entries[@]}" -ne 1 ]; then
    fail "expected one desktop entry, found ${#entries[@]}"
    exit 1
fi
desktop=${entries[0]}
app_id=$(basename "$desktop" .desktop)
case $app_id in
    *.*.*) ;;
    *) fail "application id '$app_id' is not in reverse-DNS form" ;;
esac
echo "application id: $app_id"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
[ "$(desktop_key "$desktop" Name)" = "CV Tamberlo" ] || fail "desktop entry Name is not 'CV Tamberlo'"
[ -n "$(desktop_key "$desktop" Comment)" ] || fail "desktop entry has no Comment"
[ -n "$(desktop_key "$desktop" Categories)" ] || fail "desktop entry has no Categories"
# In Hindi too: the name stays, the rest is translated.
[ "$(desktop_key "$desktop" 'Name\[hi\]')" = "CV Tamberlo" ] || fail "desktop entry has no Name[hi]"
grep -q '^Comment\[hi\]=.*रुद्राक्ष' "$desktop" || fail "desktop entry has no Hindi Comment"
exec_line=$(desktop_key "$desktop" Exec)
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "desktop entry runs '$exec_line', which is not in bin/"
icon=$(desktop_key "$desktop" Icon)
[ "$icon" = "$app_id" ] || fail "desktop entry Icon '$icon' is not the application id"

for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
        fail "icon missing: ${png#"$prefix"/}"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "icon ${png#"$prefix"/} is $(png_size "$png"), not ${size}x${size}"
    fi
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ ! -f "$metainfo" ]; then
    fail "metainfo missing: share/metainfo/$app_id.metainfo.xml"
else
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $app_id.desktop"
    grep -q '<summary xml:lang="hi">.*रुद्राक्ष' "$metainfo" || fail "metainfo has no Hindi summary"
    site=$(grep -m1 '^TAMBERLO_PROGRAM_SITE:' "$build/CMakeCache.txt" | cut -d= -f2-)
    grep -qF "<url type=\"homepage\">$site</url>" "$metainfo" || fail "metainfo's home page is not $site"
    grep -q '<name xml:lang="hi">CV Tamberlo</name>' "$metainfo" || fail "metainfo has no Hindi name"
    grep -q '<project_license>' "$metainfo" || fail "metainfo has no project licence"
    grep -q '<content_rating' "$metainfo" || fail "metainfo has no content rating"
    # The newest release listed comes first; it must be the version being built.
    newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
    [ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the build is $version"
fi

doc=$prefix/share/doc/cv-tamberlo
[ -f "$doc/copyright" ] || fail "share/doc/cv-tamberlo/copyright is missing"
if [ -f "$doc/changelog.gz" ]; then
    top=$(gzip -dc "$doc/changelog.gz" | head -n 1)
    [[ $top == "cv-tamberlo ($version) "* ]] || fail "changelog's newest entry is '$top', the build is $version"
else
    fail "share/doc/cv-tamberlo/changelog.gz is missing"
fi
[ -f "$prefix/share/man/man1/cv-tamberlo.1.gz" ] || fail "manual page is missing"

# --- the Debian package ----------------------------------------------------------------------
# Packed with a loose umask: the package must still carry the standard permissions.
arch=$(dpkg --print-architecture)
if ! (umask 002 && cd "$scratch" && cpack -G DEB -B "$scratch/cpack" --config "$build/CPackConfig.cmake") \
        >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    fail "cpack -G DEB failed"
    exit 1
fi
deb=$scratch/cpack/cv-tamberlo_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
    ls -l "$scratch/cpack"
    fail "cpack made no cv-tamberlo_${version}_${arch}.deb"
    exit 1
fi

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = cv-tamberlo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the build is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
for name in Maintainer Section Description Homepage Installed-Size; do
    [ -n "$(field "$name")" ] || fail "control field $name is empty"
done
# The home page is the configured program site, never a default the build did not ask for.
site=$(grep -m1 '^TAMBERLO_PROGRAM_SITE:' "$build/CMakeCache.txt" | cut -d= -f2-)
[ "$(field Homepage)" = "$site" ] || fail "Homepage is '$(field Homepage)', the program site is '$site'"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    # A versioned dependency, as dpkg-shlibdeps writes it: "libqt6core6 (>= 6.4.0)".
    grep -Eq "(^|, )${lib//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks a versioned $lib"
done
# The fonts: Latin where Verdana is missing, and Devanagari for Hindi.
for font in fonts-dejavu-core fonts-noto-core; do
    grep -Eq "(^|, )$font(,|$| )" <<<"$depends" || fail "Depends lacks $font"
done

# Every path under /usr, owned by root, with the standard modes: 0755 for the directories and
# the program, 0644 for everything else.
dpkg-deb -c "$deb" >"$scratch/contents"
while read -r mode owner _size _date _time path _rest; do
    case $path in
        ./ | ./usr/*) ;;
        *) fail "package file outside /usr: $path" ;;
    esac
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
    case $mode:$path in
        d*) want=drwxr-xr-x ;;
        *:./usr/bin/cv-tamberlo) want=-rwxr-xr-x ;;
        *) want=-rw-r--r-- ;;
    esac
    [ "$mode" = "$want" ] || fail "$path has mode $mode, expected $want"
done <"$scratch/contents"

expected=(
    ./usr/bin/cv-tamberlo
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/doc/cv-tamberlo/copyright
    ./usr/share/doc/cv-tamberlo/changelog.gz
    ./usr/share/man/man1/cv-tamberlo.1.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -q " $path\$" "$scratch/contents" || fail "package lacks $path"
done

# The program in the package is stripped of its symbol table.
dpkg-deb -x "$deb" "$scratch/root"
if readelf -S "$scratch/root/usr/bin/cv-tamberlo" | grep -q '\.symtab'; then
    fail "the packaged program is not stripped"
fi

# Lintian is slow and not always installed: its errors fail the test when it is there.
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error "$deb" || fail "lintian reports errors"
else
    echo "NOTE: lintian is not installed; its checks were not run"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install and package checks passed"
