// What the history says of a date's challenge: each puzzle's counted round, the first one recorded
// (later ones are practice and are not recorded), and the text that shares the result without
// giving the puzzles away.
#pragma once

#include "Defi.h"
#include "Historique.h"

#include <QCoreApplication>
#include <QDate>

#include <array>
#include <optional>

struct ResultatsDefi
{
    Q_DECLARE_TR_FUNCTIONS(ResultatsDefi)

public:
    ResultatsDefi(const QList<Partie> &parties, QDate date);

    QDate Date;
    std::array<std::optional<Partie>, atelier::NbEpreuves> Parties {};

    bool Joue(int epreuve) const { return Parties[std::size_t(epreuve)].has_value(); }
    bool Fini() const;
    // The first puzzle not played yet; NbEpreuves once all are.
    int Suivante() const;
    int Points() const;

    // The date, each puzzle's level, points and time, and the total: no plate, no target, no
    // calculation.
    QString TexteAPartager() const;
};
