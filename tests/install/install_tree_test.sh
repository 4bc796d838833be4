#!/usr/bin/env bash
# Installs the built program into a temporary DESTDIR and checks what a desktop
# and a software centre will find there.
#   install_tree_test.sh BUILD_DIR SOURCE_DIR APP_ID SIZE...
set -uo pipefail

build_dir=$1
source_dir=$2
app_id=$3
shift 3
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

is_program() { [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' \n')" = "7f454c46" ]; }

png_size() { # width x height from the PNG header
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    echo "${w}x${h}"
}

# --- the program-folder rule alone, on a folder laid out by hand -------------
fake="$work/fake-bin"
mkdir -p "$fake/help/pictures"
printf 'RIFF' >"$fake/ding.wav"
printf '<html></html>' >"$fake/help/contents.html"
printf 'PNG' >"$fake/help/pictures/example.png"
cp "$build_dir/bin/zandrel" "$fake/some_test_program"
printf 'roster' >"$fake/players.dat"
printf 'write test' >"$fake/su-test.tmp"
cmake -DZANDREL_BUILD_PROGRAM_FOLDER="$fake" -DCMAKE_INSTALL_PREFIX="$work/rule" \
    -P "$source_dir/cmake/InstallProgramFolder.cmake" >/dev/null || fail "program-folder rule failed"
for f in ding.wav help/contents.html help/pictures/example.png; do
    [ -f "$work/rule/share/zandrel/$f" ] || fail "program-folder rule left out $f"
done
for f in some_test_program players.dat su-test.tmp; do
    [ -e "$work/rule/share/zandrel/$f" ] && fail "program-folder rule installed $f"
done

# --- the real install -------------------------------------------------------
root="$work/root"
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
usr="$root/usr"

[ -x "$usr/bin/zandrel" ] && is_program "$usr/bin/zandrel" || fail "bin/zandrel is not the program"

# Every sound and every other file the build puts in the program folder.
for f in "$build_dir"/bin/*.wav; do
    [ -f "$usr/share/zandrel/$(basename "$f")" ] || fail "share/zandrel lacks $(basename "$f")"
done
sounds=$(find "$usr/share/zandrel" -name '*.wav' | wc -l)
[ "$sounds" -ge 16 ] || fail "only $sounds sounds in share/zandrel"
while IFS= read -r -d '' f; do
    is_program "$f" && fail "a program was installed into the program folder: ${f#"$usr"/}"
done < <(find "$usr/share/zandrel" -type f -print0)
leftover=$(find "$usr" -mindepth 1 -maxdepth 1 ! -name bin ! -name share)
[ -z "$leftover" ] || fail "unexpected folders: $leftover"
others=$(find "$usr/bin" -type f ! -name zandrel)
[ -z "$others" ] || fail "bin/ holds more than the program: $others"

# The launcher.
desktop="$usr/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$usr/bin/$exec_name" ] || fail "the launcher starts '$exec_name', not the installed program"
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon_name" = "$app_id" ] || fail "the launcher's icon is '$icon_name'"
    grep -q '^Categories=.*Game;.*CardGame;' "$desktop" || fail "not listed among card games"
else
    fail "no desktop entry $desktop"
fi

# The icon: scalable, and every fixed size drawn at its own size.
theme="$usr/share/icons/hicolor"
svg="$theme/scalable/apps/$app_id.svg"
[ -f "$svg" ] && grep -q '<svg' "$svg" || fail "no scalable icon"
for size in "${sizes[@]}"; do
    png="$theme/${size}x${size}/apps/$app_id.png"
    if [ -f "$png" ]; then
        [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
            fail "$png is not a PNG"
        [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
    else
        fail "no ${size}x${size} icon"
    fi
done

# The software-centre entry.
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not point at the launcher"
    grep -q '<screenshot type="default">' "$metainfo" || fail "no default screenshot"
    grep -q '<caption>[^<]' "$metainfo" || fail "screenshots are not described"
else
    fail "no metainfo $metainfo"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); installed tree:"
    (cd "$root" && find . | sort)
    exit 1
fi
echo "install tree: all checks passed"
