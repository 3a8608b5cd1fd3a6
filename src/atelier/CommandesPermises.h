// Which commands the workshop offers, derived from what it is doing in this one place; the window
// applies the result whenever its state changes.
#pragma once

namespace atelier {

struct EtatAtelier
{
    bool TirageValide = false; // the draw on screen is one the rule allows
    bool MancheEnCours = false;
    bool IndiceRestant = false; // the running round has a hint left to reveal
};

struct CommandesPermises
{
    // The draw's controls, the random draw, the draw of the day, the generator, the duration and
    // a new round: the draw stays as it is while a round runs.
    bool ChangerTirage = false;
    // The map and the solutions, which would give a round's answer away.
    bool VuesRevelatrices = false;
    bool Verifier = false;
    bool Indice = false;
};

constexpr CommandesPermises Permises(const EtatAtelier &etat)
{
    return {.ChangerTirage = !etat.MancheEnCours,
        .VuesRevelatrices = !etat.MancheEnCours,
        .Verifier = etat.TirageValide,
        .Indice = etat.MancheEnCours && etat.IndiceRestant};
}

} // namespace atelier
