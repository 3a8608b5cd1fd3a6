/*
 * Rebuilds a series from its code, matches the played rounds to its puzzles, and words the result
 * line by line. LignesDesEpreuves is shared with the daily challenge, so a change of wording there
 * shows in both.
 */
#include "ResultatsSerie.h"

#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"
#include "verification/Verification.h"

// Both vectors are read with the same index, so `niveaux` needs at least as many entries as
// `parties`.
QStringList LignesDesEpreuves(
    const std::vector<std::optional<Partie>> &parties, const std::vector<int> &niveaux)
{
    QStringList lignes;
    qint64 temps = 0;
    int points = 0;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        const QString niveau = QString::fromStdString(TraduireJeu(analyse::NomNiveau(niveaux[i])));
        const auto &partie = parties[i];
        if (!partie) {
            lignes << ResultatsSerie::tr("Épreuve %1 (%2) : pas jouée").arg(i + 1).arg(niveau);
            continue;
        }
        temps += partie->TempsMs;
        points += partie->Points;
        lignes << ResultatsSerie::tr("Épreuve %1 (%2) : %3 en %4 s")
                      .arg(i + 1)
                      .arg(niveau, TextesVerdict::TextePoints(partie->Points),
                          TextesVerdict::TexteSecondes(double(partie->TempsMs)));
    }
    // The maximum counts each puzzle, played or not, at the score PointsTelevision gives for 0,
    // while the points and time add up the played ones alone.
    lignes << ResultatsSerie::tr("Total : %1 sur %2 en %3 s")
                  .arg(TextesVerdict::TextePoints(points))
                  .arg(int(parties.size()) * verification::PointsTelevision(0))
                  .arg(TextesVerdict::TexteSecondes(double(temps)));
    return lignes;
}

ResultatsSerie::ResultatsSerie(const QList<Partie> &parties, const QString &code)
{
    const auto lus = analyse::DecoderSerie(code.toStdString());
    const auto *parametres = std::get_if<analyse::ParametresSerie>(&lus);
    // A code that does not decode leaves Parties empty: Nombre(), Suivante() and Points() are then
    // all 0.
    if (!parametres)
        return;
    // Written again in CoderSerie's form because Session records rounds under that form, and the
    // match below is an exact comparison.
    Code = QString::fromStdString(analyse::CoderSerie(*parametres));
    LaSerie = analyse::SerieDe(*parametres);
    // Sized before the loop: Nombre() is this size, and it bounds the puzzle numbers accepted
    // below.
    Parties.resize(LaSerie.Niveaux.size());
    // The history is in the order the rounds were played.
    for (const Partie &partie : parties)
        if (partie.Serie == Code && partie.Epreuve >= 1 && partie.Epreuve <= Nombre()
            && !Parties[std::size_t(partie.Epreuve - 1)])
            Parties[std::size_t(partie.Epreuve - 1)] = partie;
}

int ResultatsSerie::Suivante() const
{
    for (int i = 0; i < Nombre(); ++i)
        if (!Joue(i))
            return i;
    return Nombre();
}

int ResultatsSerie::Points() const
{
    int total = 0;
    for (const auto &partie : Parties)
        total += partie ? partie->Points : 0;
    return total;
}

QString ResultatsSerie::TexteAPartager() const
{
    return (QStringList {tr("Calcivore — série %1").arg(Code)}
        + LignesDesEpreuves(Parties, LaSerie.Niveaux))
        .join('\n');
}
