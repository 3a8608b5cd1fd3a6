// The workshop: draw a game by hand, at random or the draw of the day, write one's own calculation
// and have it checked against the best the draw can do, or race the clock in a timed round with
// hints, a session score and a history of games.
#pragma once

#include "Historique.h"
#include "Manche.h"
#include "Tirages.h"
#include "analyse/Analyse.h"
#include "verification/Verification.h"

#include <array>
#include <optional>
#include <random>

#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTabWidget;
class SuiviOptimum;
class VueAtlas;
class VueCarte;
class VueSolutions;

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

    // The draw on screen, when it is one the chosen rule allows.
    std::optional<atelier::Donne> DonneCourante() const;
    void ChoisirDonne(const atelier::Donne &donne);

    // The best possible of the draw on screen, once the analysis has found it.
    const std::optional<analyse::Optimum> &MeilleurPossible() const;

    // The analysis tabs: the map of the draw, the solutions of the target, the atlas.
    QTabWidget *LesOnglets() const { return Onglets; }
    VueCarte *LaCarte() const { return Carte; }
    VueSolutions *LesSolutions() const { return Solutions; }

    const Historique &LHistorique() const { return Histo; }
    int ScoreSession() const { return PointsSession; }

signals:
    // The analysis of the draw on screen is known.
    void MeilleurPossibleConnu();

public slots:
    void TirerAuHasard();
    void ChoisirTirageDuJour();
    void VerifierReponse();
    void CommencerPartieChronometree();
    void DemanderIndice();
    void CopierVerdict();
    void GenererProbleme();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void CreerActions();
    void CreerMenus();
    QWidget *CreerZoneTirage();
    QWidget *CreerZoneReponse();
    QWidget *CreerZoneChrono();
    QWidget *CreerZoneHistorique();

    void TirageModifie();
    void MeilleurConnu();
    void Decompte(qint64 restantMs);
    void FinDeManche();
    void ChargerHistorique();
    void Avertir(const QString &texte);
    void AgrandirCompte();

    void AfficherVerdict();
    void MettreAJourAnalyse();
    void AfficherIndices();
    void AfficherScores();
    void ActiverCommandes();

    // The draw controls.
    std::array<QComboBox *, analyse::NbPlaques> Plaques {};
    QSpinBox *Cible = nullptr;
    QComboBox *Regle = nullptr;
    QComboBox *Grandes = nullptr;
    QPushButton *BoutonHasard = nullptr;
    QPushButton *BoutonDuJour = nullptr;
    // The answer.
    QPlainTextEdit *Reponse = nullptr;
    QPushButton *BoutonVerifier = nullptr;
    QPlainTextEdit *Verdict = nullptr;
    // The timed round.
    QComboBox *Duree = nullptr;
    QPushButton *BoutonChrono = nullptr;
    QLabel *Compte = nullptr;
    QProgressBar *Barre = nullptr;
    QPushButton *BoutonIndice = nullptr;
    QLabel *Indices = nullptr;
    QLabel *Session = nullptr;
    // The training zones and the analysis views, one tab each.
    QTabWidget *Onglets = nullptr;
    VueCarte *Carte = nullptr;
    VueSolutions *Solutions = nullptr;
    VueAtlas *Atlas = nullptr;
    // The history.
    QTableView *Table = nullptr;
    QLabel *Resume = nullptr;

    QAction *ActionHasard = nullptr;
    QAction *ActionDuJour = nullptr;
    QAction *ActionChrono = nullptr;
    QAction *ActionVerifier = nullptr;
    QAction *ActionIndice = nullptr;
    QAction *ActionCopier = nullptr;
    QAction *ActionEntrainement = nullptr;
    QAction *ActionCarte = nullptr;
    QAction *ActionSolutions = nullptr;
    QAction *ActionAtlas = nullptr;
    QAction *ActionGenerer = nullptr;
    QAction *ActionQuitter = nullptr;
    QAction *ActionAPropos = nullptr;
    QAction *ActionAProposQt = nullptr;

    Horloge *LHorloge = nullptr;
    Manche *LaManche = nullptr;
    Historique Histo;
    ModeleHistorique *Modele = nullptr;
    int PointsSession = 0;
    int NbManchesSession = 0;
    std::mt19937 Generateur;

    SuiviOptimum *Optimum = nullptr;

    // What the verdict shows.
    std::optional<verification::Verdict> DernierVerdict;
    bool VerdictDeManche = false;
    int PointsManche = 0;
};
