/*
 * Builds the sentences shown about a draw, its answer, its hints and its level, keeping no state
 * between calls. Wording that comes from jeu, verification or analyse is translated through
 * TraduireJeu and converted from UTF-8; the rest goes through tr(). Texts of several lines are
 * gathered in a list and joined, so they carry no trailing line break.
 */
#include "TextesVerdict.h"

#include "analyse/Difficulte.h"
#include "atelier/textes/TraductionJeu.h"

#include <QLocale>
#include <QStringList>

QString TextesVerdict::TexteMeilleurPossible(const std::optional<analyse::Optimum> &meilleur)
{
    if (!meilleur)
        return tr("Meilleur possible : calcul en cours…");
    return QString::fromStdString(
        jeu::MeilleurPossible(meilleur->Difference, meilleur->LaPlusSimple.NbPlaques, TraduireJeu));
}

QString TextesVerdict::TexteMeilleurCache()
{
    return tr("Meilleur possible : caché, jusqu'à ce que le problème soit joué ou étudié.");
}

QString TextesVerdict::TexteSansCode(const jeu::Tirage &plaques, jeu::Jeu regle)
{
    return tr("Aucun code à copier : ce tirage n'est pas un problème du jeu. %1")
        .arg(TexteTirageImpossible(plaques, regle));
}

QString TextesVerdict::TexteCodePendantManche()
{
    return tr("Le code du problème se copie une fois la manche finie.");
}

QString TextesVerdict::TexteTirageImpossible(const jeu::Tirage &plaques, jeu::Jeu regle)
{
    return QString::fromStdString(jeu::TirageImpossible(plaques, regle, TraduireJeu));
}

QString TextesVerdict::TexteVerdict(const std::optional<verification::Verdict> &verdict,
    const std::optional<analyse::Optimum> &meilleur)
{
    QStringList lignes;
    if (verdict)
        lignes << TexteJugement(*verdict);
    lignes << TexteMeilleurPossible(meilleur);
    return lignes.join('\n');
}

QString TextesVerdict::TexteCoutManche(int nbIndices, int points, qint64 utiliseMs)
{
    // The points are shown as received: the cost of the hints is displayed beside them, not
    // subtracted here.
    return QStringList {
        tr("Indices : %1 (coût : %2)").arg(nbIndices).arg(verification::CoutIndices(nbIndices)),
        tr("Points de la manche : %1").arg(points),
        tr("Temps : %1 s").arg(TexteSecondes(double(utiliseMs)))}
        .join('\n');
}

QString TextesVerdict::TexteIndices(int nombre, const std::optional<analyse::Optimum> &meilleur)
{
    QStringList lignes;
    // Each hint adds to the ones before it: for 2, the text gives the exactness, the number of
    // plates, then the cost. From the third on, the last branch is taken, so a larger count would
    // repeat the first step.
    for (int i = 1; i <= nombre; ++i) {
        if (!meilleur) {
            // One line stands for all the hints asked for, since none can be worded before the
            // optimum is known. The cost is still added below.
            lignes << tr("Indice en préparation…");
            break;
        }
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
                    : tr("Première étape : %1").arg(TexteCalcul(solution.Etapes[0])));
    }
    if (nombre > 0)
        lignes << tr("Coût des indices : %1 sur 10").arg(verification::CoutIndices(nombre));
    return lignes.join('\n');
}

QString TextesVerdict::TexteJugement(const verification::Verdict &verdict)
{
    QStringList lignes;
    for (const std::string &ligne : verification::LignesVerdict(verdict, TraduireJeu))
        lignes << QString::fromStdString(ligne);
    return lignes.join('\n');
}

QString TextesVerdict::TexteRefusEnManche(const verification::Verdict &verdict)
{
    QStringList lignes;
    for (const std::string &ligne : verification::LignesVerdict(verdict, TraduireJeu))
        lignes << QString::fromStdString(ligne);
    // Needs at least one line, as removeLast must not be called on an empty list.
    lignes.removeLast(); // the points: LignesVerdict's last line
    lignes << tr("La manche continue : corrigez le calcul ou validez-en un autre.");
    return lignes.join('\n');
}

QString TextesVerdict::TexteNiveau(int niveau)
{
    // Two contexts meet here: the name is translated under "jeu", the pattern around it under this
    // class.
    return tr("%1 — %2").arg(niveau).arg(
        QString::fromStdString(TraduireJeu(analyse::NomNiveau(niveau))));
}

QString TextesVerdict::TextePoints(int points)
{
    // French says "0 point" as "1 point"; the numerus forms give each language its own.
    return points > 1 ? tr("%n points", "2 ou plus", points) : tr("%n point", "0 ou 1", points);
}

QString TextesVerdict::TexteSecondes(double millisecondes)
{
    // The default QLocale picks the decimal sign, and the value is rounded, not cut: 23460 ms
    // gives 23.5 in English.
    return QLocale().toString(millisecondes / 1000, 'f', 1);
}
