/*
 * Turns a list of games into the labels and charts of the statistics tab. The constructor builds
 * the widgets once and ends with an empty display; each Afficher then recomputes the figures from
 * the list it is given and hands them to the labels, the three charts of rounds and the rating's
 * curve. Without rounds, a sentence takes the place of the whole scrolled content. The tab keeps
 * the games and the day it counted to, so that showEvent can count again once the day has changed,
 * unless the caller fixed the day.
 */
#include "OngletStatistiques.h"

#include "GraphiqueCote.h"
#include "GraphiquesStatistiques.h"
#include "atelier/session/Duel.h"
#include "atelier/session/Statistiques.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// 0, 1 and 5 give "aucune", "1 jour" and "5 jours"; the first is feminine because it answers for a
// run, "série".
QString Jours(int nombre)
{
    return nombre == 0 ? OngletStatistiques::tr("aucune")
        : nombre == 1  ? OngletStatistiques::tr("1 jour")
                       : OngletStatistiques::tr("%1 jours").arg(nombre);
}

// Made without a parent: the layout it is added to gives it one.
QLabel *Chiffre(const char *nom)
{
    auto *etiquette = new QLabel;
    etiquette->setObjectName(QLatin1String(nom));
    etiquette->setWordWrap(true);
    etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return etiquette;
}

} // namespace

OngletStatistiques::OngletStatistiques(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OngletStatistiques"));
    Vide = new QLabel(tr("Aucune manche chronométrée jouée pour l'instant. Les statistiques "
                         "apparaîtront ici après la première."));
    Vide->setObjectName(QStringLiteral("StatistiquesVides"));
    Vide->setAlignment(Qt::AlignCenter);
    Vide->setWordWrap(true);

    SerieEnCours = Chiffre("SerieEnCours");
    MeilleureSerie = Chiffre("MeilleureSerie");
    Manches = Chiffre("ManchesJouees");
    Points = Chiffre("PointsTotal");
    auto *explication = new QLabel(tr("Une série compte les jours consécutifs où au moins une "
                                      "manche a été jouée. Celle en cours tient tant qu'une "
                                      "manche a été jouée aujourd'hui ou hier."));
    explication->setObjectName(QStringLiteral("ExplicationSerie"));
    explication->setWordWrap(true);
    SansNiveau = Chiffre("SansNiveau");
    Duels = Chiffre("DuelsParForce");
    Duels->setAccessibleName(tr("Duels gagnés et perdus par force"));
    Cote = Chiffre("Cote");
    CoursCote = new GraphiqueCote;

    ParJour = new GraphiqueParJour;
    Reussite = new GraphiqueParNiveau(GraphiqueParNiveau::Mesure::Reussite);
    Temps = new GraphiqueParNiveau(GraphiqueParNiveau::Mesure::TempsMoyen);

    // Everything but the sentence for an empty tab goes in this widget, so hiding its scroll area
    // hides all the figures at once.
    Contenu = new QWidget;
    auto *pile = new QVBoxLayout(Contenu);
    auto *chiffres = new QGridLayout;
    chiffres->addWidget(SerieEnCours, 0, 0);
    chiffres->addWidget(MeilleureSerie, 0, 1);
    chiffres->addWidget(Manches, 1, 0);
    chiffres->addWidget(Points, 1, 1);
    chiffres->addWidget(Cote, 2, 0);
    chiffres->addWidget(Duels, 2, 1);
    chiffres->setColumnStretch(0, 1);
    chiffres->setColumnStretch(1, 1);
    pile->addLayout(chiffres);
    pile->addWidget(explication);
    auto *courbes = new QHBoxLayout;
    courbes->addWidget(ParJour, 3);
    courbes->addWidget(CoursCote, 2);
    // The two rows of charts share the spare height 3 to 2, and in this one the days and the
    // rating share the width 3 to 2 as well.
    pile->addLayout(courbes, 3);
    auto *niveaux = new QHBoxLayout;
    niveaux->addWidget(Reussite);
    niveaux->addWidget(Temps);
    pile->addLayout(niveaux, 2);
    pile->addWidget(SansNiveau);

    // The charts keep room to be read at any font size: the tab scrolls if need be.
    auto *defilement = new QScrollArea;
    // The content follows the width and height of the area, and scrolls only once its minimum
    // size, which the charts raise with the font, no longer fits.
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidget(Contenu);
    Defilement = defilement;
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Vide);
    disposition->addWidget(Defilement);
    // Takes the overload without a day, which leaves JourFixe false; it also settles at once which
    // of Vide and Defilement is visible.
    Afficher({});
}

// JourFixe is cleared after the call, not before, because the other overload sets it.
void OngletStatistiques::Afficher(const QList<Partie> &parties)
{
    Afficher(parties, QDate::currentDate());
    JourFixe = false;
}

void OngletStatistiques::Afficher(const QList<Partie> &parties, QDate aujourdhui)
{
    // Kept for showEvent, which passes this very member back in; assigning the list to itself is
    // then harmless.
    Parties = parties;
    Jour = aujourdhui;
    JourFixe = true;
    const Statistiques stats = CalculerStatistiques(parties, aujourdhui);
    Vide->setVisible(stats.Manches == 0);
    Defilement->setVisible(stats.Manches > 0);
    // The labels and charts keep their former contents here, out of sight in the hidden scroll
    // area, and are rewritten before they are next shown.
    if (stats.Manches == 0)
        return;

    // Three cases: a run that includes today, a run that reached yesterday and can still be
    // prolonged, and no run, where `serie` goes unused because the sentence has its own word.
    const QString serie = Jours(stats.SerieEnCours);
    SerieEnCours->setText(stats.SerieJusquAujourdhui
            ? tr("Série en cours : %1, aujourd'hui compris").arg(serie)
            : stats.SerieEnCours > 0
            ? tr("Série en cours : %1, jusqu'à hier — une manche aujourd'hui la prolonge")
                  .arg(serie)
            : tr("Série en cours : aucune — une manche aujourd'hui en commence une"));
    MeilleureSerie->setText(tr("Meilleure série : %1").arg(Jours(stats.MeilleureSerie)));
    Manches->setText(tr("Manches jouées : %1").arg(stats.Manches));
    Points->setText(tr("Points au total : %1").arg(stats.Points));

    ParJour->Montrer(stats.ParJour);
    Reussite->Montrer(stats);
    Temps->Montrer(stats);
    int avecNiveau = 0;
    for (const BilanNiveau &niveau : stats.ParNiveau)
        avecNiveau += niveau.Manches;
    // The charts by level cannot include rounds of unknown level, so the gap is told: 20 rounds
    // played with 17 in the levels give 3. The label hides when there is no gap.
    SansNiveau->setVisible(avecNiveau < stats.Manches);
    SansNiveau->setText(tr("Manches dont le niveau n'est pas connu, laissées hors des chiffres "
                           "par niveau : %1.")
                            .arg(stats.Manches - avecNiveau));

    QStringList duels;
    const auto parForce = atelier::DuelsParForce(parties);
    for (int force = analyse::ForceMin; force <= analyse::ForceMax; ++force) {
        // Strengths count from 1 and the array from 0, so strength 1 is entry 0. A strength with
        // no duel won or lost gets no text.
        const atelier::DuelsALaForce &bilan = parForce[std::size_t(force - 1)];
        if (bilan.Gagnes + bilan.Perdus > 0)
            duels << tr("%1 : gagnés %2, perdus %3")
                         .arg(atelier::NomForce(force))
                         .arg(bilan.Gagnes)
                         .arg(bilan.Perdus);
    }
    Duels->setText(tr("Duels contre l'ordinateur — %1").arg(duels.join(QStringLiteral(" · "))));
    // With no duel at all the text would be a heading alone, so the label is hidden.
    Duels->setVisible(!duels.isEmpty());

    const QList<atelier::EtapeCote> cours = atelier::CoursDeLaCote(parties);
    CoursCote->Montrer(cours);
    // The last step holds the current rating. Twice its deviation is about the 95 % margin of a
    // Glicko rating: a deviation of 50 is told as 100. An empty course has no last step, hence the
    // test first.
    Cote->setText(cours.isEmpty()
            ? tr("Cote : pas encore de manche notée (il faut le niveau du problème)")
            : tr("Cote : %1, à %2 près (95 %) — Glicko-2, à partir de 1 500")
                  .arg(QLocale().toString(std::lround(cours.back().Apres.Valeur)))
                  .arg(QLocale().toString(std::lround(2 * cours.back().Apres.Ecart))));
}

// A tab left hidden past midnight would still count runs to the old day, so the kept games are
// counted again. Nothing is recomputed if the day is the same or was fixed by the caller.
void OngletStatistiques::showEvent(QShowEvent *evenement)
{
    QWidget::showEvent(evenement);
    if (!JourFixe && Jour != QDate::currentDate())
        Afficher(Parties);
}
