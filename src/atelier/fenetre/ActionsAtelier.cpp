/*
 * Builds the workshop's commands as QAction objects and hands the same objects to the menus and
 * the tool bar, so a command's text, shortcut, checked state and enabled state agree wherever it
 * appears. The constructor fills the pointers that the other methods use. Icons, tool bar and
 * menus are then set up by separate calls, and Permettre is called again whenever the game's state
 * changes what the player may do. No `triggered` signal is connected here: the window does that on
 * the public pointers.
 */
#include "ActionsAtelier.h"

#include "atelier/textes/TraductionJeu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>
#include <QToolBar>

namespace {

// ActionsAtelier is a plain struct, not a QObject, so it has no tr() of its own and its methods
// use this one. The context "ActionsAtelier" is the key under which translations are looked up:
// change it and they are no longer found. A text without a translation comes back as written.
QString tr(const char *texte)
{
    return QCoreApplication::translate("ActionsAtelier", texte);
}

// `nom` is the object name, kept out of translation so that the action can be found by it in any
// language. An empty `raccourci` leaves the action without a shortcut, and `aide` is the line a
// status bar shows while the pointer is on the action.
QAction *Action(QObject *parent, const char *nom, const QString &texte,
    const QKeySequence &raccourci, const QString &aide)
{
    auto *action = new QAction(texte, parent);
    action->setObjectName(QLatin1String(nom));
    action->setShortcut(raccourci);
    action->setStatusTip(aide);
    return action;
}

// The desktop theme's icon, or the one drawn for the workshop when the theme has none (its
// @2x image serves screens at twice the scale).
void Icone(QAction *action, const char *nomTheme, const char *fichier, const QString &court)
{
    // The second argument is used only when the theme has no icon of that name: "pause", for
    // instance, gives the resource ":/icones/pause.png".
    action->setIcon(QIcon::fromTheme(QLatin1String(nomTheme),
        QIcon(QStringLiteral(":/icones/%1.png").arg(QLatin1String(fichier)))));
    // Tool buttons show this short text while the menus keep the full one, so "Je m'a&rrête" in
    // the menu reads "Arrêter" on the bar.
    action->setIconText(court);
}

} // namespace

// Every action gets `parent` as its owner; the struct holds plain pointers, so they dangle once
// `parent` is destroyed, and a copy of the struct shares the same actions. The letter after & is
// the access key in a menu: the French texts keep these letters distinct within each menu of
// CreerMenus, which a new action should respect.
ActionsAtelier::ActionsAtelier(QObject *parent)
{
    using Qt::CTRL;
    using Qt::SHIFT;
    NouvelleManche = Action(parent, "ActionNouvelleManche", tr("&Nouvelle manche"),
        QKeySequence(CTRL | Qt::Key_N), tr("Un tirage au hasard et un compte à rebours"));
    Hasard = Action(parent, "ActionHasard", tr("Tirage au &hasard"), QKeySequence(CTRL | Qt::Key_R),
        tr("Six plaques et une cible au hasard, pour s'entraîner sans compte à rebours"));
    DuJour = Action(parent, "ActionDuJour", tr("Tirage du &jour"), QKeySequence(CTRL | Qt::Key_J),
        tr("Le même tirage pour tous à la date du jour"));
    Generer = Action(parent, "ActionGenerer", tr("&Générer un problème…"),
        QKeySequence(CTRL | Qt::Key_G),
        tr("Un tirage et une cible qui ont les propriétés choisies"));
    Defi = Action(parent, "ActionDefi", tr("&Défi du jour…"), QKeySequence(CTRL | Qt::Key_D),
        tr("Trois problèmes chronométrés de niveau croissant, les mêmes pour tous ce jour-là"));
    Duel = Action(parent, "ActionDuel", tr("Du&el contre l'ordinateur…"),
        QKeySequence(CTRL | Qt::Key_U),
        tr("Un match de manches contre l'ordinateur, sur le même tirage et le même temps"));
    AbandonnerDuel = Action(parent, "ActionAbandonnerDuel", tr("&Abandonner le duel"),
        QKeySequence(), tr("Arrête le duel en cours, sans vainqueur"));
    Serie = Action(parent, "ActionSerie", tr("&Série…"), QKeySequence(),
        tr("Des problèmes les mêmes pour tous, d'après un code : en créer une, ou en jouer une"));
    CopierCode = Action(parent, "ActionCopierCode", tr("Copier le c&ode du problème"),
        QKeySequence(), tr("Copie le code du tirage et de la cible, pour le transmettre"));
    CollerCode = Action(parent, "ActionCollerCode", tr("Co&ller un code…"),
        QKeySequence(CTRL | SHIFT | Qt::Key_V),
        tr("Charge le problème d'un code, sans montrer son meilleur possible"));
    JouerTirage = Action(parent, "ActionJouerTirage", tr("Jo&uer ce tirage contre la montre"),
        QKeySequence(),
        tr("Une manche sur le tirage affiché ; elle compte si son meilleur possible n'a pas été "
           "montré"));
    Devoiler = Action(parent, "ActionDevoiler", tr("Révéler le meilleur possi&ble"), QKeySequence(),
        tr("Montre le meilleur possible du problème collé, la carte et les solutions"));
    // A bare letter works as a shortcut because a text field being typed in claims the key first:
    // there, P is written and the game is not paused.
    Pause = Action(parent, "ActionPause", tr("&Pause"), QKeySequence(Qt::Key_P),
        tr("Arrête le compte à rebours et cache le tirage"));
    // Each trigger flips the check mark, so code that pauses or resumes by another path has to set
    // the mark too.
    Pause->setCheckable(true);
    Arreter = Action(parent, "ActionArreter", tr("Je m'a&rrête"), QKeySequence(),
        tr("Termine la manche maintenant, avec le calcul tel qu'il est"));
    // The number is inserted after translation, so a translated tip must keep its %1.
    Recommencer = Action(parent, "ActionRecommencer", tr("Re&commencer le calcul"),
        QKeySequence(Qt::Key_F5),
        tr("Efface le calcul et remet les %1 plaques").arg(TexteEnLettres(jeu::NbPlaques)));
    Records = Action(parent, "ActionRecords", tr("&Meilleurs scores"),
        QKeySequence(CTRL | Qt::Key_H), tr("Les dix meilleures manches"));
    Quitter = Action(parent, "ActionQuitter", tr("&Quitter"), QKeySequence(CTRL | Qt::Key_Q),
        tr("Ferme l'atelier"));
    // On macOS the role moves the item to the application's own menu, whatever its text or
    // language; the two About actions below get theirs for the same reason.
    Quitter->setMenuRole(QAction::QuitRole);

    Valider = Action(parent, "ActionValider", tr("&Valider le calcul"),
        QKeySequence(CTRL | Qt::Key_Return),
        tr("Vérifie le calcul ; dans une manche, un calcul juste la termine"));
    Annuler = Action(parent, "ActionAnnuler", tr("&Annuler l'étape"),
        QKeySequence(CTRL | Qt::Key_Z), tr("Défait la dernière étape du calcul"));
    Refaire = Action(parent, "ActionRefaire", tr("R&efaire l'étape"),
        QKeySequence(CTRL | SHIFT | Qt::Key_Z), tr("Refait l'étape défaite"));
    Indice = Action(parent, "ActionIndice", tr("&Indice"), QKeySequence(Qt::Key_H),
        tr("Révèle un indice de plus ; chacun coûte des points"));
    Copier = Action(parent, "ActionCopier", tr("Co&pier le verdict"),
        QKeySequence(CTRL | SHIFT | Qt::Key_C), tr("Copie le verdict dans le presse-papiers"));

    // The digits follow the views: Ctrl+1 for the game, then 2 to 5 for the map, the solutions,
    // the atlas and the statistics. Etudier stands outside the run with Ctrl+E.
    Jouer = Action(parent, "ActionJouer", tr("&Jouer"), QKeySequence(CTRL | Qt::Key_1),
        tr("Le plateau, le compte à rebours, les indices et l'historique"));
    Etudier = Action(parent, "ActionEtudier", tr("Étu&dier"), QKeySequence(CTRL | Qt::Key_E),
        tr("Un tirage choisi à la main, par un code ou par le générateur, vérifié sans compte à "
           "rebours"));
    // The two faces of the window, one at a time.
    auto *faces = new QActionGroup(parent);
    // An action group is exclusive by default: checking one face unchecks the other, and the
    // checked one cannot be unchecked by triggering it again.
    for (QAction *face : {Jouer, Etudier}) {
        face->setCheckable(true);
        faces->addAction(face);
    }
    // This has to follow setCheckable, since an action that is not checkable ignores setChecked.
    // The game is also the first page CreerFaces adds, so mark and page agree at the start.
    Jouer->setChecked(true);
    Jouer->setIconText(tr("Jouer"));
    Etudier->setIconText(tr("Étudier"));
    Carte = Action(parent, "ActionCarte", tr("&Carte du tirage"), QKeySequence(CTRL | Qt::Key_2),
        tr("Les %1 cibles du tirage, colorées selon le meilleur écart").arg(jeu::NbCibles));
    Solutions = Action(parent, "ActionSolutions", tr("&Solutions de la cible"),
        QKeySequence(CTRL | Qt::Key_3),
        tr("Toutes les solutions distinctes de la cible, la plus simple d'abord"));
    Atlas = Action(parent, "ActionAtlas", tr("&Atlas du jeu"), QKeySequence(CTRL | Qt::Key_4),
        tr("Tous les tirages du jeu et les cibles qu'ils atteignent"));
    Statistiques
        = Action(parent, "ActionStatistiques", tr("S&tatistiques"), QKeySequence(CTRL | Qt::Key_5),
            tr("Les manches et les points par jour, la réussite par niveau, les séries de jours"));
    PleinEcran = Action(parent, "ActionPleinEcran", tr("&Plein écran"),
        QKeySequence(CTRL | SHIFT | Qt::Key_F), tr("Occupe tout l'écran, ou revient à la fenêtre"));
    PleinEcran->setCheckable(true);

    Sons = Action(parent, "ActionSons", tr("&Sons"), QKeySequence(),
        tr("Un tic dans les dernières secondes et un signal à la fin de la manche"));
    Sons->setCheckable(true);

    Aide = Action(parent, "ActionAide", tr("&Comment jouer"), QKeySequence(Qt::Key_F1),
        tr("Les règles, la manche et les raccourcis"));
    Lecons = Action(parent, "ActionLecons", tr("&Leçons…"), QKeySequence(),
        tr("Les techniques du jeu, une par leçon, avec leurs exercices"));
    APropos = Action(parent, "ActionAPropos", tr("À &propos de l'atelier"), QKeySequence(),
        tr("La version et la licence de l'atelier"));
    APropos->setMenuRole(QAction::AboutRole);
    AProposQt = Action(
        parent, "ActionAProposQt", tr("À propos de &Qt"), QKeySequence(), tr("La version de Qt"));
    AProposQt->setMenuRole(QAction::AboutQtRole);
}

// Only actions placed on the tool bar get an icon. This may run before or after CreerBarre,
// because a button follows later changes to its action.
void ActionsAtelier::Illustrer()
{
    Icone(NouvelleManche, "document-new", "nouvelle", tr("Nouvelle manche"));
    Icone(Pause, "media-playback-pause", "pause", tr("Pause"));
    Icone(Indice, "games-hint", "indice", tr("Indice"));
    Icone(Annuler, "edit-undo", "annuler", tr("Annuler"));
    Icone(Refaire, "edit-redo", "refaire", tr("Refaire"));
    Icone(Arreter, "process-stop", "arreter", tr("Arrêter"));
}

// The bar is returned without a parent, so the caller owns it until it is added to a window.
// Adding an action to it does not transfer the action's ownership.
QToolBar *ActionsAtelier::CreerBarre() const
{
    auto *barre = new QToolBar(tr("Partie"));
    // QMainWindow recognises a tool bar by its object name when it saves and restores its layout.
    barre->setObjectName("BarreJeu");
    barre->setAccessibleName(tr("Actions de la partie"));
    barre->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barre->setMovable(false);
    barre->addActions({Jouer, Etudier});
    barre->addSeparator();
    barre->addActions({NouvelleManche, Pause, Indice});
    barre->addSeparator();
    barre->addActions({Annuler, Refaire});
    barre->addSeparator();
    barre->addAction(Arreter);
    return barre;
}

// The menus belong to `barre`, which creates them, while the actions stay with their own parent.
// Several also appear in the tool bar, and both places show the same state.
QMenu *ActionsAtelier::CreerMenus(QMenuBar *barre) const
{
    QMenu *partie = barre->addMenu(tr("&Partie"));
    partie->addActions({NouvelleManche, Duel, Defi, Serie, Pause, Arreter, AbandonnerDuel});
    partie->addSeparator();
    partie->addActions({Hasard, DuJour, Generer});
    partie->addSeparator();
    partie->addActions({CopierCode, CollerCode, JouerTirage, Devoiler});
    partie->addSeparator();
    partie->addAction(Records);
    partie->addSeparator();
    partie->addAction(Quitter);
    QMenu *calcul = barre->addMenu(tr("&Calcul"));
    calcul->addActions({Valider, Annuler, Refaire, Recommencer});
    calcul->addSeparator();
    calcul->addActions({Indice, Copier});
    QMenu *affichage = barre->addMenu(tr("Affic&hage"));
    affichage->addActions({Jouer, Etudier});
    affichage->addSeparator();
    affichage->addActions({Carte, Solutions, Atlas, Statistiques});
    affichage->addSeparator();
    affichage->addAction(PleinEcran);
    QMenu *reglages = barre->addMenu(tr("&Réglages"));
    reglages->addAction(Sons);
    // Whatever the caller adds to the returned menu lands below this separator, as the level and
    // duration choices do in CreerBarreEtat.
    reglages->addSeparator();
    QMenu *aide = barre->addMenu(tr("&Aide"));
    aide->addActions({Aide, Lecons, APropos, AProposQt});
    return reglages;
}

// A disabled action ignores its shortcut as well as clicks. FenetreAtelier::MontrerFace and
// Montrer test whether Etudier is enabled, so switching it off here also keeps the study's face
// from opening. PermettreDuel sets Duel and NouvelleManche too: of the two methods, the last to
// run decides.
void ActionsAtelier::Permettre(
    const atelier::CommandesPermises &permises, const std::array<bool, 3> &annulation)
{
    // Studying a draw waits for the round's end, as the draw's controls do.
    for (QAction *action : {NouvelleManche, Hasard, DuJour, Generer, Defi, Duel, Serie, CollerCode,
             Etudier, Atlas, Statistiques, Lecons})
        action->setEnabled(permises.ChangerTirage);
    CopierCode->setEnabled(permises.CopierCode);
    JouerTirage->setEnabled(permises.JouerTirage);
    Devoiler->setEnabled(permises.Devoiler);
    Valider->setEnabled(permises.Valider);
    Indice->setEnabled(permises.Indice);
    Pause->setEnabled(permises.Pause);
    Arreter->setEnabled(permises.Arreter);
    // With Construire true and `annulation` {true, false, true}, undoing and starting again are
    // enabled but redoing is not; with Construire false all three are off, whatever the array
    // holds.
    Annuler->setEnabled(permises.Construire && annulation[0]);
    Refaire->setEnabled(permises.Construire && annulation[1]);
    Recommencer->setEnabled(permises.Construire && annulation[2]);
    for (QAction *action : {Carte, Solutions})
        action->setEnabled(permises.VuesRevelatrices);
}
