/*
 * Runs analyse::Conseiller in the background; a new demand or Oublier clears LeConseil and
 * replaces the watched future, so only the latest demand can fill it.
 */
#include "SuiviConseil.h"

#include <QtConcurrent/QtConcurrentRun>

SuiviConseil::SuiviConseil(QObject *parent)
    : QObject(parent)
{
    connect(&Travail, &QFutureWatcher<analyse::Conseil>::finished, this, [this] {
        if (Travail.future().resultCount() == 0) // forgotten
            return;
        LeConseil = Travail.result();
        emit Connu();
    });
}

void SuiviConseil::Demander(const jeu::Tirage &plaques, int cible, const QString &calcul)
{
    LeConseil.reset();
    // A watcher given a new future no longer reports the old one.
    Travail.setFuture(QtConcurrent::run([plaques, cible, texte = calcul.toStdString()] {
        return analyse::Conseiller(plaques, cible, texte);
    }));
}

void SuiviConseil::Oublier()
{
    // A default future holds no result, which the finished handler takes as nothing to report.
    Travail.setFuture({});
    LeConseil.reset();
}
