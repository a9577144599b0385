#!/usr/bin/env bash
# Bad content: each case damages one thing in a copy of the content folder (a sprite name,
# a font key, a sound name, a string id, a layout's component type or field, a language column)
# and plays the game on it. The game must carry on to a level with a stand-in where the item
# was, and say what is wrong in exactly one log line naming the file or the item.
# Usage: bad_content.sh WIZZLE_BINARY SOURCE_DIR
set -euo pipefail
bin=$1 src=$2
work="$(mktemp -d "${TMPDIR:-/tmp}/wizzle-bad-content.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

main=scenes/main.json
table=Xml/Wizzle.xml

# Replaces the first FROM with TO in content file FILE, and fails if FROM is not there, so a
# case cannot quietly stop damaging anything when the content changes.
replace() {
  python3 - "$work/content/$1" "$2" "$3" <<'EOF'
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding="utf-8").read()
if old not in text:
    sys.exit(f"bad_content.sh: '{old}' is not in {path}")
open(path, "w", encoding="utf-8").write(text.replace(old, new, 1))
EOF
}
drop_text_one() { python3 - "$work/content/$table" <<'EOF'
import re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text, n = re.subn(r'\n\s*<Text id="1" [^\n]*', "", text, count=1)
if n != 1:
    sys.exit("bad_content.sh: no text with id 1")
open(path, "w", encoding="utf-8").write(text)
EOF
}
drop_vietnamese() { sed -i 's/ vntext="[^"]*"//g' "$work/content/$table"; }

# name | how the content is damaged | device language | the log line's text | the stand-in check
cases=(
  "missing sprite|replace $main '\"sprite\": \"ui/icon_back\"' '\"sprite\": \"ui/no-such-picture\"'|en|sprites: no sprite named 'ui/no-such-picture' in $src/content/sprites/aliases.json; an outline stands in|expect visible backButton/Icon"
  "missing font|replace $main '\"font\": \"sans-bold\"' '\"font\": \"no-such-font\"'|en|fonts: unknown font key 'no-such-font', using 'sans'|expect visible gamePlayPnl/TopBar/Level_Text"
  "missing sound|replace $main '{\"type\": \"AudioManager\"}' '{\"type\": \"AudioManager\", \"buttonClip\": \"no-such-sound\"}'|en|audio: no effect named \"no-such-sound\"|expect visible ui.hintPanel"
  "missing string id|drop_text_one|en|string table: Xml/Wizzle.xml has no text with id 1|expect text questionText \"\""
  "unknown component type|replace $main '{\"type\": \"GameLog\"},' '{\"type\": \"GameLog\"}, {\"type\": \"NoSuchType\"},'|en|scenes/main.json: Canvas: unknown component type 'NoSuchType'; left out|expect state Play"
  "unknown field|replace $main '{\"type\": \"GameLog\"}' '{\"type\": \"GameLog\", \"noSuchField\": 1}'|en|scenes/main.json: Canvas: unknown field 'noSuchField' of GameLog|expect state Play"
  "missing language column|drop_vietnamese|vi|string table: Xml/Wizzle.xml has no \"vntext\" column; its texts are empty|expect visible ui.hintPanel"
)

failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r name damage lang line check <<<"$c"
  rm -rf "$work/content"
  cp -r "$src/content" "$work/content"
  eval "$damage"
  # Through start-up to the menu, a drawn frame, into level 1 and a tap on a shell button.
  cat >"$work/case.play" <<EOF
lang $lang
start
expect state Menu
screenshot $work/menu.png
level classic 1
tap ui.hintButton
wait 0.5
screenshot $work/level.png
$check
EOF
  status=0
  WIZZLE_CONTENT_DIR="$work/content" timeout 120 "$bin" --headless --verbose --play "$work/case.play" \
    >"$work/out.txt" 2>&1 || status=$?
  seen=$(grep -cF -- "$line" "$work/out.txt" || true)
  if ((status != 0)) || [ "$seen" != 1 ]; then
    echo "bad content, $name: exit $status, the line seen $seen times (wanted once): $line" >&2
    grep -vE '^\s*$' "$work/out.txt" | grep -iE 'error|warn|expected|busy|fail' | head -15 | sed 's/^/  /' >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "bad content: ${#cases[@]} cases, each one log line and the game carried on"
