#!/usr/bin/env bash
# Makes the setup program and the portable zip from the installed program's folder:
#   package.sh BUILD STAGE OUT VERSION
# BUILD holds installer.nsi (configured by CMake); STAGE is what `cmake --install` made.
set -euo pipefail
build=$1 stage=$(cd "$2" && pwd) out=$3 version=$4
mkdir -p "$out"
out=$(cd "$out" && pwd)
lists=$build/installer
rm -rf "$lists"
mkdir -p "$lists"

# The setup program installs exactly the staged files and its uninstaller deletes exactly those,
# then the folders they were in when they are left empty.
mapfile -t files < <(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort)
mapfile -t folders < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r)
win() { printf '%s' "${1//\//\\}"; }
{
    current=
    for file in "${files[@]}"; do
        folder=$(dirname "$file")
        [[ $folder == . ]] && folder=
        if [[ $folder != "$current" || -z ${started:-} ]]; then
            echo "SetOutPath \"\$INSTDIR${folder:+\\$(win "$folder")}\""
            current=$folder started=1
        fi
        echo "File \"$stage/$file\""
    done
    echo 'SetOutPath "$INSTDIR"'
} >"$lists/files.nsh"
{
    for file in "${files[@]}"; do echo "Delete \"\$INSTDIR\\$(win "$file")\""; done
    for folder in "${folders[@]}"; do echo "RMDir \"\$INSTDIR\\$(win "$folder")\""; done
} >"$lists/unfiles.nsh"
size_kb=$(du -sk "$stage" | cut -f1)

setup=$out/cv-tamberlo-$version-setup.exe
makensis -V2 -NOCD -DSTAGE="$stage" -DFILES="$lists/files.nsh" -DUNFILES="$lists/unfiles.nsh" \
    -DSIZE_KB="$size_kb" -DOUTFILE="$setup" "$build/installer.nsi"

# The portable zip: one folder that runs from wherever it is unpacked.
zip=$out/cv-tamberlo-$version-windows-x64.zip
top=cv-tamberlo-$version-windows-x64
rm -f "$zip"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -a "$stage" "$scratch/$top"
(cd "$scratch" && find "$top" -print0 | LC_ALL=C sort -z | xargs -0 touch -h -d @0 &&
    find "$top" -type f -print | LC_ALL=C sort | zip -q -X -9 "$zip" -@)
echo "$setup"
echo "$zip"
