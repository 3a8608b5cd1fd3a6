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

# Clicks the plate box of value $1 (a or b: $2), in its grid of seven columns and four rows: each
# column holds two values, the a and b boxes of the smaller one above those of the larger.
cocher_case() {
  local valeurs=(1 2 3 4 5 6 7 8 9 10 25 50 75 100) colonnes=(22 62 102 142 182 230 278)
  local rangees=(8 36 72 104) i
  for i in "${!valeurs[@]}"; do
    [ "${valeurs[$i]}" = "$1" ] && break
  done
  local rangee=$((2 * (i % 2)))
  [ "$2" = b ] && rangee=$((rangee + 1))
  cliquer $((24 + 2 + colonnes[i / 2] + 7)) $((120 + 18 + rangees[rangee] + 9))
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
