// Combining two stored records into new ones.
#include "Resultats.h"

namespace solveur {

bool PlaquesDisjointes(const Combinaison &a, const Combinaison &b)
{
    // Positions count from 1. They are compared rather than values, so two equal plates at
    // different positions may combine.
    for (int position = 1; position <= NbPositions; ++position)
        if (PlaqueUtilisee(a, position) && PlaqueUtilisee(b, position))
            return false;
    return true;
}

void CombinerDeux(RefCombinaison gauche, RefCombinaison droite)
{
    const Combinaison a = LireCombinaison(gauche);
    const Combinaison b = LireCombinaison(droite);
    if (!PlaquesDisjointes(a, b))
        return;
    // The sets share no plate, so their union marks exactly the plates both records use.
    stockage::FormerResultats(gauche, a.Valeur, droite, b.Valeur,
        static_cast<EnsemblePlaques>(a.Utilisees | b.Utilisees), EnregistrerCombinaison);
}

} // namespace solveur
