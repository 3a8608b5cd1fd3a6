#include "ResultatsDefi.h"

#include "analyse/Difficulte.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"
#include "verification/Verification.h"

#include <QLocale>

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
    const QLocale locale;
    QStringList lignes {
        tr("Calcivore — défi du %1").arg(locale.toString(Date, QLocale::LongFormat))};
    qint64 temps = 0;
    for (int i = 0; i < atelier::NbEpreuves; ++i) {
        const QString niveau = QString::fromStdString(
            TraduireJeu(analyse::NomNiveau(atelier::NiveauxDefi[std::size_t(i)])));
        const auto &partie = Parties[std::size_t(i)];
        if (!partie) {
            lignes << tr("Épreuve %1 (%2) : pas jouée").arg(i + 1).arg(niveau);
            continue;
        }
        temps += partie->TempsMs;
        lignes << tr("Épreuve %1 (%2) : %3 en %4 s")
                      .arg(i + 1)
                      .arg(niveau, TextesVerdict::TextePoints(partie->Points),
                          TextesVerdict::TexteSecondes(double(partie->TempsMs)));
    }
    lignes << tr("Total : %1 sur %2 en %3 s")
                  .arg(TextesVerdict::TextePoints(Points()))
                  .arg(atelier::NbEpreuves * verification::PointsTelevision(0))
                  .arg(TextesVerdict::TexteSecondes(double(temps)));
    return lignes.join('\n');
}
