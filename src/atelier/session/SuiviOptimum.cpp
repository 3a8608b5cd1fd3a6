/*
 * Compares the draw on screen with the one last analysed to decide whether a finished result is
 * kept or another analysis starts.
 */
#include "SuiviOptimum.h"

#include <QtConcurrent/QtConcurrentRun>

SuiviOptimum::SuiviOptimum(QObject *parent)
    : QObject(parent)
{
    connect(&Analyse, &QFutureWatcher<analyse::Optimum>::finished, this, &SuiviOptimum::Termine);
    Delai.setSingleShot(true);
    Delai.setInterval(250);
    connect(&Delai, &QTimer::timeout, this, &SuiviOptimum::Lancer);
}

void SuiviOptimum::Suivre(const std::optional<atelier::Donne> &donne)
{
    DonneEcran = donne;
    LeMeilleur.reset();
    Delai.start();
}

void SuiviOptimum::Lancer()
{
    Delai.stop();
    // A running analysis is left to end; Termine then sees that the draws differ and calls back
    // here. Without a draw nothing starts, and LeMeilleur stays empty.
    if (!DonneEcran || Analyse.isRunning() || (LeMeilleur && DonneAnalysee == DonneEcran))
        return;
    DonneAnalysee = DonneEcran;
    Analyse.setFuture(QtConcurrent::run([plaques = DonneEcran->Plaques, cible = DonneEcran->Cible] {
        return analyse::ChercherOptimum(plaques, cible);
    }));
}

void SuiviOptimum::Termine()
{
    if (DonneAnalysee != DonneEcran) {
        Lancer();
        return;
    }
    LeMeilleur = Analyse.result();
    emit Connu();
}
