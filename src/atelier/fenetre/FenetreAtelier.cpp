/*
 * Builds the workshop's main window around a session that holds the state of play. Control runs in
 * a circle: an action calls a slot, the slot asks the session, and the session's signals come back
 * to the refresh methods, which read the session again and update the zones. The constructor
 * therefore has a strict order: widgets first, then the connections, then the first draw, whose
 * signals fill the screen. ActiverCommandes and MettreAJourAnalyse end several of these refreshes,
 * so that the allowed commands and the study's tabs keep up with the session. The EditionTirage
 * flag breaks the circle when a change comes from the draw's own controls.
 */
#include "FenetreAtelier.h"

#include "Aide.h"
#include "DialogueCode.h"
#include "atelier/plateau/ChoixManche.h"
#include "atelier/plateau/EcranFinDeManche.h"
#include "atelier/plateau/Plateau.h"
#include "atelier/plateau/Scene.h"
#include "atelier/plateau/Sons.h"
#include "atelier/plateau/ZoneManche.h"
#include "atelier/plateau/ZoneReponse.h"
#include "atelier/plateau/ZoneTirage.h"
#include "atelier/progres/DialogueRecords.h"
#include "atelier/progres/OngletStatistiques.h"
#include "atelier/progres/PanneauHistorique.h"
#include "atelier/session/Defi.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/vues/DialogueGenerer.h"
#include "atelier/vues/VueAtlas.h"
#include "atelier/vues/VueCarte.h"
#include "atelier/vues/VueSolutions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using atelier::Donne;

// The session is created first because the match, the board, the countdown and the history panel
// are all built on it. It is a child of the window, as the match is, so neither is deleted by
// hand.
FenetreAtelier::FenetreAtelier(Horloge *horloge, const QString &dossierHistorique, QWidget *parent)
    : QMainWindow(parent)
    , EnJeu(new atelier::Session(horloge, dossierHistorique, this))
    , Match(new atelier::Duel(*EnJeu, {}, this))
    , Actions(this)
    , LesSons(new Sons(this))
{
    setWindowTitle(tr("Calcivore — Atelier"));
    setObjectName("FenetreAtelier");
    Actions.Illustrer();
    QMenu *reglages = Actions.CreerMenus(menuBar());
    // Set before Connecter links the toggle to Sons::Activer, so showing the current setting does
    // not apply it a second time.
    Actions.Sons->setChecked(LesSons->Actifs());
    addToolBar(Qt::TopToolBarArea, Actions.CreerBarre());

    Tirage
        = new ZoneTirage({Actions.Hasard, Actions.DuJour, Actions.CopierCode, Actions.CollerCode});
    // The board works on the session's own calculation through this pointer, so the session has to
    // outlive it; the destructor sees to that.
    LePlateau = new Plateau(&EnJeu->LeCalcul());
    Reponse = new ZoneReponse(Actions.Valider);
    Chrono = new ZoneManche(EnJeu->LaManche());
    Chrono->AgrandirCompte(font());
    Panneau = new PanneauHistorique(EnJeu->LHistorique());
    // The scene is handed the board and the answer zone, so both must exist by now.
    LaScene = new Scene(
        LePlateau, Reponse, Actions.Pause, Actions.NouvelleManche, Actions.Defi, Actions.Serie);
    LePlateau->PlacerACoteDeLaCible(Chrono->LeDecompte());

    // Choix, Onglets, Faces and the study's views are null until the faces and the status bar are
    // created. The tab order just below already dereferences Choix, and Connecter the others, so
    // these two calls cannot move down.
    CreerFaces();
    CreerBarreEtat(reglages);
    // The keyboard goes through the zones top to bottom.
    const QList<QWidget *> ordre = Tirage->OrdreTabulation() + LePlateau->OrdreTabulation()
        + Reponse->OrdreTabulation() + Panneau->OrdreTabulation() + Choix->OrdreTabulation();
    // Links each widget to the one before it: three widgets give the pairs (0, 1) and (1, 2). An
    // empty list or a single widget gives no pair, as the loop starts at 1. Qt wants both widgets
    // of a pair in the same window, hence the place of this loop after the faces are built.
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    // Comes once the widgets exist, since connecting dereferences them, and before the first draw
    // and the loading of the history, whose signals would otherwise reach nobody and leave the
    // zones unfilled.
    Connecter();

    // A first size with room for the board and the history, never more than the screen offers.
    if (screen())
        resize(QSize(1024, 720).boundedTo(screen()->availableSize() * 9 / 10));

    // The draw goes through the session like a later one would, and TirageModifie then fills the
    // controls, the board and the commands. The focus is given last, once the board is ready to
    // play.
    ChoisirTirageDuJour();
    EnJeu->ChargerHistorique();
    LePlateau->setFocus(Qt::OtherFocusReason);
}

// The widgets that show the session go before it does.
FenetreAtelier::~FenetreAtelier()
{
    // Dialogs such as the records window read the session's history, so they are deleted while it
    // is still there. Only direct children are listed: a dialog nested in another is deleted by
    // its parent, and listing it too would delete it twice.
    qDeleteAll(findChildren<QDialog *>(Qt::FindDirectChildrenOnly));
    // Taking the central widget out of the window hands its ownership to the caller, which deletes
    // it at once with the zones inside. Left to Qt, the session, an older child of the window,
    // would be deleted before it.
    delete takeCentralWidget();
}

// Must run once only: a second call would double the connections, and a single click would then
// act twice.
void FenetreAtelier::Connecter()
{
    // Accepts a member function as well as a lambda. The window is the context object in both
    // cases, so a lambda that captures it is disconnected when the window goes.
    const auto relier = [this](QAction *action, auto methode) {
        connect(action, &QAction::triggered, this, methode);
    };
    relier(Actions.NouvelleManche, &FenetreAtelier::NouvelleManche);
    relier(Actions.Hasard, &FenetreAtelier::TirerAuHasard);
    relier(Actions.DuJour, &FenetreAtelier::ChoisirTirageDuJour);
    relier(Actions.Generer, &FenetreAtelier::GenererProbleme);
    relier(Actions.Defi, &FenetreAtelier::JouerDefi);
    relier(Actions.Serie, &FenetreAtelier::JouerSerie);
    ConnecterDuel();
    relier(Actions.CopierCode, &FenetreAtelier::CopierCode);
    relier(Actions.CollerCode, &FenetreAtelier::CollerCode);
    relier(Actions.JouerTirage, [this] { EnJeu->JouerTirage(Choix->DureeChoisie()); });
    relier(Actions.Devoiler, [this] {
        EnJeu->Devoiler();
        Montrer(Onglets->widget(0));
    });
    relier(Actions.Pause, &FenetreAtelier::BasculerPause);
    relier(Actions.Arreter, &FenetreAtelier::Arreter);
    // open() returns at once, unlike exec(), so the dialog lives on the heap and deletes itself
    // when closed.
    relier(Actions.Records, [this] {
        auto *records = new DialogueRecords(EnJeu->LHistorique(), this);
        records->setAttribute(Qt::WA_DeleteOnClose);
        records->open();
    });
    relier(Actions.Quitter, &QWidget::close);
    relier(Actions.Lecons, &FenetreAtelier::OuvrirLecons);
    relier(Actions.Valider, &FenetreAtelier::Valider);
    relier(Actions.Annuler, [this] { LePlateau->Annuler(); });
    relier(Actions.Refaire, [this] { LePlateau->Refaire(); });
    relier(Actions.Recommencer, [this] { LePlateau->Recommencer(); });
    // The board and the text are two views of the session's calculation.
    atelier::Calcul *calcul = &EnJeu->LeCalcul();
    // What is built on the board rewrites the text, a calculation that starts empties it, and what
    // is typed goes back into the calculation. Neither view calls the other directly.
    connect(calcul, &atelier::Calcul::Construit, Reponse, &ZoneReponse::Remplacer);
    connect(calcul, &atelier::Calcul::Commence, Reponse, [this] { Reponse->Remplacer({}); });
    connect(Reponse, &ZoneReponse::CalculEcrit, calcul, &atelier::Calcul::Ecrire);
    connect(LePlateau, &Plateau::AnnulationPossible, this, &FenetreAtelier::ActiverCommandes);
    relier(Actions.Indice, &FenetreAtelier::DemanderIndice);
    relier(Actions.Copier, &FenetreAtelier::CopierVerdict);
    relier(Actions.Jouer, [this] { MontrerFace(0); });
    relier(Actions.Etudier, [this] { Montrer(Onglets->widget(0)); });
    relier(Actions.Carte, [this] { Montrer(Carte); });
    relier(Actions.Solutions, [this] { Montrer(Solutions); });
    relier(Actions.Atlas, [this] { Montrer(Atlas); });
    relier(Actions.Statistiques, [this] { Montrer(Statistiques); });
    // Uses toggled, not triggered, so the action also works when its check mark is changed by
    // code. toggled is emitted only on a real change, which keeps changeEvent, which sets the mark
    // from the window's state, from looping with it.
    connect(Actions.PleinEcran, &QAction::toggled, this,
        [this](bool plein) { plein ? showFullScreen() : showNormal(); });
    connect(Actions.Sons, &QAction::toggled, LesSons, &Sons::Activer);
    relier(Actions.Aide, [this] { atelier::OuvrirAide(this); });
    relier(Actions.APropos, [this] { atelier::OuvrirAPropos(this); });
    relier(Actions.AProposQt, [this] { QMessageBox::aboutQt(this); });

    // The draw's own controls change the session's draw; the session's draw is shown.
    connect(Tirage, &ZoneTirage::TirageModifie, this, [this] {
        // The flag covers just the signals emitted during the call. The connections are direct, so
        // TirageModifie runs before the flag is cleared; a queued connection would run too late to
        // see it.
        EditionTirage = true;
        EnJeu->ModifierTirage(Tirage->PlaquesChoisies(), Tirage->CibleChoisie(), Tirage->Regle());
        EditionTirage = false;
    });
    connect(EnJeu, &atelier::Session::TirageModifie, this, &FenetreAtelier::TirageModifie);
    connect(EnJeu, &atelier::Session::MeilleurConnu, this, &FenetreAtelier::MeilleurConnu);
    connect(EnJeu, &atelier::Session::MeilleurDevoile, this, [this] {
        AfficherVerdict();
        ActiverCommandes();
        MettreAJourAnalyse();
    });
    connect(EnJeu, &atelier::Session::VerdictModifie, this, &FenetreAtelier::AfficherVerdict);
    connect(EnJeu, &atelier::Session::MancheCommencee, this, &FenetreAtelier::MancheCommencee);
    connect(EnJeu, &atelier::Session::PauseModifiee, this, &FenetreAtelier::PauseModifiee);
    connect(EnJeu, &atelier::Session::IndicesModifies, this, [this] {
        AfficherIndices();
        ActiverCommandes();
    });
    connect(EnJeu, &atelier::Session::MancheTerminee, this, &FenetreAtelier::MancheTerminee);
    connect(&EnJeu->LaManche(), &Manche::Decompte, LesSons, &Sons::Decompte);
    connect(EnJeu, &atelier::Session::HistoriqueModifie, this, [this] {
        Panneau->Actualiser();
        AfficherProgres();
        Statistiques->Afficher(EnJeu->LHistorique().Parties());
    });
    connect(EnJeu, &atelier::Session::HistoriqueSignale, Panneau, &PanneauHistorique::Signaler);
    connect(Panneau, &PanneauHistorique::Avertissement, this, &FenetreAtelier::Avertir);
    // The analysis views follow the draw on screen while they show; a cell of the map clicked
    // becomes the target.
    connect(Onglets, &QTabWidget::currentChanged, this, &FenetreAtelier::MettreAJourAnalyse);
    // The scene is moved into the new face before the analysis is refreshed. Checking the action
    // at the end does not come back here, because Jouer and Etudier are wired to triggered, which
    // setChecked does not emit.
    connect(Faces, &QStackedWidget::currentChanged, this, [this] {
        PlacerScene();
        MettreAJourAnalyse();
        (Faces->currentIndex() == 0 ? Actions.Jouer : Actions.Etudier)->setChecked(true);
    });
    connect(Panneau, &PanneauHistorique::PartieChoisie, this, &FenetreAtelier::RevoirPartie);
    connect(Carte, &VueCarte::CibleChoisie, Tirage, &ZoneTirage::ProposerCible);
}

// The big countdown and the titles follow the window's font.
void FenetreAtelier::changeEvent(QEvent *evenement)
{
    QMainWindow::changeEvent(evenement);
    // Font changes can arrive while the constructor is still running, when Chrono is null.
    if (evenement->type() == QEvent::FontChange && Chrono)
        Chrono->AgrandirCompte(font());
    // Follows full screen when it is left by other means than the action, for example through the
    // window manager.
    if (evenement->type() == QEvent::WindowStateChange)
        Actions.PleinEcran->setChecked(isFullScreen());
}

// Quitting during a round asks first; the round then counts as stopped, and is recorded.
void FenetreAtelier::closeEvent(QCloseEvent *evenement)
{
    // Actions.Quitter calls close(), so the menu and the window's own button both pass through
    // this question.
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
        // Escape or closing the box counts as the rejecting button, so anything but an explicit
        // choice to quit keeps the window open and the round going.
        if (question.clickedButton() != quitter) {
            evenement->ignore();
            return;
        }
        EnJeu->Arreter();
    }
    QMainWindow::closeEvent(evenement);
}

std::optional<Donne> FenetreAtelier::DonneCourante() const
{
    return EnJeu->DonneCourante();
}

// Keeps the rule in force; GenererProbleme and CollerCode pass the rule of their own puzzle
// instead.
void FenetreAtelier::ChoisirDonne(const Donne &donne)
{
    EnJeu->ChoisirDonne(donne, EnJeu->Regle());
}

void FenetreAtelier::TirerAuHasard()
{
    // The session may turn the request down, and the message is then left out, as in
    // ChoisirTirageDuJour.
    if (EnJeu->TirerAuHasard(Tirage->NbGrandes()))
        statusBar()->showMessage(tr("Nouveau tirage au hasard"), 5000);
}

void FenetreAtelier::ChoisirTirageDuJour()
{
    // The date is read once, so the draw and the message name the same day even if midnight falls
    // between them.
    const QDate date = QDate::currentDate();
    if (EnJeu->ChoisirTirageDuJour(date))
        statusBar()->showMessage(
            tr("Tirage du jour : %1").arg(QLocale().toString(date, QLocale::LongFormat)), 5000);
}

// A new draw: its controls show it, the board and the answer start again, and a round's end
// leaves the screen.
void FenetreAtelier::TirageModifie()
{
    // Writing the draw back into the controls being edited would disturb the edit in progress.
    // When the session has no valid draw, the rule is still shown but the plaques and target stay
    // as they are.
    if (!EditionTirage) {
        Tirage->ChoisirRegle(EnJeu->Regle());
        if (const auto donne = EnJeu->DonneCourante())
            Tirage->Afficher(*donne);
    }
    LePlateau->AfficherCible(EnJeu->Cible());
    // During a round the countdown and the scene belong to the round, so a change of draw leaves
    // them alone.
    if (!MancheEnCours()) {
        Chrono->EffacerDecompte();
        LaScene->MontrerJeu();
    }
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
    MettreAJourAnalyse();
}

// The analysis can finish after the round does. The end screen then already stands without a best
// possible, and receives it here. The window's signal is emitted last, so a listener finds the
// screen up to date.
void FenetreAtelier::MeilleurConnu()
{
    AfficherVerdict();
    AfficherIndices();
    if (EnJeu->FinAffichee())
        LaScene->LaFin().AfficherMeilleur(EnJeu->Meilleur());
    emit MeilleurPossibleConnu();
}

void FenetreAtelier::Valider()
{
    EnJeu->Valider();
}

// During a match, its next round.
void FenetreAtelier::NouvelleManche()
{
    // In a match the next round comes from the match, and the duration, level and number of large
    // plaques chosen on screen are not read.
    if (Match->EnCours()) {
        Match->MancheSuivante();
        return;
    }
    EnJeu->NouvelleManche(Choix->DureeChoisie(), Choix->NiveauChoisi(), Tirage->NbGrandes());
}

// A round is played on the game's face; the controls of the duration and the level show the
// round's own.
void FenetreAtelier::MancheCommencee()
{
    // Relies on the session holding a request when it announces a round; the optional is
    // dereferenced without a test.
    const atelier::DemandeManche &demande = *EnJeu->MancheDemandee();
    MontrerFace(0);
    Onglets->setCurrentIndex(0);
    // Left empty for a random level, so the control is told that the round has no level of its own
    // to show.
    std::optional<int> niveau;
    if (EnJeu->NiveauDemande() != atelier::NiveauAuHasard)
        niveau = EnJeu->NiveauDemande();
    Choix->MontrerManche(EnJeu->SecondesManche(), niveau);
    AfficherIndices();
    ActiverCommandes();
    LePlateau->setFocus(Qt::OtherFocusReason);
    // The shared end of the status messages: a request of 45 seconds begins "Manche de 45 s". The
    // cases below are tested in order: series, match, plain round when there is no challenge date,
    // then the daily challenge. Match->Manches() does not count the round that starts, so with two
    // in the list the message says round 3.
    const QString manche
        = tr("Manche de %1 s : Ctrl+Entrée valide, P met en pause").arg(demande.Secondes);
    if (!demande.Serie.isEmpty())
        statusBar()->showMessage((demande.Compte ? tr("Série %1, épreuve %2 — %3")
                                                 : tr("Série %1, épreuve %2 rejouée, sans score "
                                                      "— %3"))
                                     .arg(demande.Serie)
                                     .arg(demande.Epreuve)
                                     .arg(manche));
    else if (EnJeu->EnDuel())
        statusBar()->showMessage(tr("Duel contre l'ordinateur (%1), manche %2 — %3")
                                     .arg(atelier::NomForce(Match->Force()))
                                     .arg(Match->Manches().size() + 1)
                                     .arg(manche));
    else if (!demande.Defi.isValid())
        statusBar()->showMessage(demande.Compte
                ? manche
                : tr("Entraînement sans score, le meilleur possible ayant été montré — %1")
                      .arg(manche));
    else
        statusBar()->showMessage(
            (demande.Compte ? tr("Défi du jour, épreuve %1 sur %2 — %3")
                            : tr("Défi du jour, épreuve %1 sur %2 rejouée, sans "
                                 "score — %3"))
                .arg(demande.Epreuve)
                .arg(atelier::NbEpreuves)
                .arg(manche));
}

void FenetreAtelier::BasculerPause()
{
    EnJeu->BasculerPause();
    // A click has already flipped a checkable action by itself. Reading the state back from the
    // session puts the mark right when the session did not change its pause.
    Actions.Pause->setChecked(EnJeu->EnPause());
}

// The pause hides the board; the board comes back, with the keyboard, when the round resumes.
void FenetreAtelier::PauseModifiee()
{
    if (EnJeu->EnPause()) {
        LaScene->MontrerPause();
    } else {
        LaScene->MontrerJeu();
        LePlateau->setFocus(Qt::OtherFocusReason);
    }
    Actions.Pause->setChecked(EnJeu->EnPause());
    ActiverCommandes();
}

void FenetreAtelier::Arreter()
{
    EnJeu->Arreter();
}

void FenetreAtelier::DemanderIndice()
{
    EnJeu->DemanderIndice();
    ActiverCommandes();
}

// The round's end is shown in place of the board, and stays until the player leaves it on
// purpose; the round's message leaves the status bar.
void FenetreAtelier::MancheTerminee()
{
    // The session must hold a last round when it signals the end. The old message is cleared
    // first, because clearing it later would also wipe the score announced at the bottom of this
    // method.
    const atelier::MancheJouee &manche = *EnJeu->DerniereManche();
    statusBar()->clearMessage();
    Choix->RevenirAuChoix();
    // Meilleur() may still be empty here; MeilleurConnu completes the end screen when the analysis
    // arrives.
    LaScene->MontrerFin(manche, EnJeu->Meilleur(),
        CalculerBilanFin(EnJeu->LHistorique().Parties(), manche, QDate::currentDate()));
    Chrono->EffacerDecompte();
    AfficherProgres();
    Actions.Pause->setChecked(false);
    LesSons->Fin();
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
    // Comes after ActiverCommandes, since a disabled button cannot take the focus.
    LaScene->LaFin().Focaliser();
    MontrerFinDuel();
    // The points are announced only for a round that counts and is not part of a match.
    if (manche.Compte && manche.Enregistrement.Duel.isEmpty())
        statusBar()->showMessage(tr("Manche terminée : %1")
                                     .arg(TextesVerdict::TextePoints(manche.Enregistrement.Points)),
            8000);
}

void FenetreAtelier::CopierCode()
{
    // The session returns either a code or the reason it gives none, and an empty code means the
    // reason is to be shown. The clipboard is left untouched in that case.
    const auto copie = EnJeu->CodeAPartager();
    if (copie.Code.isEmpty()) {
        statusBar()->showMessage(copie.Refus, 10000);
        return;
    }
    QGuiApplication::clipboard()->setText(copie.Code);
    statusBar()->showMessage(tr("Code copié : %1").arg(copie.Code), 5000);
}

void FenetreAtelier::CollerCode()
{
    // Pasting replaces the draw, which a running round must keep.
    if (MancheEnCours())
        return;
    const QString texte = QGuiApplication::clipboard()->text();
    // Gives either a puzzle or something else. In the second case the dialog opens on the same
    // text for the player to correct, and cancelling it changes nothing.
    auto lu = DialogueCode::Lire(texte);
    if (!std::holds_alternative<jeu::Enonce>(lu)) {
        DialogueCode dialogue(texte, this);
        if (dialogue.exec() != QDialog::Accepted || !dialogue.Enonce())
            return;
        lu = *dialogue.Enonce();
    }
    // Refers into lu, so it is bound only after the dialog may have replaced its content.
    const jeu::Enonce &enonce = std::get<jeu::Enonce>(lu);
    Donne donne {enonce.Plaques, enonce.Cible};
    // Puts the plaques in ascending order, so that a code listing 25, 3, 100 gives the same draw
    // as one listing 3, 25, 100.
    std::sort(donne.Plaques.begin(), donne.Plaques.end());
    // Not spoilt: the player plays it or studies it.
    EnJeu->ProposerDonne(donne, enonce.Regle);
    statusBar()->showMessage(
        tr("Problème du code %1 : à jouer contre la montre ou à étudier").arg(EnJeu->Code()),
        10000);
}

void FenetreAtelier::CopierVerdict()
{
    QGuiApplication::clipboard()->setText(
        EnJeu->FinAffichee() ? LaScene->LaFin().Texte() : Reponse->Verdict());
}

// Said in the status bar and in a window that does not stop the game.
void FenetreAtelier::Avertir(const QString &texte)
{
    // No duration is given, so the text stays until another message replaces it.
    statusBar()->showMessage(texte);
    auto *boite = new QMessageBox(
        QMessageBox::Warning, tr("Calcivore — Atelier"), texte, QMessageBox::Ok, this);
    boite->setObjectName("Avertissement");
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setModal(false);
    // Shown on the next turn of the event loop, so the code that raised the warning finishes
    // first. With the box as context, the call is dropped if the box is deleted before then.
    QTimer::singleShot(0, boite, &QWidget::show);
}

// The session words it: during a round, or for a puzzle not studied yet, without the best possible.
void FenetreAtelier::AfficherVerdict()
{
    Reponse->AfficherVerdict(EnJeu->TexteVerdict());
}

void FenetreAtelier::AfficherIndices()
{
    Chrono->AfficherIndices(EnJeu->IndicesVisibles(), EnJeu->Meilleur());
}

// Reads the session's permissions once and applies that same answer to the actions, the draw, the
// board and the tabs, so they cannot disagree. It only reflects state, so it can be called again
// at no risk of changing the game.
void FenetreAtelier::ActiverCommandes()
{
    const atelier::CommandesPermises permises = EnJeu->Permises();
    // The buttons follow their actions.
    Actions.Permettre(permises,
        {LePlateau->PeutAnnuler(), LePlateau->PeutRefaire(), LePlateau->PeutRecommencer()});
    PermettreDuel();
    Tirage->PermettreModification(permises.ChangerTirage);
    Choix->Permettre(permises.ChangerTirage);
    // Studying waits for the round's end (the action says so): the draw, the map and the
    // solutions would change it or give it away.
    Reponse->PermettreEcriture(permises.Construire);
    LePlateau->PermettreJeu(permises.Construire);
    // Leaves the revealing tab before it is disabled. Qt would otherwise pick another tab by
    // itself when the current one is disabled, and not necessarily the first.
    if (!permises.VuesRevelatrices
        && (Onglets->currentWidget() == Carte || Onglets->currentWidget() == Solutions))
        Onglets->setCurrentIndex(0);
    Onglets->setTabEnabled(Onglets->indexOf(Carte), permises.VuesRevelatrices);
    Onglets->setTabEnabled(Onglets->indexOf(Solutions), permises.VuesRevelatrices);
}

// Does work only for the tab in view on the studying face. The others are brought up to date when
// they are opened, since changing tab or face calls this again. Without a valid draw the view is
// emptied, so it does not keep showing the previous one.
void FenetreAtelier::MettreAJourAnalyse()
{
    const auto donne = DonneCourante();
    if (Faces->currentIndex() != 1)
        return;
    if (Onglets->currentWidget() == Carte) {
        if (!donne) {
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
    // An accepted dialog may still hold no problem, so both are tested before the optional is
    // dereferenced.
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Probleme())
        return;
    // The puzzle comes with the rules it was generated under, which replace the rule in force.
    EnJeu->ChoisirDonne(
        {dialogue.Probleme()->Plaques, dialogue.Probleme()->Cible}, dialogue.Exigences().Regles);
    statusBar()->showMessage(tr("Problème de la graine %1").arg(dialogue.Graine()), 10000);
}
