// The crossings whose results have 2 to 4 plates, the ones that fill the tables.
#include "Croisements.h"
#include "Resultats.h"

#include <cassert>

namespace solveur::stockage {

// Crossing whose results have 2 to 4 plates: every result is stored until the table is full.
// While a pair's four results surely fit, each candidate is written at the end of the table
// and the count moves on only when it exists; the last pairs go through the store itself.
// What each left record forms is noted as a block (`Bloc`). Left records of one
// plate set and value form the same block, plate sets included: from level 3 on, a left record
// whose plate set and value formed a whole block earlier in the crossing copies it, each
// origin naming the new left record, and compares nothing, since the earlier block was
// compared against a best-so-far no closer than now.
void CroiserVersTable(int niveauGauche, int niveauDroite)
{
    Memoire &tables = *Tables;
    const ListesDisjointes &listes = tables.Listes;
    const int niveau = niveauGauche + niveauDroite;
    assert(niveau <= NiveauStocke);
    const std::int32_t capacite = CapaciteNiveau[niveau];
    const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
    const std::int32_t premier = Position(niveauGauche, 1);
    const std::int32_t positionZero = Debut[niveau] - 1; // of entry 0
    const std::int32_t cible = NombreAAtteindre;
    std::int32_t n = NbCombinaisons[niveau];
    Bloc *const blocs = tables.Blocs + DebutBlocs[niveau];
    std::int32_t &nbBlocs = tables.NbBlocs[niveau];
    TablesGroupes &groupes = tables.Groupes;
    const bool copier = GroupesPermis && niveau >= 3;
    if (copier)
        ViderGroupes(groupes);
    for (std::int32_t i = 0; i < nbGauche; ++i) {
        const EnsemblePlaques masque = tables.Masques[premier + i];
        const std::int32_t a = tables.Valeurs[premier + i];
        assert(DebutBlocs[niveau] + nbBlocs < DebutBlocs[niveau + 1]);
        Bloc &bloc = blocs[nbBlocs++];
        bloc = {premier + i, n, n};
        const std::uint64_t cle = CleGroupe(masque, a);
        const std::uint32_t h = copier ? CaseGroupe(groupes, cle) : 0;
        if (copier && CaseOccupee(groupes, h)) {
            const Bloc &modele = blocs[groupes.Blocs[h]];
            const std::int32_t taille = modele.Fin - modele.Debut;
            if (n + taille <= capacite) {
                const auto decalage
                    = static_cast<std::uint32_t>(premier + i - modele.PositionGauche);
                const std::int32_t source = positionZero + 1 + modele.Debut;
                const std::int32_t destination = positionZero + 1 + n;
                for (std::int32_t t = 0; t < taille; ++t) {
                    tables.Valeurs[destination + t] = tables.Valeurs[source + t];
                    tables.Masques[destination + t] = tables.Masques[source + t];
                    tables.Origines[destination + t] = tables.Origines[source + t] + decalage;
                }
                n += taille;
                bloc.Fin = n;
                continue;
            }
        }
        for (std::int32_t k = listes.Debut[masque]; k < listes.Fin[masque]; ++k) {
            const auto utilisees = static_cast<EnsemblePlaques>(masque | listes.Masque[k]);
            const std::int32_t b = listes.Valeur[k];
            const std::uint32_t paire
                = origine::Paire(niveauGauche, i + 1, niveauDroite, listes.Indice[k]);
            const Resultats r(a, b);
            if (n + NbOperationsParPaire > capacite) {
                NbCombinaisons[niveau] = n;
                RangerResultats(r, utilisees, paire, niveau);
                n = NbCombinaisons[niveau];
                if (MeilleureDifference == 0 || n == capacite) {
                    bloc = {-1, bloc.Debut, n};
                    return; // nothing later in this crossing can be stored
                }
                continue;
            }
            for (int op = 0; op < NbOperationsParPaire; ++op) {
                const auto valeur = static_cast<std::int32_t>(r.Valeur[op]);
                const std::int32_t position = positionZero + n + 1;
                Poser(tables, position, valeur, utilisees,
                    origine::Resultat(paire, op, op != 0 && r.Echange));
                n += r.Forme[op];
                if (r.Forme[op])
                    RetenirSiPlusProche(Ecart(valeur, cible), niveau, n);
            }
            if (MeilleureDifference == 0) {
                NbCombinaisons[niveau] = n;
                bloc = {-1, bloc.Debut, n};
                return;
            }
        }
        bloc.Fin = n;
        if (copier && !CaseOccupee(groupes, h)) {
            OccuperCase(groupes, h, cle);
            groupes.Blocs[h] = nbBlocs - 1;
        }
    }
    NbCombinaisons[niveau] = n;
}

} // namespace solveur::stockage
