# Drives the workshop on an X display as a person would, from the keyboard, or with the mouse where
# the accessibility tree shows the board's controls, and reads the verdict or the end of a round
# back through the clipboard. To be sourced; needs xdotool and xclip, and for the mouse what
# exiger_accessibilite checks.

source "$(dirname "${BASH_SOURCE[0]}")/../ecran-virtuel.sh"

# The plate values in the order of the draw's lists, read from the rules the workshop fills them
# from: the small plates 1 to PlusGrandePetite, then ValeursGrandes.
valeurs_plaques() {
  local regles
  regles="$(dirname "${BASH_SOURCE[0]}")/../../src/jeu/Regles.h"
  seq 1 "$(sed -n 's/.*PlusGrandePetite = \([0-9]*\);/\1/p' "$regles")"
  sed -n 's/.*ValeursGrandes {\(.*\)};/\1/p' "$regles" | tr -d ' ' | tr ',' '\n'
}
mapfile -t VALEURS_PLAQUES < <(valeurs_plaques)

# Starts the workshop ($1) with a data folder of its own, holding the history file $2 if given:
# sets PROGRAMME_PID and FENETRE.
demarrer_atelier() {
  ATELIER_DONNEES=$(mktemp -d)
  if [ -n "${2:-}" ]; then
    mkdir -p "$ATELIER_DONNEES/Calcivore/calcivore-atelier"
    cp "$2" "$ATELIER_DONNEES/Calcivore/calcivore-atelier/historique.json"
  fi
  demarrer_programme '^Calcivore .* Atelier$' env XDG_DATA_HOME="$ATELIER_DONNEES" "$1" || return 1
  xdotool windowactivate --sync "$FENETRE" 2>/dev/null || xdotool windowfocus --sync "$FENETRE"
  sleep 0.5
}

arreter_atelier() {
  arreter_programme
  [ -n "${ATELIER_DONNEES:-}" ] && rm -rf "$ATELIER_DONNEES"
  ATELIER_DONNEES=
}

touches() {
  xdotool key --delay 60 "$@"
  sleep 0.2
}

taper() {
  xdotool type --delay 40 "$1"
  sleep 0.2
}

# Sets the draw on the study's face (Ctrl+E): six plates ($1 to $6), then the target ($7). Alt+Q
# reaches the first plate box; each box goes to its first value with Home, then down the list, and
# Tab moves to the next.
choisir_tirage() {
  touches ctrl+e alt+q
  local plaque i
  for plaque in "$1" "$2" "$3" "$4" "$5" "$6"; do
    for i in "${!VALEURS_PLAQUES[@]}"; do
      [ "${VALEURS_PLAQUES[$i]}" = "$plaque" ] && break
    done
    touches Home
    [ "$i" -gt 0 ] && xdotool key --repeat "$i" --delay 30 Down
    touches Tab
  done
  touches alt+b ctrl+a
  taper "$7"
}

# Types the calculation, one argument a line (Enter between them), and validates with Ctrl+Enter.
repondre() {
  touches alt+u ctrl+a BackSpace
  local premiere=1 ligne
  for ligne in "$@"; do
    [ "$premiere" = 1 ] || touches Return
    premiere=0
    taper "$ligne"
  done
  touches ctrl+Return
}

# Prints the verdict, copied with Ctrl+Shift+C. The clipboard first holds a marker, read again
# until the program has replaced it: a loaded machine may take a while to handle the keys.
lire_verdict() {
  marquer_presse_papiers
  touches ctrl+shift+c
  local texte _
  for _ in $(seq 50); do
    texte=$(lire_presse_papiers 2>/dev/null || true)
    [ "$texte" != '<vide>' ] && break
    sleep 0.2
  done
  printf '%s\n' "$texte"
}

# Prints the target, copied from its box (Alt+B, select all, Ctrl+C).
lire_cible() {
  marquer_presse_papiers
  touches alt+b ctrl+a ctrl+c
  lire_presse_papiers
}

# Clicks the point ($1, $2) of the window, in the window's own coordinates.
cliquer_dans_fenetre() {
  xdotool mousemove --window "$FENETRE" "$1" "$2" click 1
  sleep 0.3
}

# Prints the end of the round, copied with Ctrl+Shift+C once it shows in place of the board.
lire_fin_de_manche() {
  local texte _
  for _ in $(seq 30); do
    texte=$(lire_verdict)
    case "${texte%%$'\n'*}" in
      "Temps écoulé" | "Manche terminée" | "Manche arrêtée" | "Le compte est bon !" | "À "*" près")
        break ;;
    esac
    sleep 0.5
  done
  printf '%s\n' "$texte"
}

# The line of the calculation under "Votre calcul" in the end of a round ($1).
calcul_de_la_fin() {
  sed -n '/^Votre calcul$/{n;p;q}' <<<"$1"
}

# The board's tiles, plates and results, as their accessible names say them.
TUILES='Plaque [0-9]+|Résultat [0-9]+, de .*'

# Clicks the board's button of the operation written + - * x : or /.
cliquer_operation() {
  local nom
  case "$1" in
    +) nom=plus ;;
    -) nom=moins ;;
    '*' | x) nom='multiplié par' ;;
    : | /) nom='divisé par' ;;
    *) echo "no operation $1" >&2; return 1 ;;
  esac
  cliquer_accessible 'check box' "$nom"
}

# Plays the step "A op B = R" with the mouse: a tile of value A, the operation, a tile of value B
# (the second of that value when B is A); returns once R shows among the tiles, the others in their
# new places.
jouer_etape() {
  local a op b r _
  read -r a op b _ r <<<"$1"
  cliquer_accessible 'check box' "Plaque $a|Résultat $a, de .*"
  cliquer_operation "$op"
  cliquer_accessible 'check box' "Plaque $b|Résultat $b, de .*" "$([ "$a" = "$b" ] && echo 2 || echo 1)"
  reessayer trouver_accessibles 'check box' "Résultat $r, de .*" >/dev/null
}
