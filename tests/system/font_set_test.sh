#!/usr/bin/env bash
# The trimmed font set (src/app/font_set.h) shows what the full set shows. A start with a cache
# folder of its own, empty, reads every installed face, as Qt does by itself; the starts after it
# use the set it worked out. Each case compares, pixel for pixel, what a trimmed start shows with
# what such a full start shows: the refusal's tooltip for a paste in Arabic, Devanagari, Chinese,
# Hebrew and emoji; the desktop's font in bold from Qt's KDE theme, a family outside the
# sans-serif chain, known to the set and new to it; a sans-serif alias of the user's fontconfig
# added after the set was made; a font copied into ~/.local/share/fonts after it was made. The
# fonts are those of the fontconfig file given (FONTCONFIG_FILE), which puts a face of its own
# first; with "scripts" only the tooltips are compared.
# usage: font_set_test.sh ZIFFERLO FONTCONFIG_FILE [scripts]
set -euo pipefail
zifferlo=$1
export FONTCONFIG_FILE=$2
cases=${3:-all}

# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
app=""
stop_app() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  app=""
}
trap 'stop_app; stop_xvfb; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A window's pixels: its xwd dump after the header and the colours, which name the window and its
# place.
dump_pixels() {
  xwd -silent -id "$1" >"$work/window.xwd" 2>/dev/null || return 1
  local header colours
  header=$(od -An -tu4 --endian=big -j0 -N4 "$work/window.xwd" | tr -d ' ')
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/window.xwd" | tr -d ' ')
  tail -c +$((header + colours * 12 + 1)) "$work/window.xwd"
}
# Painted, and as it was a moment before: a window just shown shows one colour or none until it
# is painted.
painted_now=""
painted() {
  local now
  [ "$(dump_pixels "$1" | od -An -tx1 -v | tr -s ' ' '\n' | sort -u | wc -l)" -gt 8 ] || return 1
  now=$(dump_pixels "$1" | sha256sum | cut -d' ' -f1)
  [ "$now" = "$painted_now" ] && return 0
  painted_now=$now
  return 1
}

# start CACHE: the program with that cache folder; $window is its window.
window=""
start() {
  XDG_CACHE_HOME=$1 "$zifferlo" 2>"$work/zifferlo.log" &
  app=$!
  window=$(timeout "$patience" xdotool search --all --sync --onlyvisible --pid "$app" --name '^Zifferlo$') ||
    fail "no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
  window=${window%%$'\n'*}
  painted_now=""
  await painted "$window" || fail "the window was never painted"
}
# A start that worked out a set leaves it once its window is shown; the next start uses it.
set_made() { [ -s "$1/zifferlo/font-set" ]; }
# A trimmed start holds a shared lock on its folder of links for as long as it runs (a start that
# makes a set holds the folder it makes under an exclusive one).
holds_links() {
  local folder inode
  for folder in "$1"/zifferlo/fonts-*; do
    [ -d "$folder" ] || continue
    inode=$(stat -c %i "$folder")
    grep -Eq "FLOCK +ADVISORY +READ +$app [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && return 0
  done
  return 1
}
full_start() {
  rm -rf "$1"
  start "$1"
  ! holds_links "$1" || fail "a start with an empty cache folder used a trimmed set"
  await set_made "$1" || fail "no trimmed set was made in $1"
}
# A start after a change to what fontconfig reads: it reads the full set and makes the set anew.
anew_start() {
  cp "$1/zifferlo/font-set" "$work/record"
  start "$1"
  ! holds_links "$1" || fail "a start after a change to what fontconfig reads used the set made before it"
  await made_anew "$1" || fail "no set was made anew in $1"
}
made_anew() { set_made "$1" && ! cmp -s "$1/zifferlo/font-set" "$work/record"; }
trimmed_start() {
  start "$1"
  holds_links "$1" || fail "the start after one that made a set did not use it"
}

# The tooltip's pixels for a refused paste of a text, once painted whole and no longer those of
# the last refusal, which the same tooltip may still show; pasted again should it go before.
tip=""
tooltip_shown() {
  tip=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$window" | head -n 1)
  [ -n "$tip" ]
}
last_tip=""
tooltip_painted() { painted "$tip" && [ "$painted_now" != "$last_tip" ]; }
tooltip_pixels() {
  local tries
  for tries in 1 2 3 4 5; do
    printf '%s' "$1" | xclip -i -selection clipboard >/dev/null 2>&1
    xdotool windowfocus "$window" key --clearmodifiers ctrl+v
    if await tooltip_shown; then
      painted_now=""
      if await tooltip_painted; then
        last_tip=$painted_now
        return 0
      fi
    fi
  done
  fail "no tooltip was shown for a paste of $1"
}

start_xvfb 1024x768
# Qt's KDE theme, and no other, is asked for the desktop's font.
unset XDG_CURRENT_DESKTOP KDE_SESSION_VERSION QT_QPA_PLATFORMTHEME

texts=('مرحبا بالعالم' 'नमस्ते दुनिया' '你好，世界' 'שלום עולם' '🙂🎉🧮')
# A script no installed font covers would show as boxes under either set alike.
for needed in 645:fonts-noto-core 928:fonts-noto-core 4f60:fonts-wqy-microhei \
  5e9:fonts-noto-core 1f642:fonts-noto-color-emoji; do
  [ -n "$(fc-list ":charset=${needed%%:*}" family)" ] ||
    fail "no font has U+${needed%%:*}: install ${needed#*:} (scripts/install-deps test)"
done
declare -A full_tips
full_start "$work/cache"
for text in "${texts[@]}"; do
  tooltip_pixels "$text"
  full_tips[$text]=$last_tip
done
stop_app
last_tip=""
trimmed_start "$work/cache"
for text in "${texts[@]}"; do
  tooltip_pixels "$text"
  [ "$last_tip" = "${full_tips[$text]}" ] ||
    fail "the refusal of \"$text\" shows otherwise than with every font installed"
  echo "the refusal of \"$text\" shows as with every font installed"
done
stop_app
[ "$cases" = scripts ] && exit 0

# What a full start and then a trimmed one with the cache folder given show; they must agree.
full_pixels=""
compare() {
  full_start "$work/full"
  full_pixels=$painted_now
  stop_app
  "$2" "$1"
  [ "$painted_now" = "$full_pixels" ] || fail "$3: the window shows otherwise than with every font"
  stop_app
  echo "$3: as with every font"
}

# The desktop's font, bold, from ~/.config/kdeglobals: a family the set was made with, then one
# it lacks, which the start adds from the full set.
desktop_font() { printf '[General]\nfont=%s,10,-1,5,75,0,0,0,0,0\n' "$1" >"$XDG_CONFIG_HOME/kdeglobals"; }
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
desktop_font "Nimbus Roman"
compare "$work/desktop" full_start "the desktop's font, bold, at the start that makes the set"
compare "$work/desktop" trimmed_start "the desktop's font, bold, in the set"
default_pixels=$full_pixels
desktop_font "URW Bookman"
compare "$work/desktop" trimmed_start "another desktop font, bold, not in the set"
[ "$full_pixels" != "$default_pixels" ] || fail "the window shows the desktop's two fonts alike"
unset XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
rm "$XDG_CONFIG_HOME/kdeglobals"

# The user's alias of Qt's sans-serif to another family, added after the set was made.
compare "$work/alias" full_start "no alias"
default_pixels=$full_pixels
mkdir -p "$XDG_CONFIG_HOME/fontconfig"
cat >"$XDG_CONFIG_HOME/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="any" name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>P052</string></edit>
  </match>
</fontconfig>
EOF
compare "$work/alias" anew_start "the user's alias added after the set was made"
[ "$full_pixels" != "$default_pixels" ] || fail "the user's alias changes nothing in the window"
compare "$work/alias" trimmed_start "the user's alias in the set made anew"

# A font installed after the set was made, in ~/.local/share/fonts: a family the user's
# configuration keeps from the system's folders, so that only the copy is seen.
c059=$(fc-list -f '%{file}\n' 'C059:style=Roman' | sort | head -n 1)
[ -n "$c059" ] || fail "no C059 (fonts-urw-base35)"
refused=$(fc-list -f '<glob>%{file}</glob>\n' C059)
cat >"$XDG_CONFIG_HOME/fontconfig/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="any" name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>C059</string></edit>
  </match>
  <selectfont><rejectfont>$refused</rejectfont></selectfont>
</fontconfig>
EOF
compare "$work/installed" full_start "C059 not installed"
default_pixels=$full_pixels
compare "$work/installed" trimmed_start "C059 not installed, in the set"
mkdir -p "$XDG_DATA_HOME/fonts"
cp "$c059" "$XDG_DATA_HOME/fonts/"
compare "$work/installed" anew_start "C059 installed after the set was made"
[ "$full_pixels" != "$default_pixels" ] || fail "the font installed changes nothing in the window"
compare "$work/installed" trimmed_start "C059 installed, in the set made anew"
