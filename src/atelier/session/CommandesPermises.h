// Which commands the workshop offers, derived from what it is doing in this one place; the window
// applies the result whenever its state changes.
#pragma once

namespace atelier {

struct EtatAtelier
{
    bool TirageValide = false; // the draw on screen is one the rule allows
    bool MancheEnCours = false;
    bool EnPause = false; // the running round is paused
    bool FinAffichee = false; // a round's end is shown in place of the board
    bool IndiceRestant = false; // the running round has a hint left to reveal
    // The draw's best possible is kept from the player: a puzzle given to be played (a code
    // pasted) that has been neither studied nor played out yet.
    bool MeilleurCache = false;
};

struct CommandesPermises
{
    // The draw's controls, the random draw, the draw of the day, the generator, the duration and
    // a new round: the draw stays as it is while a round runs.
    bool ChangerTirage = false;
    // The map and the solutions, which would give a round's answer away, or a hidden puzzle's.
    bool VuesRevelatrices = false;
    // Revealing a hidden puzzle: its best possible, the map and the solutions shown.
    bool Devoiler = false;
    // A round against the clock on the draw on screen (set by hand, pasted, drawn).
    bool JouerTirage = false;
    // Copying the puzzle's code: not during a round, whose puzzle is not to be looked up
    // elsewhere. Permitted on a draw the rule does not allow, to be told why there is no code.
    bool CopierCode = false;
    // Validating, and building the calculation on the board or in the text: not while the board
    // is hidden by a pause or replaced by a round's end.
    bool Valider = false;
    bool Construire = false;
    bool Indice = false;
    bool Pause = false;
    bool Arreter = false;
};

constexpr CommandesPermises Permises(const EtatAtelier &etat)
{
    const bool jouable = etat.TirageValide && !etat.EnPause && !etat.FinAffichee;
    return {.ChangerTirage = !etat.MancheEnCours,
        .VuesRevelatrices = !etat.MancheEnCours && !etat.MeilleurCache,
        .Devoiler = !etat.MancheEnCours && etat.MeilleurCache,
        .JouerTirage = !etat.MancheEnCours && etat.TirageValide,
        .CopierCode = !etat.MancheEnCours,
        .Valider = jouable,
        .Construire = jouable,
        .Indice = etat.MancheEnCours && !etat.EnPause && etat.IndiceRestant,
        .Pause = etat.MancheEnCours,
        .Arreter = etat.MancheEnCours && !etat.EnPause};
}

} // namespace atelier
