/*
 * Sifts the played rounds down to one per puzzle of a date's challenge, then derives progress,
 * score and shared text from those slots. The constructor does all the filtering; the other
 * methods only read the array, so they can be called in any order.
 */
#include "ResultatsDefi.h"

#include "ResultatsSerie.h"

#include "analyse/Difficulte.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"
#include "verification/Verification.h"

#include <QLocale>

// Epreuve counts from 1 and the array from 0: puzzle 3 fills slot 2. A filled slot is never
// overwritten, so a later round of the same puzzle changes nothing.
ResultatsDefi::ResultatsDefi(const QList<Partie> &parties, QDate date)
    : Date(date)
{
    // The history is in the order the rounds were played.
    for (const Partie &partie : parties)
        if (partie.Defi == date && partie.Epreuve >= 1 && partie.Epreuve <= atelier::NbEpreuves
            && !Parties[std::size_t(partie.Epreuve - 1)])
            Parties[std::size_t(partie.Epreuve - 1)] = partie;
}

bool ResultatsDefi::Fini() const
{
    return Suivante() == atelier::NbEpreuves;
}

int ResultatsDefi::Suivante() const
{
    for (int i = 0; i < atelier::NbEpreuves; ++i)
        if (!Joue(i))
            return i;
    return atelier::NbEpreuves;
}

int ResultatsDefi::Points() const
{
    int total = 0;
    for (const auto &partie : Parties)
        total += partie ? partie->Points : 0;
    return total;
}

QString ResultatsDefi::TexteAPartager() const
{
    return (QStringList {
                tr("Calcivore — défi du %1").arg(QLocale().toString(Date, QLocale::LongFormat))}
        + LignesDesEpreuves({Parties.begin(), Parties.end()},
            {atelier::NiveauxDefi.begin(), atelier::NiveauxDefi.end()}))
        .join('\n');
}
