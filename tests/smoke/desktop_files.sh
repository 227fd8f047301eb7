#!/usr/bin/env bash
# Checks the installed desktop entry and the file managers' Extract Here menus: the entry
# passes desktop-file-validate; each file reads as a key file; the entry offers Extract Here
# and Extract To..., and Nemo's action, Dolphin's service menu and the FileManager-Actions
# file each run `corvane --extract-here %F` for exactly the types of data/zip_types.txt.
# Usage: desktop_files.sh BUILD_FOLDER [ROOT]   (without ROOT, BUILD_FOLDER is installed
# into a temporary DESTDIR with the prefix /usr first)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: desktop_files.sh BUILD_FOLDER [ROOT]}
root=${2:-}
if [ -z "$root" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  root="$work/dest"
  DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
fi
command -v desktop-file-validate >/dev/null ||
  { echo "FAIL: desktop-file-validate is needed (desktop-file-utils)"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

share="$root/usr/share"
entry="$share/applications/corvane.desktop"
nemo="$share/nemo/actions/corvane-extract-here.nemo_action"
kio="$share/kio/servicemenus/corvane-extract-here.desktop"
fma="$share/file-manager/actions/corvane-extract-here.desktop"

# The value of KEY in [GROUP] of FILE; "<none>" when it is not there.
value() {
  awk -v group="[$2]" -v key="$3" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
    END { if (!found) print "<none>" }' "$1"
}
# Every line a comment, a blank, a [group] or a key=value, and a group before any key.
well_formed() {
  awk '
    /^(#.*)?$/ { next }
    /^\[[^][]+\]$/ { groups++; next }
    /^[A-Za-z0-9-]+(\[[A-Za-z@_.-]+\])?=/ { if (groups) next }
    { print FILENAME ":" NR ": " $0; bad = 1 }
    END { exit bad }' "$1"
}
expect() {  # FILE GROUP KEY WANTED
  local got
  got=$(value "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "${1#$root/} [$2] $3=$got, not $4"
}

# The types, read from their list as the build reads it.
all_types=$(awk '!/^#/ && NF == 3 { printf "%s;", $2 }' "$here/data/zip_types.txt")
open_types=$(awk '!/^#/ && NF == 3 && $3 == "open" { printf "%s;", $2 }' "$here/data/zip_types.txt")
for type in application/zip application/x-java-archive \
            application/vnd.openxmlformats-officedocument.wordprocessingml.document \
            application/epub+zip application/vnd.comicbook+zip; do
  [[ ";$all_types" == *";$type;"* ]] || fail "data/zip_types.txt lacks $type"
done

for file in "$entry" "$nemo" "$kio" "$fma"; do
  [ -f "$file" ] || { fail "${file#$root/} is not installed"; continue; }
  well_formed "$file" || fail "${file#$root/} is not a key file"
done

# Only the desktop entry has a validator: desktop-file-validate knows the XDG desktop entry
# alone, and refuses the file managers' menus by design (Dolphin's service menu is of type
# Service, a FileManager-Actions file of type Action with profiles, a Nemo action no desktop
# entry at all). Those are checked as key files above, and key by key below.
if out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ]; then
  echo "ok: desktop-file-validate ${entry#$root/}"
else
  fail "desktop-file-validate ${entry#$root/}: $out"
fi
expect "$entry" "Desktop Entry" Exec "corvane %f"
expect "$entry" "Desktop Entry" MimeType "$open_types"
expect "$entry" "Desktop Entry" Actions "extract-here;extract-to;"
expect "$entry" "Desktop Action extract-here" Name "Extract Here"
expect "$entry" "Desktop Action extract-here" Exec "corvane --extract-here %F"
expect "$entry" "Desktop Action extract-to" Name "Extract To..."
expect "$entry" "Desktop Action extract-to" Exec "corvane --extract-ask %F"

# Nemo: the action's group, a selection of one file or more, the types.
expect "$nemo" "Nemo Action" Name "Extract Here"
expect "$nemo" "Nemo Action" Exec "corvane --extract-here %F"
expect "$nemo" "Nemo Action" Selection "notnone"
expect "$nemo" "Nemo Action" Mimetypes "$all_types"
expect "$nemo" "Nemo Action" Icon-Name "corvane"

# Dolphin (KIO): a service whose one action is Extract Here.
expect "$kio" "Desktop Entry" Type "Service"
expect "$kio" "Desktop Entry" MimeType "$all_types"
expect "$kio" "Desktop Entry" Actions "corvaneExtractHere;"
expect "$kio" "Desktop Entry" X-KDE-ServiceTypes "KonqPopupMenu/Plugin"
expect "$kio" "Desktop Action corvaneExtractHere" Name "Extract Here"
expect "$kio" "Desktop Action corvaneExtractHere" Exec "corvane --extract-here %F"
expect "$kio" "Desktop Action corvaneExtractHere" Icon "corvane"

# FileManager-Actions (PCManFM, Caja): an action with one profile holding the conditions.
expect "$fma" "Desktop Entry" Type "Action"
expect "$fma" "Desktop Entry" Name "Extract Here"
expect "$fma" "Desktop Entry" Profiles "zip-files;"
expect "$fma" "Desktop Entry" Icon "corvane"
expect "$fma" "X-Action-Profile zip-files" MimeTypes "$all_types"
expect "$fma" "X-Action-Profile zip-files" Exec "corvane --extract-here %F"
expect "$fma" "X-Action-Profile zip-files" SelectionCount ">0"
expect "$fma" "X-Action-Profile zip-files" Schemes "file;"

if [ "$failures" -ne 0 ]; then echo "desktop files: $failures failure(s)"; exit 1; fi
echo "desktop files: the entry validates, every menu runs corvane --extract-here %F for ${all_types}"
