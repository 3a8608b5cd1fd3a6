/*
 * Puts the checker's verdicts and the solver's results into sentences for the player. TexteVerdict
 * assembles the full report, calling TexteRefus for a refused calculation and
 * TexteMeilleurPossible for the best result, while TexteIndices reveals that same best result one
 * hint at a time. Nothing is kept between calls: an optimum without a value means that the search
 * is still running, the text says so, and the caller must ask again once the result is there.
 */
#include "TextesVerdict.h"

#include <QLocale>
#include <QStringList>

// Each case fills in a reason, which the last line prefixes with the line number. An empty or
// overlong calculation concerns no line in particular, so these two return their sentence at once.
QString TextesVerdict::TexteRefus(const verification::Refus &refus)
{
    using verification::Raison;
    const QString ecrit = QString::fromStdString(refus.Ecrit);
    // Only the two cases about an operation's result use this text: with 3, the sign - and 5 it
    // gives « 3 - 5 ne donne pas un entier positif. »
    const QString operation
        = QStringLiteral("%1 %2 %3").arg(refus.Gauche).arg(QChar(refus.Signe)).arg(refus.Droite);
    QString texte;
    switch (refus.Motif) {
    case Raison::CalculVide:
        return tr("Aucun calcul n'est écrit.");
    case Raison::CalculTropLong:
        return tr("Le calcul est trop long : %1 octets au plus.").arg(verification::LongueurMax);
    case Raison::TropDeParentheses:
        texte = tr("plus de %1 parenthèses ouvertes à la fois.").arg(verification::ProfondeurMax);
        break;
    case Raison::Syntaxe: {
        // The enumerator in refus.Manque is used as an index, so these texts must stay in the
        // enumeration's order, with one for each of its values.
        const QString manques[] = {tr("un nombre ou une parenthèse ouvrante est attendu"),
            tr("une opération est attendue"), tr("une parenthèse fermante est attendue"),
            tr("la ligne devrait s'arrêter après le résultat")};
        const QString &manque = manques[static_cast<int>(refus.Manque)];
        // Nothing found means that the line ended too soon. Otherwise both texts go into a single
        // arg call, so that a « %1 » typed by the player is not taken for a placeholder.
        texte = refus.Trouve.empty()
            ? tr("%1 en fin de ligne.").arg(manque)
            : tr("%1 au lieu de « %2 ».").arg(manque, QString::fromStdString(refus.Trouve));
        break;
    }
    case Raison::NombreInconnu:
        texte = tr("%1 n'est ni une plaque du tirage ni le résultat d'une ligne précédente.")
                    .arg(ecrit);
        break;
    case Raison::PlaqueDejaUtilisee:
        texte = tr("la plaque %1 est déjà utilisée.").arg(ecrit);
        break;
    case Raison::ResultatDejaUtilise:
        texte = tr("le résultat %1 est déjà utilisé.").arg(ecrit);
        break;
    case Raison::ResultatNonPositif:
        texte = tr("%1 ne donne pas un entier positif.").arg(operation);
        break;
    case Raison::DivisionInexacte:
        texte = tr("%1 ne tombe pas juste.").arg(operation);
        break;
    case Raison::ResultatFaux:
        texte = tr("le résultat écrit, %1, est faux : le calcul donne %2.")
                    .arg(ecrit)
                    .arg(refus.ValeurJuste);
        break;
    }
    // The reason goes in last for the same cause: whatever it quotes from the player is no longer
    // searched for placeholders.
    return tr("Ligne %1 : %2").arg(refus.Ligne).arg(texte);
}

QString TextesVerdict::TexteMeilleurPossible(const std::optional<analyse::Optimum> &meilleur)
{
    if (!meilleur)
        return tr("Meilleur possible : calcul en cours…");
    // The number of plates of the simplest solution picks singular or plural; a difference of 0
    // picks the exact wording. A difference of 2 with 4 plates gives « à 2 près avec 4 plaques ».
    const int plaques = meilleur->LaPlusSimple.NbPlaques;
    if (meilleur->Difference == 0)
        return plaques > 1 ? tr("Meilleur possible : compte exact avec %1 plaques").arg(plaques)
                           : tr("Meilleur possible : compte exact avec 1 plaque");
    return plaques > 1
        ? tr("Meilleur possible : à %1 près avec %2 plaques").arg(meilleur->Difference).arg(plaques)
        : tr("Meilleur possible : à %1 près avec 1 plaque").arg(meilleur->Difference);
}

QString TextesVerdict::TexteTirageImpossible()
{
    return tr("Tirage impossible : chaque plaque figure deux fois au plus parmi les 28, et une "
              "seule fois pour 25, 50, 75 et 100 parmi les 24.");
}

QString TextesVerdict::TexteVerdict(const std::optional<verification::Verdict> &verdict,
    const std::optional<Manche> &manche, const std::optional<analyse::Optimum> &meilleur)
{
    QStringList lignes;
    // Without a verdict the text is only the line on the best possible result, and the figures of
    // a round are left out too.
    if (verdict) {
        const verification::Verdict &v = *verdict;
        // A verdict that is not valid must carry its Erreur, which is read here without a test.
        if (v.Valide())
            lignes << tr("Calcul accepté") << tr("Valeur atteinte : %1").arg(v.Valeur)
                   << tr("Écart : %1").arg(v.Difference);
        else
            lignes << tr("Calcul refusé") << TexteRefus(*v.Erreur);
        // These are the calculation's points before hints; the round's own points, further down,
        // take the hints into account.
        lignes << tr("Points : %1").arg(v.Points);
        if (manche) {
            lignes << tr("Indices : %1 (coût : %2)")
                          .arg(manche->NbIndices)
                          .arg(verification::CoutIndices(manche->NbIndices))
                   << tr("Points de la manche : %1").arg(manche->Points)
                   << tr("Temps : %1 s")
                          .arg(QLocale().toString(double(manche->UtiliseMs) / 1000, 'f', 1));
        }
    }
    lignes << TexteMeilleurPossible(meilleur);
    // The solution is given away only once a round is over, never after a mere check. It also
    // needs a finished search and at least one step: when a single plate is the best answer there
    // is nothing to list.
    if (manche && meilleur && !meilleur->LaPlusSimple.Etapes.empty()) {
        lignes << QString() << tr("La solution la plus simple :");
        for (const std::string &etape : meilleur->LaPlusSimple.Etapes)
            lignes << QString::fromStdString(etape);
    }
    return lignes.join('\n');
}

QString TextesVerdict::TexteIndices(int nombre, const std::optional<analyse::Optimum> &meilleur)
{
    QStringList lignes;
    for (int i = 1; i <= nombre; ++i) {
        // One waiting line stands for all the hints asked, so three hints asked too early do not
        // repeat it three times.
        if (!meilleur) {
            lignes << tr("Indice en préparation…");
            break;
        }
        // Each hint tells more than the one before: whether an exact count exists, then the number
        // of plates, then the first step. The last checks for an empty list before reading its
        // first element, since a plate alone takes no step.
        const analyse::Solution &solution = meilleur->LaPlusSimple;
        if (i == 1)
            lignes << (meilleur->Difference == 0
                    ? tr("Un compte exact existe.")
                    : tr("Pas de compte exact : au mieux à %1 près.").arg(meilleur->Difference));
        else if (i == 2)
            lignes << (solution.NbPlaques > 1
                    ? tr("La solution la plus simple utilise %1 plaques.").arg(solution.NbPlaques)
                    : tr("La solution la plus simple utilise 1 plaque."));
        else
            lignes << (solution.Etapes.empty()
                    ? tr("Une plaque seule est déjà la meilleure valeur.")
                    : tr("Première étape : %1").arg(QString::fromStdString(solution.Etapes[0])));
    }
    // The cost is shown even while the hints are being prepared, as they are already counted. With
    // no hint the result is empty, which clears the label.
    if (nombre > 0)
        lignes << tr("Coût des indices : %1 sur 10").arg(verification::CoutIndices(nombre));
    return lignes.join('\n');
}
