// calcivore-solve --serie: the puzzles of a series' code, one draw a line as --batch reads them, so
// that a club's organiser can print them; and --serie --creer, a new series' code.
#pragma once

#include "Sorties.h"
#include "analyse/Serie.h"

#include <optional>
#include <string>

namespace cli {

struct CommandeSerie
{
    std::optional<std::string> Code; // --serie CODE; no value: --creer
    analyse::ParametresSerie Parametres; // --creer: valid, but for the seed
    bool GraineDonnee = false; // --creer: the seed was given, otherwise one is drawn
    bool Json = false;

    bool operator==(const CommandeSerie &) const = default;
};

// The code's puzzles as lines "P1 … P6 CIBLE", or as {"code":…,"jeu":28,"secondes":S,
// "epreuves":[{"plaques":[…],"cible":N,"niveau":K},…]}; a code that does not check: the sentence
// that says why, status 2.
Sortie ListerSerie(const std::string &code, bool json);

// The code of a series, as a line or as {"code":…,"nombre":N,"niveau":K,"secondes":S,"jeu":J,
// "graine":G} (niveau 0: rising levels).
Sortie CreerSerie(const analyse::ParametresSerie &parametres, bool json);

int Executer(const CommandeSerie &commande);

} // namespace cli
