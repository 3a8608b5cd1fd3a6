#include "FenetreAtelier.h"

#include "CommandesPermises.h"
#include "PanneauHistorique.h"
#include "SuiviOptimum.h"
#include "TextesVerdict.h"
#include "ZoneManche.h"
#include "ZoneReponse.h"
#include "ZoneTirage.h"
#include "vues/DialogueGenerer.h"
#include "vues/VueAtlas.h"
#include "vues/VueCarte.h"
#include "vues/VueSolutions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMenuBar>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using atelier::Donne;

FenetreAtelier::FenetreAtelier(Horloge *horloge, const QString &dossierHistorique, QWidget *parent)
    : QMainWindow(parent)
    , Optimum(new SuiviOptimum(this))
    , Generateur(QRandomGenerator::global()->generate())
{
    setWindowTitle(tr("Calcivore — Atelier"));
    setObjectName("FenetreAtelier");
    CreerActions();
    CreerMenus();

    Tirage = new ZoneTirage(ActionHasard, ActionDuJour);
    Reponse = new ZoneReponse(ActionVerifier);
    Chrono = new ZoneManche(horloge, ActionChrono, ActionIndice);
    Chrono->AgrandirCompte(font());
    Panneau = new PanneauHistorique(dossierHistorique);

    auto *centre = new QWidget;
    auto *colonnes = new QSplitter(Qt::Horizontal);
    colonnes->setChildrenCollapsible(false);
    colonnes->addWidget(Reponse);
    auto *droite = new QWidget;
    auto *pile = new QVBoxLayout(droite);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(Chrono);
    pile->addWidget(Panneau, 1);
    colonnes->addWidget(droite);
    colonnes->setStretchFactor(0, 3);
    colonnes->setStretchFactor(1, 2);
    auto *disposition = new QVBoxLayout(centre);
    disposition->addWidget(Tirage);
    Onglets = new QTabWidget;
    Onglets->setObjectName("Onglets");
    Onglets->setAccessibleName(tr("Entraînement et analyses"));
    Carte = new VueCarte;
    Solutions = new VueSolutions;
    Atlas = new VueAtlas;
    Onglets->addTab(colonnes, tr("Entraînement"));
    Onglets->addTab(Carte, tr("Carte du tirage"));
    Onglets->addTab(Solutions, tr("Solutions"));
    Onglets->addTab(Atlas, tr("Atlas"));
    disposition->addWidget(Onglets, 1);
    setCentralWidget(centre);
    // The keyboard goes through the zones top to bottom.
    const QList<QWidget *> ordre = Tirage->OrdreTabulation() + Reponse->OrdreTabulation()
        + Chrono->OrdreTabulation() + Panneau->OrdreTabulation();
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    statusBar();

    connect(Tirage, &ZoneTirage::TirageModifie, this, &FenetreAtelier::TirageModifie);
    // The analysis views follow the draw on screen while they show; a cell of the map clicked
    // becomes the target.
    connect(Onglets, &QTabWidget::currentChanged, this, &FenetreAtelier::MettreAJourAnalyse);
    connect(Carte, &VueCarte::CibleChoisie, Tirage, &ZoneTirage::ProposerCible);
    connect(&Chrono->LaManche(), &Manche::TempsEcoule, this, &FenetreAtelier::FinDeManche);
    connect(Optimum, &SuiviOptimum::Connu, this, &FenetreAtelier::MeilleurConnu);
    connect(Panneau, &PanneauHistorique::Avertissement, this, &FenetreAtelier::Avertir);

    // A first size with room for the history, never more than the screen offers.
    if (screen())
        resize(QSize(960, 660).boundedTo(screen()->availableSize() * 9 / 10));

    ChoisirTirageDuJour();
    Panneau->Charger();
    Reponse->Ecrire();
}

void FenetreAtelier::CreerActions()
{
    const auto action = [this](const QString &texte, const QKeySequence &raccourci,
                            const QString &aide, auto methode) {
        auto *a = new QAction(texte, this);
        a->setShortcut(raccourci);
        a->setStatusTip(aide);
        connect(a, &QAction::triggered, this, methode);
        return a;
    };
    ActionHasard = action(tr("Tirage au &hasard"), QKeySequence(Qt::CTRL | Qt::Key_N),
        tr("Tire six plaques et une cible, avec le nombre de grandes plaques choisi"),
        &FenetreAtelier::TirerAuHasard);
    ActionDuJour = action(tr("Tirage du &jour"), QKeySequence(Qt::CTRL | Qt::Key_J),
        tr("Le même tirage pour tous à la date du jour"), &FenetreAtelier::ChoisirTirageDuJour);
    ActionChrono = action(tr("Partie &chronométrée"), QKeySequence(Qt::CTRL | Qt::Key_T),
        tr("Un tirage au hasard et un compte à rebours"),
        &FenetreAtelier::CommencerPartieChronometree);
    ActionVerifier = action(tr("&Vérifier ma réponse"), QKeySequence(Qt::CTRL | Qt::Key_Return),
        tr("Vérifie le calcul écrit et le compare au meilleur possible"),
        &FenetreAtelier::VerifierReponse);
    ActionIndice = action(tr("&Indice"), QKeySequence(Qt::CTRL | Qt::Key_I),
        tr("Révèle un indice de plus ; chacun coûte des points"), &FenetreAtelier::DemanderIndice);
    ActionCopier = action(tr("&Copier le verdict"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        tr("Copie le verdict dans le presse-papiers"), &FenetreAtelier::CopierVerdict);
    ActionEntrainement = action(tr("&Entraînement"), QKeySequence(Qt::CTRL | Qt::Key_1),
        tr("La réponse, la partie chronométrée et l'historique"),
        [this] { Onglets->setCurrentIndex(0); });
    ActionCarte = action(tr("&Carte du tirage"), QKeySequence(Qt::CTRL | Qt::Key_2),
        tr("Les 900 cibles du tirage, colorées selon le meilleur écart"),
        [this] { Onglets->setCurrentWidget(Carte); });
    ActionSolutions = action(tr("&Solutions de la cible"), QKeySequence(Qt::CTRL | Qt::Key_3),
        tr("Toutes les solutions distinctes de la cible, la plus simple d'abord"),
        [this] { Onglets->setCurrentWidget(Solutions); });
    ActionAtlas = action(tr("&Atlas du jeu"), QKeySequence(Qt::CTRL | Qt::Key_4),
        tr("Tous les tirages du jeu et les cibles qu'ils atteignent"),
        [this] { Onglets->setCurrentWidget(Atlas); });
    ActionGenerer = action(tr("&Générer un problème…"), QKeySequence(Qt::CTRL | Qt::Key_G),
        tr("Un tirage et une cible qui ont les propriétés choisies"),
        &FenetreAtelier::GenererProbleme);
    ActionQuitter
        = action(tr("&Quitter"), QKeySequence::Quit, tr("Ferme l'atelier"), &QWidget::close);
    ActionAPropos = action(tr("À &propos de l'atelier"), QKeySequence::HelpContents,
        tr("Les règles et l'usage de l'atelier"), [this] {
            QMessageBox::about(this, tr("À propos de l'atelier"),
                tr("<h3>Calcivore — Atelier</h3>"
                   "<p>Six plaques et une cible de 100 à 999 : atteignez la cible, ou approchez-la "
                   "au plus près, avec + - × : sur des entiers positifs, chaque plaque servant "
                   "une fois au plus.</p>"
                   "<p>Écrivez votre calcul une étape par ligne (« 75 * 6 = 450 », le résultat "
                   "est facultatif ; Maj+Entrée passe à la ligne) ou en une expression avec "
                   "parenthèses, puis Entrée pour le vérifier. Points : 10 pour le compte exact, "
                   "7 à 5 près, 5 à 10 près.</p>"
                   "<p>La partie chronométrée tire un jeu et lance un compte à rebours ; chaque "
                   "indice coûte 1, puis 2, puis 3 points.</p>"));
        });
    ActionAProposQt = action(tr("À propos de &Qt"), QKeySequence(), tr("La version de Qt"),
        [this] { QMessageBox::aboutQt(this); });
}

void FenetreAtelier::CreerMenus()
{
    QMenu *partie = menuBar()->addMenu(tr("&Partie"));
    partie->addActions({ActionHasard, ActionDuJour, ActionChrono});
    partie->addSeparator();
    partie->addAction(ActionQuitter);
    QMenu *reponse = menuBar()->addMenu(tr("&Réponse"));
    reponse->addActions({ActionVerifier, ActionIndice, ActionCopier});
    QMenu *analyses = menuBar()->addMenu(tr("Ana&lyse"));
    analyses->addActions({ActionEntrainement, ActionCarte, ActionSolutions, ActionAtlas});
    analyses->addSeparator();
    analyses->addAction(ActionGenerer);
    QMenu *aide = menuBar()->addMenu(tr("&Aide"));
    aide->addActions({ActionAPropos, ActionAProposQt});
}

// The countdown's large font follows the window's.
void FenetreAtelier::changeEvent(QEvent *evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange && Chrono)
        Chrono->AgrandirCompte(font());
}

std::optional<Donne> FenetreAtelier::DonneCourante() const
{
    return Tirage->DonneChoisie();
}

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
    if (MancheEnCours())
        return;
    ChoisirDonne(atelier::TirerAuHasard(Generateur, Tirage->Regle(), Tirage->NbGrandes()));
    statusBar()->showMessage(tr("Nouveau tirage au hasard"), 5000);
}

void FenetreAtelier::ChoisirTirageDuJour()
{
    if (MancheEnCours())
        return;
    const QDate date = QDate::currentDate();
    ChoisirDonne(atelier::TirageDuJour(date.year(), date.month(), date.day(), Tirage->Regle()));
    statusBar()->showMessage(
        tr("Tirage du jour : %1").arg(QLocale().toString(date, QLocale::LongFormat)), 5000);
}

void FenetreAtelier::TirageModifie()
{
    Optimum->Suivre(DonneCourante());
    DernierVerdict.reset();
    VerdictDeManche = false;
    if (!MancheEnCours())
        Chrono->EffacerDecompte();
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
    MettreAJourAnalyse();
}

void FenetreAtelier::MeilleurConnu()
{
    AfficherVerdict();
    AfficherIndices();
    emit MeilleurPossibleConnu();
}

void FenetreAtelier::VerifierReponse()
{
    if (MancheEnCours()) {
        Chrono->LaManche().Terminer();
        FinDeManche();
        return;
    }
    const auto donne = DonneCourante();
    if (!donne)
        return;
    DernierVerdict
        = verification::Verifier(donne->Plaques, donne->Cible, Reponse->Calcul().toStdString());
    VerdictDeManche = false;
    AfficherVerdict();
}

void FenetreAtelier::CommencerPartieChronometree()
{
    if (MancheEnCours())
        return;
    TirerAuHasard();
    Reponse->Effacer();
    const int secondes = Chrono->Commencer();
    AfficherIndices();
    ActiverCommandes();
    Reponse->Ecrire();
    statusBar()->showMessage(tr("Partie chronométrée : %1 s").arg(secondes));
}

void FenetreAtelier::FinDeManche()
{
    // The draw cannot change during a round: its controls are disabled.
    const auto donne = DonneCourante();
    if (!donne)
        return;
    const Manche &manche = Chrono->LaManche();
    const QString calcul = Reponse->Calcul().trimmed();
    DernierVerdict = verification::Verifier(donne->Plaques, donne->Cible, calcul.toStdString());
    VerdictDeManche = true;
    PointsManche = verification::PointsManche(DernierVerdict->Points, manche.NbIndices());
    Chrono->AjouterPoints(PointsManche);

    const Partie partie {QDateTime::currentDateTimeUtc(), donne->Plaques, donne->Cible, calcul,
        PointsManche, manche.Utilise()};
    if (Panneau->Ajouter(partie))
        statusBar()->showMessage(tr("Partie terminée : %1 points").arg(PointsManche), 5000);
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
}

void FenetreAtelier::DemanderIndice()
{
    if (Chrono->LaManche().DemanderIndice())
        AfficherIndices();
    ActiverCommandes();
}

void FenetreAtelier::CopierVerdict()
{
    QGuiApplication::clipboard()->setText(Reponse->Verdict());
}

// Said in the status bar and in a window that does not stop the game.
void FenetreAtelier::Avertir(const QString &texte)
{
    statusBar()->showMessage(texte);
    auto *boite = new QMessageBox(
        QMessageBox::Warning, tr("Calcivore — Atelier"), texte, QMessageBox::Ok, this);
    boite->setObjectName("Avertissement");
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setModal(false);
    QTimer::singleShot(0, boite, &QWidget::show);
}

void FenetreAtelier::AfficherVerdict()
{
    if (!DonneCourante()) {
        Reponse->AfficherVerdict(TextesVerdict::TexteTirageImpossible());
        return;
    }
    std::optional<TextesVerdict::Manche> manche;
    if (VerdictDeManche)
        manche = TextesVerdict::Manche {
            Chrono->LaManche().NbIndices(), PointsManche, Chrono->LaManche().Utilise()};
    Reponse->AfficherVerdict(
        TextesVerdict::TexteVerdict(DernierVerdict, manche, Optimum->Meilleur()));
}

// The hints show during a round and after it, until the draw changes.
void FenetreAtelier::AfficherIndices()
{
    const bool visibles = MancheEnCours() || VerdictDeManche;
    Chrono->AfficherIndices(visibles ? Chrono->LaManche().NbIndices() : 0, Optimum->Meilleur());
}

void FenetreAtelier::ActiverCommandes()
{
    const Manche &manche = Chrono->LaManche();
    const atelier::CommandesPermises permises = atelier::Permises({
        .TirageValide = DonneCourante().has_value(),
        .MancheEnCours = manche.EnCours(),
        .IndiceRestant = manche.NbIndices() < verification::NbIndicesMax,
    });
    // The buttons follow their actions.
    for (QAction *action : {ActionHasard, ActionDuJour, ActionChrono, ActionGenerer})
        action->setEnabled(permises.ChangerTirage);
    Tirage->PermettreModification(permises.ChangerTirage);
    Chrono->PermettreChoixDuree(permises.ChangerTirage);
    ActionVerifier->setEnabled(permises.Verifier);
    ActionIndice->setEnabled(permises.Indice);
    for (QAction *action : {ActionCarte, ActionSolutions})
        action->setEnabled(permises.VuesRevelatrices);
    if (!permises.VuesRevelatrices
        && (Onglets->currentWidget() == Carte || Onglets->currentWidget() == Solutions))
        Onglets->setCurrentIndex(0);
    Onglets->setTabEnabled(Onglets->indexOf(Carte), permises.VuesRevelatrices);
    Onglets->setTabEnabled(Onglets->indexOf(Solutions), permises.VuesRevelatrices);
}

void FenetreAtelier::MettreAJourAnalyse()
{
    const auto donne = DonneCourante();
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
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Probleme())
        return;
    Tirage->ChoisirRegle(dialogue.Exigences().Regles);
    ChoisirDonne({dialogue.Probleme()->Plaques, dialogue.Probleme()->Cible});
    statusBar()->showMessage(tr("Problème de la graine %1").arg(dialogue.Graine()), 10000);
}
