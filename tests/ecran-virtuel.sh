# What the real-window tests and the screenshot scripts share: a virtual X screen, a program started
# and its window found, the program stopped, the clipboard, and the tests' checks. To be sourced.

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

# sur_ecran_virtuel SIZE SCRIPT ARGS...: runs the calling script again, once, on an Xvfb screen of
# that size (such as 1280x1024); returns at once when already there.
sur_ecran_virtuel() {
  local taille=$1
  shift
  [ -n "${CALCIVORE_XVFB:-}" ] && return 0
  CALCIVORE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${taille}x24" "$@"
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
