// The workshop, a game screen with two faces: playing, where a timed round is raced on the board
// with hints, a session score and a history of rounds, and studying, where a draw set by hand, by
// code, at random or by the generator is checked against the best it can do without a clock and
// explored on its map, its solutions and the atlas. The state of play is
// the session's (atelier::Session); the window assembles the zones that show it, holds the actions,
// the menus and the tabs, and turns the player's commands into the session's intents.
#pragma once

#include "ActionsAtelier.h"
#include "atelier/session/Duel.h"
#include "atelier/session/Lecons.h"
#include "atelier/session/Session.h"

#include <optional>

#include <QMainWindow>

class ChoixManche;
class DialogueLecons;
class OngletStatistiques;
class PanneauHistorique;
class Plateau;
class Scene;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class Sons;
class VueAtlas;
class VueCarte;
class VueSolutions;
class ZoneManche;
class ZoneReponse;
class ZoneTirage;

class FenetreAtelier : public QMainWindow
{
    Q_OBJECT

public:
    // `horloge` drives the timed rounds (the system clock when null); the history lives in
    // `dossierHistorique` (the user's data folder when empty). Nothing waits on the analysis: it
    // runs on a worker thread.
    explicit FenetreAtelier(Horloge *horloge = nullptr, const QString &dossierHistorique = {},
        QWidget *parent = nullptr);
    ~FenetreAtelier() override;

    atelier::Session &LaSession() { return *EnJeu; }
    // The match against the computer, the last one started.
    atelier::Duel &LeDuel() { return *Match; }

    // The draw on screen, when it is one the chosen rule allows.
    std::optional<atelier::Donne> DonneCourante() const;
    void ChoisirDonne(const atelier::Donne &donne);

    // The best possible of the draw on screen, once the analysis has found it.
    const std::optional<analyse::Optimum> &MeilleurPossible() const { return EnJeu->Meilleur(); }

    // The two faces: playing (0) and studying (1).
    QStackedWidget *LesFaces() const { return Faces; }
    // The study's tabs: the calculation, the map of the draw, the solutions of the target, the
    // atlas, the statistics.
    QTabWidget *LesOnglets() const { return Onglets; }
    VueCarte *LaCarte() const { return Carte; }
    VueSolutions *LesSolutions() const { return Solutions; }
    const ActionsAtelier &LesActions() const { return Actions; }

    const RecueilParties &LHistorique() const { return EnJeu->LHistorique(); }
    int ScoreSession() const { return EnJeu->ScoreSession(); }

signals:
    // The analysis of the draw on screen is known.
    void MeilleurPossibleConnu();

public slots:
    void TirerAuHasard();
    void ChoisirTirageDuJour();
    void Valider();
    void NouvelleManche();
    void BasculerPause();
    void Arreter();
    void DemanderIndice();
    void CopierVerdict();
    void GenererProbleme();
    // The daily challenge's card, and the puzzle chosen there played.
    void JouerDefi();
    // A match against the computer, as chosen in its dialog; leaving it.
    void CommencerDuel();
    // A series: created, or played from its code, on its card.
    void JouerSerie();
    void AbandonnerDuel();
    void CopierCode();
    // The puzzle of the code on the clipboard, or of one typed when it holds none.
    void CollerCode();
    // The lessons' window, in LeconsAtelier.cpp.
    void OuvrirLecons();

protected:
    void changeEvent(QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void Connecter();
    // The two faces, in FacesAtelier.cpp.
    void CreerFaces();
    QWidget *CreerJeu();
    QWidget *CreerEtude();
    void CreerBarreEtat(QMenu *reglages);
    void PlacerScene();
    void MontrerFace(int face);
    void AfficherProgres();
    void RevoirPartie(const Partie &partie);
    // The match's side of the screen, in DuelAtelier.cpp: the opponent beside the countdown, the
    // end of a round of the match, the commands a match allows.
    void ConnecterDuel();
    void DuelModifie();
    void MontrerFinDuel();
    void PermettreDuel();
    QString TexteManchesChoisies() const;

    // What the session says changed, shown.
    void TirageModifie();
    void MeilleurConnu();
    void MancheCommencee();
    void PauseModifiee();
    void MancheTerminee();
    void Avertir(const QString &texte);
    void Montrer(QWidget *onglet);

    bool MancheEnCours() const { return EnJeu->MancheEnCours(); }
    void AfficherVerdict();
    void AfficherIndices();
    void MettreAJourAnalyse();
    // Enables each command as the session permits; called whenever its state changes.
    void ActiverCommandes();

    atelier::Session *EnJeu;
    atelier::Duel *Match;
    ActionsAtelier Actions;
    ZoneTirage *Tirage = nullptr;
    Plateau *LePlateau = nullptr;
    ZoneReponse *Reponse = nullptr;
    ZoneManche *Chrono = nullptr;
    PanneauHistorique *Panneau = nullptr;
    // The board and the answer, or the pause, or a round's end.
    Scene *LaScene = nullptr;
    // Playing and studying; the scene moves into the face shown.
    QStackedWidget *Faces = nullptr;
    QVBoxLayout *PileJeu = nullptr;
    QVBoxLayout *PileEtude = nullptr;
    // The study's calculation and analysis views, one tab each.
    QTabWidget *Onglets = nullptr;
    ChoixManche *Choix = nullptr;
    QLabel *ScoreEtat = nullptr;
    QLabel *SerieEtat = nullptr;
    VueCarte *Carte = nullptr;
    VueSolutions *Solutions = nullptr;
    VueAtlas *Atlas = nullptr;
    OngletStatistiques *Statistiques = nullptr;
    atelier::Lecons *LesLecons = nullptr;
    DialogueLecons *FenetreLecons = nullptr;
    Sons *LesSons = nullptr;
    // The draw is being changed from its own controls, which need not be shown it again.
    bool EditionTirage = false;
};
