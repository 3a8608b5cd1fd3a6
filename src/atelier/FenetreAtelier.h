// The workshop: draw a game by hand, at random or the draw of the day, build one's own calculation
// on the board or in writing and have it checked against the best the draw can do, or race the
// clock in a timed round with hints, a session score and a history of rounds. The window holds the
// actions, the menus and the tabs, and leads the zones that make up the training tab.
#pragma once

#include "ActionsAtelier.h"
#include "Historique.h"
#include "Manche.h"
#include "Tirages.h"
#include "analyse/Analyse.h"
#include "verification/Verification.h"

#include <optional>
#include <random>

#include <QMainWindow>

class OngletStatistiques;
class PanneauHistorique;
class Plateau;
class Scene;
class QTabWidget;
class Sons;
class SuiviOptimum;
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

    // The draw on screen, when it is one the chosen rule allows.
    std::optional<atelier::Donne> DonneCourante() const;
    void ChoisirDonne(const atelier::Donne &donne);

    // The best possible of the draw on screen, once the analysis has found it.
    const std::optional<analyse::Optimum> &MeilleurPossible() const;

    // The analysis tabs: the map of the draw, the solutions of the target, the atlas.
    QTabWidget *LesOnglets() const { return Onglets; }
    VueCarte *LaCarte() const { return Carte; }
    VueSolutions *LesSolutions() const { return Solutions; }
    const ActionsAtelier &LesActions() const { return Actions; }

    const Historique &LHistorique() const;
    int ScoreSession() const;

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
    void CopierCode();
    // The puzzle of the code on the clipboard, or of one typed when it holds none.
    void CollerCode();

protected:
    void changeEvent(QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void Connecter();
    QWidget *CreerEntrainement();

    void TirageModifie();
    void MeilleurConnu();
    void FinirManche(FinManche fin);
    void Avertir(const QString &texte);
    void Montrer(QWidget *onglet);

    // What a round records beside its draw: the puzzle's level and best distance, and for the
    // daily challenge which puzzle it is and whether it counts (a replay does not).
    struct DetailsManche
    {
        std::optional<int> Niveau;
        std::optional<std::int64_t> EcartOptimal;
        QDate Defi;
        int Epreuve = 0;
        bool Compte = true;
    };
    void CommencerManche(const atelier::Donne &donne, DetailsManche details,
        std::optional<int> secondes = std::nullopt);

    bool MancheEnCours() const;
    void AfficherVerdict();
    void AfficherIndices();
    void MettreAJourAnalyse();
    // Enables each command as the state of the window allows; called whenever it changes.
    void ActiverCommandes();

    ActionsAtelier Actions;
    ZoneTirage *Tirage = nullptr;
    Plateau *LePlateau = nullptr;
    ZoneReponse *Reponse = nullptr;
    ZoneManche *Chrono = nullptr;
    PanneauHistorique *Panneau = nullptr;
    // The board and the answer, or the pause, or a round's end.
    Scene *LaScene = nullptr;
    // The training zones and the analysis views, one tab each.
    QTabWidget *Onglets = nullptr;
    VueCarte *Carte = nullptr;
    VueSolutions *Solutions = nullptr;
    VueAtlas *Atlas = nullptr;
    OngletStatistiques *Statistiques = nullptr;

    SuiviOptimum *Optimum = nullptr;
    Sons *LesSons = nullptr;
    std::mt19937 Generateur;

    DetailsManche Details;

    // The last answer checked, shown in the verdict until the draw or the answer changes.
    std::optional<verification::Verdict> DernierVerdict;
};
