// The best possible of the draw on screen, worked out by analyse::ChercherOptimum on a worker
// thread so that nothing waits for it. One analysis runs at a time: a burst of edits settles
// first, and a result for a draw no longer on screen starts the analysis of the one that is.
#pragma once

#include "Tirages.h"
#include "analyse/Analyse.h"

#include <optional>

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

class SuiviOptimum : public QObject
{
    Q_OBJECT

public:
    explicit SuiviOptimum(QObject *parent = nullptr);

    // The draw on screen has changed (nullopt: the rule does not allow it): its best possible is
    // unknown until analysed, once the edits have settled.
    void Suivre(const std::optional<atelier::Donne> &donne);
    // Analyses the draw on screen now rather than after the settling delay.
    void Lancer();

    const std::optional<analyse::Optimum> &Meilleur() const { return LeMeilleur; }

signals:
    // The best possible of the draw on screen is known.
    void Connu();

private:
    void Termine();

    QFutureWatcher<analyse::Optimum> Analyse;
    std::optional<atelier::Donne> DonneEcran;
    std::optional<atelier::Donne> DonneAnalysee;
    std::optional<analyse::Optimum> LeMeilleur;
    QTimer Delai; // lets a burst of edits settle before analysing
};
