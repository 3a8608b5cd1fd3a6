/*
 * Joins the draw, the board, the written answer, the timed round, the history and the analysis
 * tabs into one window. A draw chosen by a command goes through ChoisirDonne to TirageModifie,
 * which drops the last verdict and refreshes each zone; a draw edited by hand enters at
 * TirageModifie through a signal. The best possible arrives later through MeilleurConnu, so the
 * display code copes with its absence. ActiverCommandes turns the state of the window into enabled
 * or disabled commands, and has to run after a change to the draw, the round or the scene.
 */
#include "FenetreAtelier.h"

#include "Aide.h"
#include "CommandesPermises.h"
#include "DialogueCode.h"
#include "DialogueDefi.h"
#include "DialogueRecords.h"
#include "EcranFinDeManche.h"
#include "OngletStatistiques.h"
#include "PanneauHistorique.h"
#include "Plateau.h"
#include "Scene.h"
#include "Sons.h"
#include "SuiviOptimum.h"
#include "TextesVerdict.h"
#include "ZoneManche.h"
#include "ZoneReponse.h"
#include "ZoneTirage.h"
#include "analyse/Difficulte.h"
#include "vues/DialogueGenerer.h"
#include "vues/VueAtlas.h"
#include "vues/VueCarte.h"
#include "vues/VueSolutions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using atelier::Donne;

// The order matters: the zones receive actions, so Actions exists first; Connecter needs the zones
// and views; and the first draw comes after both, because it refreshes nearly all of them.
FenetreAtelier::FenetreAtelier(Horloge *horloge, const QString &dossierHistorique, QWidget *parent)
    : QMainWindow(parent)
    , Actions(this)
    , Optimum(new SuiviOptimum(this))
    , LesSons(new Sons(this))
    , Generateur(QRandomGenerator::global()->generate())
{
    setWindowTitle(tr("Calcivore — Atelier"));
    setObjectName("FenetreAtelier");
    Actions.CreerMenus(menuBar());
    // Set before Connecter links toggled to Sons::Activer, so copying the current setting into the
    // menu does not call Activer back.
    Actions.Sons->setChecked(LesSons->Actifs());

    Tirage
        = new ZoneTirage({Actions.Hasard, Actions.DuJour, Actions.CopierCode, Actions.CollerCode});
    LePlateau = new Plateau;
    Reponse = new ZoneReponse(Actions.Valider);
    Chrono = new ZoneManche(
        horloge, {Actions.NouvelleManche, Actions.Pause, Actions.Arreter, Actions.Indice});
    Chrono->AgrandirCompte(font());
    Panneau = new PanneauHistorique(dossierHistorique);

    auto *centre = new QWidget;
    auto *disposition = new QVBoxLayout(centre);
    disposition->addWidget(Tirage);
    Onglets = new QTabWidget;
    Onglets->setObjectName("Onglets");
    Onglets->setAccessibleName(tr("Entraînement et analyses"));
    Carte = new VueCarte;
    Solutions = new VueSolutions;
    Atlas = new VueAtlas;
    // This tab must stay at index 0: the Entrainement action and the fallback in ActiverCommandes
    // both reach it by that number.
    Onglets->addTab(CreerEntrainement(), tr("Entraînement"));
    Onglets->addTab(Carte, tr("Carte du tirage"));
    Onglets->addTab(Solutions, tr("Solutions"));
    Onglets->addTab(Atlas, tr("Atlas"));
    Statistiques = new OngletStatistiques;
    Onglets->addTab(Statistiques, tr("Statistiques"));
    // Connected before Panneau->Charger() below, so that a signal sent while loading is not
    // missed. The statistics are given the whole list again at each change.
    connect(Panneau, &PanneauHistorique::HistoriqueModifie, Statistiques,
        [this] { Statistiques->Afficher(LHistorique().Parties()); });
    disposition->addWidget(Onglets, 1);
    setCentralWidget(centre);
    // The keyboard goes through the zones top to bottom.
    const QList<QWidget *> ordre = Tirage->OrdreTabulation() + LePlateau->OrdreTabulation()
        + Reponse->OrdreTabulation() + Chrono->OrdreTabulation() + Panneau->OrdreTabulation();
    // Links each widget to the one before it: a, b, c gives the pairs a-b and b-c, and a list of
    // one gives none. setTabOrder needs both widgets in the same window, so this waits until the
    // zones have been placed.
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    statusBar();
    Connecter();

    // A first size with room for the board and the history, never more than the screen offers.
    if (screen())
        resize(QSize(1024, 720).boundedTo(screen()->availableSize() * 9 / 10));

    // Refreshes the zones, the scene and the commands, so it cannot move above their creation.
    ChoisirTirageDuJour();
    // Loaded after the first draw: a warning shown by Avertir then replaces the message about the
    // draw of the day, instead of being replaced by it.
    Panneau->Charger();
    LePlateau->setFocus(Qt::OtherFocusReason);
}

// The training tab: the board and the answer (or the pause, or a round's end) beside the round
// and the history.
QWidget *FenetreAtelier::CreerEntrainement()
{
    // The board, the answer, the round and the history must already exist: this method only
    // arranges them, and creates the scene that holds the first two.
    LaScene = new Scene(LePlateau, Reponse, Actions.Pause, Actions.NouvelleManche, Actions.Defi);
    auto *colonnes = new QSplitter(Qt::Horizontal);
    // Keeps the player from dragging a column down to nothing.
    colonnes->setChildrenCollapsible(false);
    colonnes->addWidget(LaScene);
    auto *droite = new QWidget;
    auto *pile = new QVBoxLayout(droite);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(Chrono);
    pile->addWidget(Panneau, 1);
    colonnes->addWidget(droite);
    // QSplitter weighs these factors by the initial size of each column, so 3 and 2 favour the
    // board when the window grows without fixing a 3:2 ratio.
    colonnes->setStretchFactor(0, 3);
    colonnes->setStretchFactor(1, 2);
    return colonnes;
}

// Runs once, from the constructor: a second call would connect the lambdas again and run them
// twice for each trigger.
void FenetreAtelier::Connecter()
{
    // The generic parameter takes a member function as well as a lambda. With the window as
    // context, the connections end with it, and the checked flag sent by triggered is dropped.
    const auto relier = [this](QAction *action, auto methode) {
        connect(action, &QAction::triggered, this, methode);
    };
    relier(Actions.NouvelleManche, &FenetreAtelier::NouvelleManche);
    relier(Actions.Hasard, &FenetreAtelier::TirerAuHasard);
    relier(Actions.DuJour, &FenetreAtelier::ChoisirTirageDuJour);
    relier(Actions.Generer, &FenetreAtelier::GenererProbleme);
    relier(Actions.Defi, &FenetreAtelier::JouerDefi);
    relier(Actions.CopierCode, &FenetreAtelier::CopierCode);
    relier(Actions.CollerCode, &FenetreAtelier::CollerCode);
    relier(Actions.Pause, &FenetreAtelier::BasculerPause);
    relier(Actions.Arreter, &FenetreAtelier::Arreter);
    relier(Actions.Records, [this] {
        auto *records = new DialogueRecords(Panneau->LHistorique(), this);
        // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
        records->setAttribute(Qt::WA_DeleteOnClose);
        records->open();
    });
    // Goes through closeEvent, so the menu asks the same question as the window's own close
    // button.
    relier(Actions.Quitter, &QWidget::close);
    relier(Actions.Valider, &FenetreAtelier::Valider);
    relier(Actions.Annuler, [this] { LePlateau->Annuler(); });
    relier(Actions.Refaire, [this] { LePlateau->Refaire(); });
    relier(Actions.Recommencer, [this] { LePlateau->Recommencer(); });
    // The board and the text are two views of one calculation: each follows the other.
    connect(LePlateau, &Plateau::CalculModifie, Reponse, &ZoneReponse::Remplacer);
    connect(Reponse, &ZoneReponse::CalculEcrit, LePlateau, &Plateau::SuivreTexte);
    // Runs the full update rather than enabling undo alone, because undo also depends on whether
    // the state of the round allows building.
    connect(LePlateau, &Plateau::AnnulationPossible, this, &FenetreAtelier::ActiverCommandes);
    relier(Actions.Indice, &FenetreAtelier::DemanderIndice);
    relier(Actions.Copier, &FenetreAtelier::CopierVerdict);
    relier(Actions.Entrainement, [this] { Montrer(Onglets->widget(0)); });
    relier(Actions.Carte, [this] { Montrer(Carte); });
    relier(Actions.Solutions, [this] { Montrer(Solutions); });
    relier(Actions.Atlas, [this] { Montrer(Atlas); });
    relier(Actions.Statistiques, [this] { Montrer(Statistiques); });
    // No loop with changeEvent, which ticks this action when the window state changes: toggled is
    // sent only when the tick really changes.
    connect(Actions.PleinEcran, &QAction::toggled, this,
        [this](bool plein) { plein ? showFullScreen() : showNormal(); });
    connect(Actions.Sons, &QAction::toggled, LesSons, &Sons::Activer);
    relier(Actions.Aide, [this] { atelier::OuvrirAide(this); });
    relier(Actions.APropos, [this] { atelier::OuvrirAPropos(this); });
    relier(Actions.AProposQt, [this] { QMessageBox::aboutQt(this); });

    // An edit by hand stops at Optimum->Suivre, in TirageModifie; ChoisirDonne also calls
    // Optimum->Lancer.
    connect(Tirage, &ZoneTirage::TirageModifie, this, &FenetreAtelier::TirageModifie);
    // The analysis views follow the draw on screen while they show; a cell of the map clicked
    // becomes the target.
    connect(Onglets, &QTabWidget::currentChanged, this, &FenetreAtelier::MettreAJourAnalyse);
    connect(Carte, &VueCarte::CibleChoisie, Tirage, &ZoneTirage::ProposerCible);
    connect(&Chrono->LaManche(), &Manche::TempsEcoule, this,
        [this] { FinirManche(FinManche::TempsEcoule); });
    connect(&Chrono->LaManche(), &Manche::Decompte, LesSons, &Sons::Decompte);
    connect(Optimum, &SuiviOptimum::Connu, this, &FenetreAtelier::MeilleurConnu);
    connect(Panneau, &PanneauHistorique::Avertissement, this, &FenetreAtelier::Avertir);
}

// The big countdown and the titles follow the window's font.
void FenetreAtelier::changeEvent(QEvent *evenement)
{
    QMainWindow::changeEvent(evenement);
    // Change events can arrive while the constructor is still running, before Chrono is made; the
    // constructor then applies the font itself.
    if (evenement->type() == QEvent::FontChange && Chrono)
        Chrono->AgrandirCompte(font());
    // Keeps the menu right when full screen is entered or left by another way than the action,
    // such as the window system.
    if (evenement->type() == QEvent::WindowStateChange)
        Actions.PleinEcran->setChecked(isFullScreen());
}

// Quitting during a round asks first; the round then counts as stopped, and is recorded.
void FenetreAtelier::closeEvent(QCloseEvent *evenement)
{
    if (MancheEnCours()) {
        QMessageBox question(QMessageBox::Question, tr("Calcivore — Atelier"),
            tr("Une manche est en cours. La quitter l'arrête : elle sera enregistrée avec le "
               "calcul tel qu'il est."),
            QMessageBox::NoButton, this);
        question.setObjectName("QuitterPendantManche");
        QPushButton *quitter
            = question.addButton(tr("&Arrêter et quitter"), QMessageBox::AcceptRole);
        question.addButton(tr("&Continuer la manche"), QMessageBox::RejectRole);
        question.setDefaultButton(quitter);
        question.exec();
        // Escape or closing the box counts as the reject button, so nothing but the explicit quit
        // button lets the window close.
        if (question.clickedButton() != quitter) {
            evenement->ignore();
            return;
        }
        // Ends the round before the base class accepts the close, while the zones and the history
        // are still in use.
        FinirManche(FinManche::Arretee);
    }
    QMainWindow::closeEvent(evenement);
}

std::optional<Donne> FenetreAtelier::DonneCourante() const
{
    return Tirage->DonneChoisie();
}

// TirageModifie hands the new draw to Optimum through Suivre, so Lancer must come after it; the
// other way round it would act on the draw followed before.
void FenetreAtelier::ChoisirDonne(const Donne &donne)
{
    Tirage->Afficher(donne);
    TirageModifie();
    Optimum->Lancer();
}

const std::optional<analyse::Optimum> &FenetreAtelier::MeilleurPossible() const
{
    return Optimum->Meilleur();
}

const Historique &FenetreAtelier::LHistorique() const
{
    return Panneau->LHistorique();
}

int FenetreAtelier::ScoreSession() const
{
    return Chrono->ScoreSession();
}

bool FenetreAtelier::MancheEnCours() const
{
    return Chrono->LaManche().EnCours();
}

void FenetreAtelier::TirerAuHasard()
{
    // This slot is public and can be called without its action, so a disabled menu entry is not
    // enough to protect a running round. The other slots that change the draw repeat the test.
    if (MancheEnCours())
        return;
    // Uses the rule and the number of large plates chosen on screen. Generateur was seeded in the
    // constructor and moves on between draws.
    ChoisirDonne(atelier::TirerAuHasard(Generateur, Tirage->Regle(), Tirage->NbGrandes()));
    statusBar()->showMessage(tr("Nouveau tirage au hasard"), 5000);
}

void FenetreAtelier::ChoisirTirageDuJour()
{
    if (MancheEnCours())
        return;
    // Read once, so that the draw and the message agree even if midnight passes between them. The
    // draw depends on this date and the chosen rule, not on Generateur.
    const QDate date = QDate::currentDate();
    ChoisirDonne(atelier::TirageDuJour(date.year(), date.month(), date.day(), Tirage->Regle()));
    statusBar()->showMessage(
        tr("Tirage du jour : %1").arg(QLocale().toString(date, QLocale::LongFormat)), 5000);
}

// A new draw starts a new calculation, and leaves a round's end.
void FenetreAtelier::TirageModifie()
{
    // Comes first, because the verdict and the hints refreshed below read Optimum->Meilleur() and
    // must not show the best of the previous draw.
    Optimum->Suivre(DonneCourante());
    // Cleared before AfficherVerdict, which would otherwise judge the new draw with the old
    // answer's verdict.
    DernierVerdict.reset();
    Reponse->Effacer();
    // Takes the plates and target as chosen, not DonneCourante(), so the board also follows a draw
    // that the rule refuses.
    LePlateau->AfficherDonne(Tirage->PlaquesChoisies(), Tirage->CibleChoisie());
    // A running round keeps its countdown and its scene. Otherwise the scene returns to play
    // before the hints and the commands are refreshed, since both read FinAffichee().
    if (!MancheEnCours()) {
        Chrono->EffacerDecompte();
        LaScene->MontrerJeu();
    }
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
    MettreAJourAnalyse();
}

// Called when the analysis of the draw is known, possibly in the middle of a round:
// AfficherVerdict then still withholds the best. The signal goes out last, so a listener finds the
// display up to date.
void FenetreAtelier::MeilleurConnu()
{
    AfficherVerdict();
    AfficherIndices();
    if (LaScene->FinAffichee())
        LaScene->LaFin().AfficherMeilleur(Optimum->Meilleur());
    emit MeilleurPossibleConnu();
}

// Outside a round, the verdict and the best possible. In a round, a calculation the rules accept
// ends it; a refused one only says what is wrong, and the player goes on until time runs out.
void FenetreAtelier::Valider()
{
    const auto donne = DonneCourante();
    if (!donne || !Actions.Valider->isEnabled())
        return;
    // The written text is what gets judged. The verdict is kept even when it is a refusal, because
    // AfficherVerdict reads it again at later refreshes, for instance when the best becomes known.
    DernierVerdict
        = verification::Verifier(donne->Plaques, donne->Cible, Reponse->Calcul().toStdString());
    if (MancheEnCours() && DernierVerdict->Valide()) {
        FinirManche(FinManche::Validee);
        return;
    }
    AfficherVerdict();
}

void FenetreAtelier::CopierCode()
{
    // An empty code leaves the clipboard as it was.
    if (const QString code = Tirage->Code(); !code.isEmpty()) {
        QGuiApplication::clipboard()->setText(code);
        statusBar()->showMessage(tr("Code copié : %1").arg(code), 5000);
    }
}

void FenetreAtelier::CollerCode()
{
    if (MancheEnCours())
        return;
    const QString texte = QGuiApplication::clipboard()->text();
    // A readable code on the clipboard is played without asking. Otherwise the dialog opens with
    // the clipboard text, and cancelling it, or accepting it without a puzzle, changes nothing.
    auto lu = DialogueCode::Lire(texte);
    if (!std::holds_alternative<jeu::Enonce>(lu)) {
        DialogueCode dialogue(texte, this);
        if (dialogue.exec() != QDialog::Accepted || !dialogue.Enonce())
            return;
        lu = *dialogue.Enonce();
    }
    // Refers into `lu`, which must not be assigned again while `enonce` is in use.
    const jeu::Enonce &enonce = std::get<jeu::Enonce>(lu);
    Donne donne {enonce.Plaques, enonce.Cible};
    // The order in the code does not matter: 25 3 75 1 10 4 and 75 25 10 4 3 1 both become 1 3 4
    // 10 25 75.
    std::sort(donne.Plaques.begin(), donne.Plaques.end());
    // The rule goes first because DonneCourante() is empty for a draw that the chosen rule does
    // not allow: under the previous rule, a good puzzle could be taken for an impossible one.
    Tirage->ChoisirRegle(enonce.Regle);
    ChoisirDonne(donne);
    statusBar()->showMessage(tr("Problème du code %1").arg(Tirage->Code()), 5000);
}

void FenetreAtelier::CopierVerdict()
{
    // Follows what the scene shows: the text of the round's end if it is up, otherwise the verdict
    // beside the answer.
    QGuiApplication::clipboard()->setText(
        LaScene->FinAffichee() ? LaScene->LaFin().Texte() : Reponse->Verdict());
}

// Said in the status bar and in a window that does not stop the game.
void FenetreAtelier::Avertir(const QString &texte)
{
    // Without a duration, the message stays until another one replaces it.
    statusBar()->showMessage(texte);
    auto *boite = new QMessageBox(
        QMessageBox::Warning, tr("Calcivore — Atelier"), texte, QMessageBox::Ok, this);
    boite->setObjectName("Avertissement");
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setModal(false);
    // Shown on the next turn of the event loop, so a warning raised inside the constructor waits
    // for the window to be built. The box is the timer's context: if it is destroyed first, the
    // call is dropped.
    QTimer::singleShot(0, boite, &QWidget::show);
}

// During a round the verdict says only whether the calculation holds: the best possible is what
// the hints charge for.
void FenetreAtelier::AfficherVerdict()
{
    // The cases are tested in this order: a draw that the rule refuses hides any verdict, then a
    // round limits what is said, and only then is the best possible given, if it is known.
    if (!DonneCourante()) {
        Reponse->AfficherVerdict(
            TextesVerdict::TexteTirageImpossible(Tirage->PlaquesChoisies(), Tirage->Regle()));
        return;
    }
    if (MancheEnCours()) {
        // Empty until the first check of the round.
        Reponse->AfficherVerdict(
            DernierVerdict ? TextesVerdict::TexteJugement(*DernierVerdict) : QString());
        return;
    }
    Reponse->AfficherVerdict(
        TextesVerdict::TexteVerdict(DernierVerdict, std::nullopt, Optimum->Meilleur()));
}

// The hints show during a round and at its end, until the draw changes.
void FenetreAtelier::AfficherIndices()
{
    const bool visibles = MancheEnCours() || LaScene->FinAffichee();
    // The count is still read once the round has ended, as long as its end is on screen; after
    // that 0 is passed in its place.
    Chrono->AfficherIndices(visibles ? Chrono->LaManche().NbIndices() : 0, Optimum->Meilleur());
}

// Gathers the facts, lets atelier::Permises decide, and applies the result here. A new condition
// belongs in Permises, so that a command and its matching zone cannot disagree.
void FenetreAtelier::ActiverCommandes()
{
    const Manche &manche = Chrono->LaManche();
    const atelier::CommandesPermises permises = atelier::Permises({
        .TirageValide = DonneCourante().has_value(),
        .MancheEnCours = manche.EnCours(),
        .EnPause = manche.EnPause(),
        .FinAffichee = LaScene->FinAffichee(),
        .IndiceRestant = manche.NbIndices() < verification::NbIndicesMax,
    });
    // The buttons follow their actions.
    for (QAction *action : {Actions.NouvelleManche, Actions.Hasard, Actions.DuJour, Actions.Generer,
             Actions.Defi, Actions.CollerCode})
        action->setEnabled(permises.ChangerTirage);
    Tirage->PermettreModification(permises.ChangerTirage);
    Chrono->PermettreChoixDuree(permises.ChangerTirage);
    Actions.Valider->setEnabled(permises.Valider);
    Reponse->PermettreEcriture(permises.Construire);
    Actions.Indice->setEnabled(permises.Indice);
    Actions.Pause->setEnabled(permises.Pause);
    Actions.Arreter->setEnabled(permises.Arreter);
    // Undo, redo and restart need two things: a state that allows building, and something on the
    // board to act on.
    Actions.Annuler->setEnabled(permises.Construire && LePlateau->PeutAnnuler());
    Actions.Refaire->setEnabled(permises.Construire && LePlateau->PeutRefaire());
    Actions.Recommencer->setEnabled(permises.Construire && LePlateau->PeutRecommencer());
    LePlateau->PermettreJeu(permises.Construire);
    for (QAction *action : {Actions.Carte, Actions.Solutions})
        action->setEnabled(permises.VuesRevelatrices);
    // Leaves a revealing tab before it is disabled below; otherwise QTabWidget would choose the
    // next tab itself. A round started while the map is open thus lands on the training tab.
    if (!permises.VuesRevelatrices
        && (Onglets->currentWidget() == Carte || Onglets->currentWidget() == Solutions))
        Onglets->setCurrentIndex(0);
    Onglets->setTabEnabled(Onglets->indexOf(Carte), permises.VuesRevelatrices);
    Onglets->setTabEnabled(Onglets->indexOf(Solutions), permises.VuesRevelatrices);
}

// A tab chosen from the menu or its shortcut takes the keyboard too, so that the next keys act on
// what is shown and not on a control left behind.
void FenetreAtelier::Montrer(QWidget *onglet)
{
    // A disabled tab can still be asked for from code, and is refused here.
    if (!Onglets->isTabEnabled(Onglets->indexOf(onglet)))
        return;
    Onglets->setCurrentWidget(onglet);
    // The focus chain is a ring through the whole window, so the walk keeps only descendants of
    // the tab and stops when it is back at the tab itself. isVisibleTo also answers correctly
    // before the window is shown.
    for (QWidget *w = onglet->nextInFocusChain(); w != onglet; w = w->nextInFocusChain())
        if (onglet->isAncestorOf(w) && w->isVisibleTo(onglet) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    // Reached when no child of the tab accepts the Tab key.
    onglet->setFocus(Qt::ShortcutFocusReason);
}

// Only the view on screen is updated. The others catch up when their tab is opened, as
// currentChanged calls this too, which spares their work at each change of the draw.
void FenetreAtelier::MettreAJourAnalyse()
{
    const auto donne = DonneCourante();
    if (Onglets->currentWidget() == Carte) {
        if (!donne) {
            // Without a valid draw the view is emptied, so it does not keep showing the previous
            // one.
            Carte->Modele()->Vider();
            return;
        }
        Carte->AfficherTirage(donne->Plaques);
        Carte->MarquerCible(donne->Cible);
    } else if (Onglets->currentWidget() == Solutions) {
        if (donne)
            Solutions->AfficherCible(donne->Plaques, donne->Cible);
        else
            Solutions->Modele()->Vider();
    }
}

void FenetreAtelier::GenererProbleme()
{
    if (MancheEnCours())
        return;
    DialogueGenerer dialogue(this);
    // Both tests are needed before Probleme() is dereferenced; if either fails, the draw on screen
    // stays.
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Probleme())
        return;
    // As in CollerCode, the rule precedes the draw that is checked against it.
    Tirage->ChoisirRegle(dialogue.Exigences().Regles);
    ChoisirDonne({dialogue.Probleme()->Plaques, dialogue.Probleme()->Cible});
    statusBar()->showMessage(tr("Problème de la graine %1").arg(dialogue.Graine()), 10000);
}
