# A French player's first start: the game comes up in French. On the language window the player picks
# Russian; the labels change at once, the quit question follows, and the choice outlives a restart and a
# device set to another language.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

LC_ALL=fr_FR.UTF-8 play_headless "$work/first" --seed 3 <<'SCRIPT'
wait 0.5
prefs
# the first start asks about the data (the player says no), then offers the daily reward; the player closes it
wait 0.2
press BtnConsentDeny
wait 0.5
press BtnCloseDaily
wait 0.5
press BtnLanguage
wait 0.5
inspect SelectLangauge
inspect French
press Russian
inspect SelectLangauge
wait 0.3
press BtnCloseLanguage
wait 0.5
back
wait 0.5
inspect CommonMessageScreen
prefs
restart
wait 0.5
press BtnLanguage
wait 0.5
inspect SelectLangauge
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/first" "$work/first.err")"
expect_lines "$work/first" 7
expect_line "$work/first" 1 '"currentLang":"FR"'
expect_line "$work/first" 2 '"text":"LANGUE"'
expect_line "$work/first" 3 '"text":"Français"'
expect_line "$work/first" 4 '"text":"ЯЗЫК"'
expect_line "$work/first" 5 '"text":"Выход"'
expect_line "$work/first" 6 '"currentLang":"RU"'
expect_line "$work/first" 7 '"text":"ЯЗЫК"'

# The stored choice wins over the device language on every later start.
LC_ALL=de_DE.UTF-8 play_headless "$work/later" <<'SCRIPT'
wait 0.5
prefs
SCRIPT
[ "$status" -eq 0 ] || fail "the later session should end with 0, not $status"
expect_line "$work/later" 1 '"currentLang":"RU"'
echo "language switch: ok"
