# What the real-window tests and the screenshot scripts share: a virtual X screen, a program started
# and its window found, the program stopped, the clipboard, the controls found through the
# accessibility tree and clicked, and the tests' checks. To be sourced.

# Exits 77 (skipped, for CTest) when a tool of the real-window tests is missing.
exiger_outils_x() {
  local outil
  for outil in xvfb-run xdotool xclip; do
    if ! command -v "$outil" >/dev/null; then
      echo "skipped: $outil is not installed (scripts/install-deps installs it)"
      exit 77
    fi
  done
}

# Exits 77 (skipped) when what the accessibility tree needs is missing: a D-Bus session, the AT-SPI
# bus (at-spi2-core) and D-Bus for Python (python3-dbus), which tests/accessibles reads it with.
exiger_accessibilite() {
  if ! command -v dbus-run-session >/dev/null \
    || [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ] \
    || ! /usr/bin/python3 -c 'import dbus' 2>/dev/null; then
    echo "skipped: dbus-run-session, at-spi2-core or python3-dbus is not installed" \
      "(scripts/install-deps installs them)"
    exit 77
  fi
}

# sur_ecran_virtuel SIZE SCRIPT ARGS...: runs the calling script again, once, on an Xvfb screen of
# that size (such as 1280x1024); returns at once when already there.
sur_ecran_virtuel() {
  local taille=$1
  shift
  [ -n "${CALCIVORE_XVFB:-}" ] && return 0
  CALCIVORE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${taille}x24" "$@"
}

# sur_ecran_accessible SIZE SCRIPT ARGS...: as sur_ecran_virtuel, in a D-Bus session of its own,
# where the Qt programs started afterwards show their accessibility tree (Qt waits for a screen
# reader to ask otherwise).
sur_ecran_accessible() {
  local taille=$1
  shift
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  [ -n "${CALCIVORE_XVFB:-}" ] && return 0
  sur_ecran_virtuel "$taille" dbus-run-session -- "$@"
}

# demarrer_programme TITLE COMMAND...: starts the command and waits for a visible window whose
# title matches the pattern TITLE; sets PROGRAMME_PID and FENETRE.
demarrer_programme() {
  local titre=$1
  shift
  "$@" &
  PROGRAMME_PID=$!
  FENETRE=$(timeout 30 xdotool search --sync --onlyvisible --name "$titre" | head -n 1) || true
  if [ -z "$FENETRE" ]; then
    echo "no window titled $titre appeared" >&2
    return 1
  fi
}

arreter_programme() {
  if [ -n "${PROGRAMME_PID:-}" ]; then
    kill "$PROGRAMME_PID" 2>/dev/null || true
    wait "$PROGRAMME_PID" 2>/dev/null || true
    PROGRAMME_PID=
  fi
}

# A marker in the clipboard first, so that a copy that copies nothing shows as "<vide>".
marquer_presse_papiers() {
  printf '%s' '<vide>' | xclip -selection clipboard >/dev/null 2>&1
}

lire_presse_papiers() {
  xclip -o -selection clipboard -t UTF8_STRING
}

# Runs the command until it succeeds, twice a second, for fifteen seconds at most: a loaded machine
# may take that long to handle the events sent before.
reessayer() {
  local fin=$((SECONDS + 15))
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.5
  done
}

# trouver_accessibles ROLE NAME: prints "x y name" for each object on screen of that role whose
# whole name matches the extended regular expression NAME, in the tree's order, x and y its centre
# on the screen; fails with 1 when there is none, with 2 when the tree cannot be read.
trouver_accessibles() {
  local arbre
  arbre=$("$(dirname "${BASH_SOURCE[0]}")/accessibles" 2>/dev/null) || return 2
  awk -F'\t' -v role="$1" -v nom="^($2)\$" '$1 == role && $2 ~ nom {
      print int($3 + $5 / 2), int($4 + $6 / 2), $2; n++ } END { exit n == 0 }' <<<"$arbre"
}

# cliquer_accessible ROLE NAME [RANK]: clicks the RANK-th (the first by default) of those objects
# once it shows, as a person would click what they see.
cliquer_accessible() {
  local trouve x y _
  if ! trouve=$(reessayer accessible_de_rang "${3:-1}" "$1" "$2"); then
    echo "no $1 named $2 (${3:-1}) on screen" >&2
    return 1
  fi
  read -r x y _ <<<"$trouve"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.2
}

# attendre_disparition ROLE NAME: returns once no object of that role and name shows.
attendre_disparition() {
  reessayer accessible_absent "$1" "$2"
}

accessible_absent() { # ROLE NAME
  local etat=0
  trouver_accessibles "$1" "$2" >/dev/null || etat=$?
  [ "$etat" -eq 1 ]
}

accessible_de_rang() { # RANK ROLE NAME
  trouver_accessibles "$2" "$3" | sed -n "$1p" | grep .
}

# verifier WHAT ACTUAL EXPECTED: prints PASS or FAIL, and counts the failures in ECHECS;
# fin_des_verifications ends the test with them, and with the program still running.
ECHECS=0
verifier() {
  if [ "$2" = "$3" ]; then
    echo "PASS: $1"
  else
    echo "FAIL: $1"
    echo "  actual:   $(printf '%q' "$2")"
    echo "  expected: $(printf '%q' "$3")"
    ECHECS=$((ECHECS + 1))
  fi
}

fin_des_verifications() {
  kill -0 "$PROGRAMME_PID" 2>/dev/null || { echo "FAIL: the program has ended"; ECHECS=$((ECHECS + 1)); }
  [ "$ECHECS" -eq 0 ]
}
