#include "FenetreAtelier.h"

#include "SuiviOptimum.h"
#include "TextesVerdict.h"
#include "vues/DialogueGenerer.h"
#include "vues/VueAtlas.h"
#include "vues/VueCarte.h"
#include "vues/VueSolutions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using atelier::Donne;
using atelier::GrandesAuHasard;
using atelier::TirageDuJour;

namespace {

constexpr std::int32_t ValeursPlaques[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100};
constexpr int Durees[] = {30, 45, 60};

QString DossierDonnees(const QString &dossier)
{
    return dossier.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : dossier;
}

// A label whose mnemonic gives the focus to `controle`.
QLabel *Etiquette(const QString &texte, QWidget *controle)
{
    auto *etiquette = new QLabel(texte);
    etiquette->setBuddy(controle);
    return etiquette;
}

QPushButton *Bouton(
    const char *nom, const QString &texte, const QString &nomAccessible, QAction *action)
{
    auto *bouton = new QPushButton(texte);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setAccessibleName(nomAccessible);
    bouton->setToolTip(action->statusTip());
    QObject::connect(bouton, &QPushButton::clicked, action, &QAction::trigger);
    return bouton;
}

} // namespace

FenetreAtelier::FenetreAtelier(Horloge *horloge, const QString &dossierHistorique, QWidget *parent)
    : QMainWindow(parent)
    , LHorloge(horloge ? horloge : new HorlogeSysteme(this))
    , LaManche(new Manche(LHorloge, this))
    , Histo(DossierDonnees(dossierHistorique))
    , Modele(new ModeleHistorique(Histo, this))
    , Generateur(QRandomGenerator::global()->generate())
    , Optimum(new SuiviOptimum(this))
{
    setWindowTitle(tr("Calcivore — Atelier"));
    setObjectName("FenetreAtelier");
    CreerActions();
    CreerMenus();

    auto *centre = new QWidget;
    auto *colonnes = new QSplitter(Qt::Horizontal);
    colonnes->setChildrenCollapsible(false);
    colonnes->addWidget(CreerZoneReponse());
    auto *droite = new QWidget;
    auto *pile = new QVBoxLayout(droite);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(CreerZoneChrono());
    pile->addWidget(CreerZoneHistorique(), 1);
    colonnes->addWidget(droite);
    colonnes->setStretchFactor(0, 3);
    colonnes->setStretchFactor(1, 2);
    auto *disposition = new QVBoxLayout(centre);
    disposition->addWidget(CreerZoneTirage());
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
    // The zones were built out of order; the keyboard goes through them top to bottom.
    QWidget *ordre[] = {Plaques[0], Plaques[1], Plaques[2], Plaques[3], Plaques[4], Plaques[5],
        Cible, Regle, Grandes, BoutonHasard, BoutonDuJour, Reponse, BoutonVerifier, Verdict, Duree,
        BoutonChrono, BoutonIndice, Table};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    statusBar();

    // The analysis views follow the draw on screen while they show; a cell of the map clicked
    // becomes the target.
    connect(Onglets, &QTabWidget::currentChanged, this, &FenetreAtelier::MettreAJourAnalyse);
    connect(Carte, &VueCarte::CibleChoisie, this, [this](int cible) {
        if (Cible->isEnabled())
            Cible->setValue(cible);
    });
    connect(LaManche, &Manche::Decompte, this, &FenetreAtelier::Decompte);
    connect(LaManche, &Manche::TempsEcoule, this, &FenetreAtelier::FinDeManche);
    connect(Optimum, &SuiviOptimum::Connu, this, &FenetreAtelier::MeilleurConnu);

    // A first size with room for the history, never more than the screen offers.
    if (screen())
        resize(QSize(960, 660).boundedTo(screen()->availableSize() * 9 / 10));

    ChoisirTirageDuJour();
    ChargerHistorique();
    Reponse->setFocus();
}

// The history outlives nothing that reads it: the table lets go of its model before the members
// go, the history among them, while the child widgets go only afterwards.
FenetreAtelier::~FenetreAtelier()
{
    Table->setModel(nullptr);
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

QWidget *FenetreAtelier::CreerZoneTirage()
{
    auto *groupe = new QGroupBox(tr("Tirage"));
    auto *grille = new QGridLayout(groupe);
    auto *rangee = new QHBoxLayout;
    for (std::size_t i = 0; i < Plaques.size(); ++i) {
        Plaques[i] = new QComboBox;
        Plaques[i]->setObjectName(QStringLiteral("Plaque%1").arg(i + 1));
        Plaques[i]->setAccessibleName(tr("Plaque %1").arg(i + 1));
        for (const std::int32_t valeur : ValeursPlaques)
            Plaques[i]->addItem(QString::number(valeur), valeur);
        connect(Plaques[i], &QComboBox::currentIndexChanged, this, &FenetreAtelier::TirageModifie);
        rangee->addWidget(Plaques[i]);
    }
    grille->addWidget(Etiquette(tr("Pla&ques :"), Plaques[0]), 0, 0);
    grille->addLayout(rangee, 0, 1, 1, 3);

    Cible = new QSpinBox;
    Cible->setObjectName("Cible");
    Cible->setAccessibleName(tr("Cible"));
    Cible->setRange(100, 999);
    connect(Cible, &QSpinBox::valueChanged, this, &FenetreAtelier::TirageModifie);
    grille->addWidget(Etiquette(tr("&Cible :"), Cible), 0, 4);
    grille->addWidget(Cible, 0, 5);

    Regle = new QComboBox;
    Regle->setObjectName("Regle");
    Regle->setAccessibleName(tr("Règle du jeu"));
    Regle->addItem(tr("28 plaques : deux de chaque"), int(analyse::Jeu::Plaques28));
    Regle->addItem(tr("24 plaques : une seule de chaque grande"), int(analyse::Jeu::Plaques24));
    connect(Regle, &QComboBox::currentIndexChanged, this, &FenetreAtelier::TirageModifie);
    grille->addWidget(Etiquette(tr("Rè&gle :"), Regle), 1, 0);
    grille->addWidget(Regle, 1, 1);

    Grandes = new QComboBox;
    Grandes->setObjectName("Grandes");
    Grandes->setAccessibleName(tr("Nombre de grandes plaques du tirage au hasard"));
    Grandes->addItem(tr("au hasard"), GrandesAuHasard);
    for (int n = 0; n <= 4; ++n)
        Grandes->addItem(QString::number(n), n);
    auto *hasard = new QHBoxLayout;
    hasard->addWidget(Etiquette(tr("Gra&ndes plaques :"), Grandes));
    hasard->addWidget(Grandes);
    grille->addLayout(hasard, 1, 2);

    BoutonHasard
        = Bouton("BoutonHasard", tr("Tirage au &hasard"), tr("Tirage au hasard"), ActionHasard);
    BoutonDuJour
        = Bouton("BoutonDuJour", tr("Tirage du &jour"), tr("Tirage du jour"), ActionDuJour);
    grille->addWidget(BoutonHasard, 1, 3);
    grille->addWidget(BoutonDuJour, 1, 4, 1, 2);
    grille->setColumnStretch(3, 1);
    return groupe;
}

QWidget *FenetreAtelier::CreerZoneReponse()
{
    auto *groupe = new QGroupBox(tr("Ma réponse"));
    auto *pile = new QVBoxLayout(groupe);
    Reponse = new QPlainTextEdit;
    Reponse->setObjectName("Reponse");
    Reponse->setAccessibleName(tr("Votre calcul"));
    Reponse->setPlaceholderText(tr("Une étape par ligne, comme « 75 * 6 = 450 » (Maj+Entrée pour "
                                   "aller à la ligne), ou une expression avec parenthèses. "
                                   "Entrée vérifie."));
    Reponse->setTabChangesFocus(true);
    Reponse->installEventFilter(this);
    pile->addWidget(Etiquette(tr("Votre calc&ul :"), Reponse));
    pile->addWidget(Reponse, 2);
    BoutonVerifier = Bouton(
        "BoutonVerifier", tr("&Vérifier ma réponse"), tr("Vérifier ma réponse"), ActionVerifier);
    pile->addWidget(BoutonVerifier, 0, Qt::AlignRight);

    Verdict = new QPlainTextEdit;
    Verdict->setObjectName("Verdict");
    Verdict->setAccessibleName(tr("Verdict"));
    Verdict->setReadOnly(true);
    Verdict->setTabChangesFocus(true);
    pile->addWidget(Etiquette(tr("V&erdict :"), Verdict));
    pile->addWidget(Verdict, 3);
    return groupe;
}

QWidget *FenetreAtelier::CreerZoneChrono()
{
    auto *groupe = new QGroupBox(tr("Partie chronométrée"));
    auto *grille = new QGridLayout(groupe);
    Duree = new QComboBox;
    Duree->setObjectName("Duree");
    Duree->setAccessibleName(tr("Durée d'une partie"));
    for (const int secondes : Durees)
        Duree->addItem(tr("%1 s").arg(secondes), secondes);
    grille->addWidget(Etiquette(tr("&Durée :"), Duree), 0, 0);
    grille->addWidget(Duree, 0, 1);
    BoutonChrono = Bouton(
        "BoutonChrono", tr("Partie chrono&métrée"), tr("Partie chronométrée"), ActionChrono);
    grille->addWidget(BoutonChrono, 0, 2);

    Compte = new QLabel(QStringLiteral("–"));
    Compte->setObjectName("Compte");
    Compte->setAccessibleName(tr("Temps restant, en secondes"));
    Compte->setAlignment(Qt::AlignCenter);
    grille->addWidget(Compte, 1, 0, 1, 3);
    Barre = new QProgressBar;
    Barre->setObjectName("Barre");
    Barre->setAccessibleName(tr("Temps restant"));
    Barre->setTextVisible(false);
    Barre->setRange(0, 1);
    Barre->setValue(0);
    grille->addWidget(Barre, 2, 0, 1, 3);

    BoutonIndice = Bouton("BoutonIndice", tr("&Indice"), tr("Indice"), ActionIndice);
    grille->addWidget(BoutonIndice, 3, 0);
    Indices = new QLabel;
    Indices->setObjectName("Indices");
    Indices->setAccessibleName(tr("Indices"));
    Indices->setWordWrap(true);
    Indices->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grille->addWidget(Indices, 3, 1, 1, 2);
    Session = new QLabel;
    Session->setObjectName("Session");
    Session->setAccessibleName(tr("Score de la session"));
    grille->addWidget(Session, 4, 0, 1, 3);
    grille->setColumnStretch(2, 1);
    AgrandirCompte();
    return groupe;
}

QWidget *FenetreAtelier::CreerZoneHistorique()
{
    auto *groupe = new QGroupBox(tr("Historique"));
    auto *pile = new QVBoxLayout(groupe);
    Table = new QTableView;
    Table->setObjectName("Table");
    Table->setAccessibleName(tr("Historique des parties"));
    Table->setModel(Modele);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setTabKeyNavigation(false);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);
    pile->addWidget(Etiquette(tr("His&torique des parties :"), Table));
    pile->addWidget(Table, 1);
    Resume = new QLabel;
    Resume->setObjectName("Resume");
    Resume->setAccessibleName(tr("Meilleur score et moyenne"));
    pile->addWidget(Resume);
    return groupe;
}

void FenetreAtelier::changeEvent(QEvent *evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange)
        AgrandirCompte();
}

// The countdown is drawn larger than the window's font, and follows it when it changes.
void FenetreAtelier::AgrandirCompte()
{
    if (Compte) {
        QFont grande = font();
        if (grande.pointSizeF() > 0)
            grande.setPointSizeF(grande.pointSizeF() * 2.5);
        else
            grande.setPixelSize(grande.pixelSize() * 5 / 2);
        grande.setBold(true);
        Compte->setFont(grande);
    }
}

bool FenetreAtelier::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == Reponse && evenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            // Enter validates; Shift+Enter starts a new line, as a plain paragraph.
            if (touche->modifiers() & Qt::ShiftModifier)
                Reponse->insertPlainText(QStringLiteral("\n"));
            else
                ActionVerifier->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

std::optional<Donne> FenetreAtelier::DonneCourante() const
{
    Donne donne;
    for (std::size_t i = 0; i < Plaques.size(); ++i)
        donne.Plaques[i] = Plaques[i]->currentData().toInt();
    std::sort(donne.Plaques.begin(), donne.Plaques.end());
    donne.Cible = Cible->value();
    const auto jeu = static_cast<analyse::Jeu>(Regle->currentData().toInt());
    if (!analyse::TiragePossible(donne.Plaques, jeu))
        return std::nullopt;
    return donne;
}

void FenetreAtelier::ChoisirDonne(const Donne &donne)
{
    for (std::size_t i = 0; i < Plaques.size(); ++i) {
        const QSignalBlocker bloque(Plaques[i]);
        Plaques[i]->setCurrentIndex(Plaques[i]->findData(donne.Plaques[i]));
    }
    {
        const QSignalBlocker bloque(Cible);
        Cible->setValue(donne.Cible);
    }
    TirageModifie();
    Optimum->Lancer();
}

const std::optional<analyse::Optimum> &FenetreAtelier::MeilleurPossible() const
{
    return Optimum->Meilleur();
}

void FenetreAtelier::TirerAuHasard()
{
    if (LaManche->EnCours())
        return;
    const auto jeu = static_cast<analyse::Jeu>(Regle->currentData().toInt());
    ChoisirDonne(atelier::TirerAuHasard(Generateur, jeu, Grandes->currentData().toInt()));
    statusBar()->showMessage(tr("Nouveau tirage au hasard"), 5000);
}

void FenetreAtelier::ChoisirTirageDuJour()
{
    if (LaManche->EnCours())
        return;
    const QDate date = QDate::currentDate();
    const auto jeu = static_cast<analyse::Jeu>(Regle->currentData().toInt());
    ChoisirDonne(TirageDuJour(date.year(), date.month(), date.day(), jeu));
    statusBar()->showMessage(
        tr("Tirage du jour : %1").arg(QLocale().toString(date, QLocale::LongFormat)), 5000);
}

void FenetreAtelier::TirageModifie()
{
    Optimum->Suivre(DonneCourante());
    DernierVerdict.reset();
    VerdictDeManche = false;
    if (!LaManche->EnCours()) {
        Compte->setText(QStringLiteral("–"));
        Barre->setValue(0);
    }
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
    if (LaManche->EnCours()) {
        LaManche->Terminer();
        FinDeManche();
        return;
    }
    const auto donne = DonneCourante();
    if (!donne)
        return;
    DernierVerdict = verification::Verifier(
        donne->Plaques, donne->Cible, Reponse->toPlainText().toStdString());
    VerdictDeManche = false;
    AfficherVerdict();
}

void FenetreAtelier::CommencerPartieChronometree()
{
    if (LaManche->EnCours())
        return;
    TirerAuHasard();
    Reponse->clear();
    LaManche->Commencer(Duree->currentData().toInt());
    Barre->setRange(0, int(LaManche->Duree()));
    AfficherIndices();
    ActiverCommandes();
    Reponse->setFocus();
    statusBar()->showMessage(tr("Partie chronométrée : %1 s").arg(Duree->currentData().toInt()));
}

void FenetreAtelier::Decompte(qint64 restantMs)
{
    Compte->setText(QString::number((restantMs + 999) / 1000));
    Barre->setValue(int(restantMs));
}

void FenetreAtelier::FinDeManche()
{
    // The draw cannot change during a round: its controls are disabled.
    const auto donne = DonneCourante();
    if (!donne)
        return;
    const QString calcul = Reponse->toPlainText().trimmed();
    DernierVerdict = verification::Verifier(donne->Plaques, donne->Cible, calcul.toStdString());
    VerdictDeManche = true;
    PointsManche = verification::PointsManche(DernierVerdict->Points, LaManche->NbIndices());
    PointsSession += PointsManche;
    ++NbManchesSession;

    const Partie partie {QDateTime::currentDateTimeUtc(), donne->Plaques, donne->Cible, calcul,
        PointsManche, LaManche->Utilise()};
    QString erreur;
    if (!Histo.Ajouter(partie, &erreur))
        Avertir(tr("L'historique n'a pas pu être enregistré dans « %1 » : %2. La partie continue.")
                    .arg(Histo.Chemin(), erreur));
    else
        statusBar()->showMessage(tr("Partie terminée : %1 points").arg(PointsManche), 5000);
    Modele->Actualiser();
    AfficherScores();
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
}

void FenetreAtelier::DemanderIndice()
{
    if (LaManche->DemanderIndice())
        AfficherIndices();
    ActiverCommandes();
}

void FenetreAtelier::CopierVerdict()
{
    QGuiApplication::clipboard()->setText(Verdict->toPlainText());
}

void FenetreAtelier::ChargerHistorique()
{
    const Historique::Chargement chargement = Histo.Charger();
    if (chargement.Resultat == Historique::Etat::MisDeCote)
        Avertir(tr("L'historique « %1 » était illisible (%2). Il a été mis de côté sous le nom "
                   "« %3 » et un nouvel historique commence.")
                    .arg(Histo.Chemin(), chargement.Raison, chargement.Detail));
    else if (chargement.Resultat == Historique::Etat::Bloque)
        Avertir(tr("L'historique « %1 » est illisible (%2) et n'a pas pu être mis de côté (%3). "
                   "Il reste tel quel : les parties de cette session ne seront pas enregistrées.")
                    .arg(Histo.Chemin(), chargement.Raison, chargement.Detail));
    Modele->Actualiser();
    AfficherScores();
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
        Verdict->setPlainText(TextesVerdict::TexteTirageImpossible());
        return;
    }
    std::optional<TextesVerdict::Manche> manche;
    if (VerdictDeManche)
        manche = TextesVerdict::Manche {LaManche->NbIndices(), PointsManche, LaManche->Utilise()};
    Verdict->setPlainText(TextesVerdict::TexteVerdict(DernierVerdict, manche, Optimum->Meilleur()));
}

// The hints show during a round and after it, until the draw changes.
void FenetreAtelier::AfficherIndices()
{
    const bool visibles = LaManche->EnCours() || VerdictDeManche;
    Indices->setText(
        TextesVerdict::TexteIndices(visibles ? LaManche->NbIndices() : 0, Optimum->Meilleur()));
}

void FenetreAtelier::AfficherScores()
{
    Session->setText(
        tr("Score de la session : %1 (parties : %2)").arg(PointsSession).arg(NbManchesSession));
    Resume->setText(tr("Parties : %1 — meilleur score : %2 — moyenne : %3")
                        .arg(Histo.Parties().size())
                        .arg(Histo.MeilleurScore())
                        .arg(QLocale().toString(Histo.ScoreMoyen(), 'f', 1)));
}

void FenetreAtelier::ActiverCommandes()
{
    const bool enCours = LaManche->EnCours();
    // The map and the solutions would give a timed round's answer away.
    if (Onglets) {
        if (enCours && (Onglets->currentWidget() == Carte || Onglets->currentWidget() == Solutions))
            Onglets->setCurrentIndex(0);
        Onglets->setTabEnabled(Onglets->indexOf(Carte), !enCours);
        Onglets->setTabEnabled(Onglets->indexOf(Solutions), !enCours);
    }
    for (QAction *action : {ActionCarte, ActionSolutions, ActionGenerer})
        action->setEnabled(!enCours);
    for (QWidget *controle : std::initializer_list<QWidget *> {Plaques[0], Plaques[1], Plaques[2],
             Plaques[3], Plaques[4], Plaques[5], Cible, Regle, Grandes, Duree})
        controle->setEnabled(!enCours);
    for (QAction *action : {ActionHasard, ActionDuJour, ActionChrono})
        action->setEnabled(!enCours);
    ActionVerifier->setEnabled(DonneCourante().has_value());
    ActionIndice->setEnabled(enCours && LaManche->NbIndices() < verification::NbIndicesMax);
    BoutonHasard->setEnabled(!enCours);
    BoutonDuJour->setEnabled(!enCours);
    BoutonChrono->setEnabled(!enCours);
    BoutonVerifier->setEnabled(ActionVerifier->isEnabled());
    BoutonIndice->setEnabled(ActionIndice->isEnabled());
}

void FenetreAtelier::MettreAJourAnalyse()
{
    if (!Onglets)
        return; // still being built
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
    if (LaManche->EnCours())
        return;
    DialogueGenerer dialogue(this);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Probleme())
        return;
    {
        const QSignalBlocker bloque(Regle);
        Regle->setCurrentIndex(Regle->findData(int(dialogue.Exigences().Regles)));
    }
    ChoisirDonne({dialogue.Probleme()->Plaques, dialogue.Probleme()->Cible});
    statusBar()->showMessage(tr("Problème de la graine %1").arg(dialogue.Graine()), 10000);
}
