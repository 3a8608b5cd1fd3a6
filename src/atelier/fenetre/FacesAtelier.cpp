// The window's two faces and what frames them: the game's face and the study's, the scene that
// moves between them, the status bar's progress, and a past round told again from the history.
#include "FenetreAtelier.h"

#include "atelier/plateau/ChoixManche.h"
#include "atelier/plateau/EcranFinDeManche.h"
#include "atelier/plateau/Scene.h"
#include "atelier/plateau/ZoneManche.h"
#include "atelier/plateau/ZoneTirage.h"
#include "atelier/progres/OngletStatistiques.h"
#include "atelier/progres/PanneauHistorique.h"
#include "atelier/session/Statistiques.h"
#include "atelier/vues/VueAtlas.h"
#include "atelier/vues/VueCarte.h"
#include "atelier/vues/VueSolutions.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

// Pages one at a time are as small as their largest allows; here only the page shown counts, so
// that the atlas's charts do not widen the game, nor the board the study.
template <class Pages> static void LimiterAuVisible(Pages *pages)
{
    const auto suivre = [pages] {
        for (int i = 0; i < pages->count(); ++i)
            pages->widget(i)->setSizePolicy(i == pages->currentIndex()
                    ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                    : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    };
    QObject::connect(pages, &Pages::currentChanged, pages, suivre);
    suivre();
}

void FenetreAtelier::CreerFaces()
{
    Faces = new QStackedWidget;
    Faces->setObjectName("Faces");
    Faces->addWidget(CreerJeu());
    Faces->addWidget(CreerEtude());
    setCentralWidget(Faces);
    LimiterAuVisible(Faces);
    LimiterAuVisible(Onglets);
}

// Playing: the board with the countdown beside its target, the calculation's steps and the verdict
// under it (or the pause, or a round's end), beside the hints and the history.
QWidget *FenetreAtelier::CreerJeu()
{
    auto *colonnes = new QSplitter(Qt::Horizontal);
    colonnes->setObjectName("FaceJouer");
    colonnes->setChildrenCollapsible(false);
    auto *centre = new QWidget;
    PileJeu = new QVBoxLayout(centre);
    PileJeu->setContentsMargins(0, 0, 0, 0);
    PileJeu->addWidget(LaScene, 1);
    colonnes->addWidget(centre);
    auto *droite = new QWidget;
    droite->setObjectName("ColonneDroite");
    auto *pile = new QVBoxLayout(droite);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(Chrono);
    pile->addWidget(Panneau, 1);
    colonnes->addWidget(droite);
    colonnes->setStretchFactor(0, 3);
    colonnes->setStretchFactor(1, 2);
    return colonnes;
}

// Studying: the draw's controls beside the board, checked without a clock, and the analysis views
// in tabs beside the calculation. The draw's controls make way for the atlas and the statistics,
// which are not about it.
QWidget *FenetreAtelier::CreerEtude()
{
    auto *etude = new QWidget;
    etude->setObjectName("FaceEtudier");
    auto *rangee = new QHBoxLayout(etude);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->addWidget(Tirage);
    Onglets = new QTabWidget;
    Onglets->setObjectName("Onglets");
    Onglets->setAccessibleName(tr("Le tirage et ses analyses"));
    auto *verifier = new QWidget;
    verifier->setObjectName("OngletVerifier");
    PileEtude = new QVBoxLayout(verifier);
    PileEtude->setContentsMargins(0, 0, 0, 0);
    Carte = new VueCarte;
    Solutions = new VueSolutions;
    Atlas = new VueAtlas;
    Statistiques = new OngletStatistiques;
    Onglets->addTab(verifier, tr("Calcul"));
    Onglets->addTab(Carte, tr("Carte du tirage"));
    Onglets->addTab(Solutions, tr("Solutions"));
    Onglets->addTab(Atlas, tr("Atlas"));
    Onglets->addTab(Statistiques, tr("Statistiques"));
    rangee->addWidget(Onglets, 1);
    connect(Onglets, &QTabWidget::currentChanged, Tirage, [this] {
        Tirage->setVisible(
            Onglets->currentWidget() != Atlas && Onglets->currentWidget() != Statistiques);
    });
    return etude;
}

// The level and the duration, where desktop games keep their difficulty, and what the session
// has earned: its score and the run of days.
void FenetreAtelier::CreerBarreEtat(QMenu *reglages)
{
    Choix = new ChoixManche;
    Choix->AjouterAuMenu(reglages);
    ScoreEtat = new QLabel;
    ScoreEtat->setObjectName("ScoreSession");
    ScoreEtat->setAccessibleName(tr("Score de la session"));
    SerieEtat = new QLabel;
    SerieEtat->setObjectName("SerieJours");
    SerieEtat->setAccessibleName(tr("Série de jours joués"));
    statusBar()->addPermanentWidget(ScoreEtat);
    statusBar()->addPermanentWidget(SerieEtat);
    statusBar()->addPermanentWidget(Choix);
    AfficherProgres();
}

// The board and the answer go where the face shown needs them: at the centre of the game, or
// under the draw's controls while studying.
void FenetreAtelier::PlacerScene()
{
    if (Faces->currentIndex() == 0 && PileJeu->indexOf(LaScene) < 0)
        PileJeu->addWidget(LaScene, 1);
    else if (Faces->currentIndex() == 1 && PileEtude->indexOf(LaScene) < 0)
        PileEtude->addWidget(LaScene, 1);
    LaScene->show();
    // No clock while studying.
    Chrono->LeDecompte()->setVisible(Faces->currentIndex() == 0);
}

void FenetreAtelier::AfficherProgres()
{
    // Nothing, one and more have their own words: languages differ on which take a plural.
    const int points = EnJeu->ScoreSession();
    ScoreEtat->setText(points == 0 ? tr("Session : aucun point")
            : points == 1          ? tr("Session : 1 point")
                                   : tr("Session : %1 points").arg(points));
    const int serie
        = CalculerStatistiques(EnJeu->LHistorique().Parties(), QDate::currentDate()).SerieEnCours;
    SerieEtat->setText(serie == 0 ? tr("Pas de série en cours")
            : serie == 1          ? tr("Série : 1 jour")
                                  : tr("Série : %1 jours d'affilée").arg(serie));
}

// A past round told again as its end screen told it, its best solution worked out aside.
void FenetreAtelier::RevoirPartie(const Partie &partie)
{
    // A double click also activates: one window a round.
    for (QDialog *ouvert : findChildren<QDialog *>("RevoirManche", Qt::FindDirectChildrenOnly))
        if (ouvert->property("partie").toString() == partie.Id && ouvert->isVisible()) {
            ouvert->raise();
            return;
        }
    auto *dialogue = new QDialog(this);
    dialogue->setObjectName("RevoirManche");
    dialogue->setProperty("partie", partie.Id);
    dialogue->setWindowTitle(
        tr("Manche du %1")
            .arg(QLocale().toString(partie.Date.toLocalTime(), QLocale::ShortFormat)));
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    auto *pile = new QVBoxLayout(dialogue);
    auto *ecran = new EcranFinDeManche(nullptr, nullptr);
    const atelier::MancheJouee manche = MancheDeLHistorique(partie);
    QList<Partie> avant;
    for (const Partie &autre : EnJeu->LHistorique().Parties())
        if (autre.Date <= partie.Date)
            avant << autre;
    BilanFin bilan = CalculerBilanFin(avant, manche, partie.Date.toLocalTime().date());
    ecran->Afficher(manche, std::nullopt, bilan);
    // A round of a match: the match as it stood after it.
    if (!partie.Duel.isEmpty()) {
        QList<Partie> match;
        for (const Partie &autre : std::as_const(avant))
            if (autre.Duel == partie.Duel)
                match << autre;
        ecran->AfficherDuel(atelier::BilanDe(match));
    }
    pile->addWidget(ecran, 1);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(boutons, &QDialogButtonBox::rejected, dialogue, &QDialog::reject);
    pile->addWidget(boutons);
    auto *calcul = new QFutureWatcher<analyse::Optimum>(dialogue);
    connect(calcul, &QFutureWatcher<analyse::Optimum>::finished, ecran,
        [ecran, calcul] { ecran->AfficherMeilleur(calcul->result()); });
    const jeu::Tirage plaques = partie.Plaques;
    const int cible = partie.Cible;
    if (jeu::TiragePossible(plaques, partie.Regle) && jeu::CibleValide(cible))
        calcul->setFuture(QtConcurrent::run(
            [plaques, cible] { return analyse::ChercherOptimum(plaques, cible); }));
    dialogue->resize(dialogue->sizeHint().expandedTo(QSize(560, 360)));
    dialogue->open();
    ecran->Focaliser();
}

void FenetreAtelier::MontrerFace(int face)
{
    if (face == 1 && !Actions.Etudier->isEnabled())
        return;
    Faces->setCurrentIndex(face);
    PlacerScene();
}

// A tab chosen from the menu or its shortcut takes the keyboard too, so that the next keys act on
// what is shown and not on a control left behind.
void FenetreAtelier::Montrer(QWidget *onglet)
{
    if (!Actions.Etudier->isEnabled() || !Onglets->isTabEnabled(Onglets->indexOf(onglet)))
        return;
    MontrerFace(1);
    Onglets->setCurrentWidget(onglet);
    for (QWidget *w = onglet->nextInFocusChain(); w != onglet; w = w->nextInFocusChain())
        if (onglet->isAncestorOf(w) && w->isVisibleTo(onglet) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    onglet->setFocus(Qt::ShortcutFocusReason);
}
