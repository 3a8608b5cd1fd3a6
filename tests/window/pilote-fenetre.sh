# Drives the Calcivore window on an X display as a person would: pointer clicks, typing, and the
# clipboard to read a text back. To be sourced; needs xdotool and xclip.

source "$(dirname "${BASH_SOURCE[0]}")/../ecran-virtuel.sh"
#
# Coordinates are within the window's client area, taken from the window's layout: a control of a
# group box sits 2 pixels right of and 18 below the group box's corner, plus its own place.

CHAMP_CIBLE=(160 91)
BOUTON_TIRER=(136 32)
BOUTON_SOLUTION=(180 332)
MEMO_REPONSE=(196 546)
MEMO_PATIENTE=(631 59)

# Starts the program ($1) and waits for its window: sets PROGRAMME_PID and FENETRE.
demarrer_calcivore() {
  demarrer_programme '^Calcivore$' "$1" || return 1
  sleep 0.5
}

cliquer() {
  xdotool mousemove --window "$FENETRE" "$1" "$2" click 1
  sleep 0.2
}

taper() {
  xdotool type --delay 40 "$1"
  sleep 0.2
}

# Clicks the plate box of value $1 (a or b: $2) at the place the window's form gives it.
cocher_case() {
  local formulaire x y
  formulaire="$(dirname "${BASH_SOURCE[0]}")/../../src/window/TForm1.ui"
  read -r x y < <(sed -n "/name=\"CheckBox$1$2\"/,/<\/rect>/s/.*<x>\([0-9]*\)<\/x><y>\([0-9]*\)<\/y>.*/\1 \2/p" \
    "$formulaire")
  cliquer $((24 + 2 + x + 7)) $((120 + 18 + y + 9))
}

# Prints the whole text of the control at $1 $2: click into it, select all, copy, read the
# clipboard. An empty control copies nothing, so the clipboard is first set to a marker.
lire_texte() {
  marquer_presse_papiers
  cliquer "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  lire_presse_papiers
}

# The game of the screenshot and of the real-window test: 1 3 7 25 50 100, target 423.
saisir_partie_423() {
  cliquer "${CHAMP_CIBLE[@]}"
  taper 423
  local plaque
  for plaque in 1 3 7 25 50 100; do
    cocher_case "$plaque" a
  done
}
