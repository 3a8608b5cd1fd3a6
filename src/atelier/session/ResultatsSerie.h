// What the history says of a series played from its code: each puzzle's counted round, the first
// one recorded (a puzzle opened counts as played; later rounds are practice and are not
// recorded), and the text that shares the result without giving the puzzles away: each puzzle's
// level, points and time, the total and the series' code. The daily challenge's card says the
// same of the series of the day (ResultatsDefi), in the same words.
#pragma once

#include "Historique.h"
#include "analyse/Serie.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

// The lines of a series' puzzles as the shared result gives them, and its total: "Épreuve 2
// (moyen) : 7 points en 41,0 s", "pas jouée" for a puzzle not played.
QStringList LignesDesEpreuves(
    const std::vector<std::optional<Partie>> &parties, const std::vector<int> &niveaux);

struct ResultatsSerie
{
    Q_DECLARE_TR_FUNCTIONS(ResultatsSerie)

public:
    // `code`: a series' code that checks (analyse::DecoderSerie).
    ResultatsSerie(const QList<Partie> &parties, const QString &code);

    QString Code; // as CoderSerie writes it
    analyse::Serie LaSerie;
    std::vector<std::optional<Partie>> Parties;

    int Nombre() const { return int(Parties.size()); }
    bool Joue(int epreuve) const { return Parties[std::size_t(epreuve)].has_value(); }
    // The first puzzle not played yet; Nombre() once all are.
    int Suivante() const;
    int Points() const;
    QString TexteAPartager() const;
};
