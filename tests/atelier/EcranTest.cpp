// The workshop as a game screen: its two faces, its size on small screens in French and English,
// every control inside the window and whole, the game actions' tool bar, the level and duration
// kept between sessions and shown in the status bar, and the end of a round that only a
// deliberate action leaves.
#include "HorlogeManuelle.h"
#include "analyse/Difficulte.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/fenetre/Traductions.h"
#include "atelier/plateau/Apparence.h"
#include "atelier/plateau/EcranFinDeManche.h"
#include "atelier/plateau/ZoneReponse.h"
#include "atelier/progres/DialogueLecons.h"
#include "atelier/session/Defi.h"
#include "atelier/session/Duel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

namespace {

// The interface in `langue` while it lives.
class Langue
{
public:
    explicit Langue(const QString &langue)
    {
        InstallerTraductions(*QCoreApplication::instance(), QLocale(langue));
    }
    ~Langue() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>()); }
};

// The controls a player reads or uses.
bool EstControle(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QProgressBar *>(w)
        || qobject_cast<const QTabBar *>(w)
        || (qobject_cast<const QLabel *>(w) && !static_cast<const QLabel *>(w)->text().isEmpty());
}

// What is wrong with the controls shown: one outside the window or cut by a parent, one smaller
// than it needs to be read whole, a horizontal scroll bar.
QStringList Defauts(const QMainWindow &fenetre)
{
    QStringList defauts;
    const QRect cadre = fenetre.rect();
    for (const QWidget *w : fenetre.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&fenetre) || w->objectName().startsWith("qt_"))
            continue;
        const QString nom = QString("%1 %2 « %3 »")
                                .arg(w->metaObject()->className(), w->objectName(),
                                    qobject_cast<const QAbstractButton *>(w)
                                        ? static_cast<const QAbstractButton *>(w)->text()
                                        : qobject_cast<const QLabel *>(w)
                                        ? static_cast<const QLabel *>(w)->text().left(30)
                                        : QString());
        if (const auto *barre = qobject_cast<const QScrollBar *>(w)) {
            // A list's own scroll bar is its business; the window's are not.
            if (barre->orientation() == Qt::Horizontal
                && !qobject_cast<const QAbstractItemView *>(barre->parentWidget()->parentWidget()))
                defauts << "barre de défilement horizontale sous " + nom;
            continue;
        }
        const auto dansUneListe = [w] {
            for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                if (qobject_cast<const QAbstractItemView *>(p))
                    return true;
            return false;
        };
        // A list's headers and editors are its own business.
        if (!EstControle(w) || dansUneListe())
            continue;
        // Inside the window and inside every parent.
        const QRect ici(w->mapTo(&fenetre, QPoint(0, 0)), w->size());
        if (!cadre.contains(ici))
            defauts << nom + " hors de la fenêtre";
        for (const QWidget *p = w->parentWidget(); p && p != &fenetre; p = p->parentWidget())
            if (!QRect(p->mapTo(&fenetre, QPoint(0, 0)), p->size()).contains(ici)
                && !qobject_cast<const QAbstractScrollArea *>(p)
                && !qobject_cast<const QAbstractScrollArea *>(p->parentWidget())) {
                defauts << nom + " coupé par " + p->metaObject()->className();
                break;
            }
        // Whole: as large as it needs, or as its layout asks when it may shrink.
        QSize besoin = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (const auto *etiquette = qobject_cast<const QLabel *>(w);
            etiquette && etiquette->wordWrap())
            besoin.setHeight(etiquette->heightForWidth(etiquette->width()));
        if (w->width() < besoin.width() || w->height() < besoin.height())
            defauts << QString("%1 : %2 x %3 pour %4 x %5")
                           .arg(nom)
                           .arg(w->width())
                           .arg(w->height())
                           .arg(besoin.width())
                           .arg(besoin.height());
    }
    return defauts;
}

const atelier::Donne Jeu423 {{1, 3, 7, 25, 50, 100}, 423};

// A round of the day that scored `points` at `niveau`.
Partie UnePartie(int points, int niveau, QDateTime date)
{
    Partie partie;
    partie.Date = date;
    partie.Plaques = Jeu423.Plaques;
    partie.Cible = Jeu423.Cible;
    partie.Points = points;
    partie.Niveau = niveau;
    partie.DureeMs = 30000;
    partie.TempsMs = 10000;
    partie.Id = date.toString(Qt::ISODateWithMs);
    return partie;
}

} // namespace

class EcranTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Reglages.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Reglages.path());
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void init() { QSettings().clear(); }

    // Playing shows the board, the countdown and the history, no draw's controls; studying shows
    // the draw's controls beside the same board and the analysis tabs, no clock.
    void DeuxFaces()
    {
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *plateau = fenetre.findChild<QWidget *>("Plateau");
        QCOMPARE(fenetre.LesFaces()->currentIndex(), 0);
        QVERIFY(plateau->isVisible());
        QVERIFY(fenetre.findChild<QWidget *>("Decompte")->isVisible());
        QVERIFY(fenetre.findChild<QWidget *>("Table")->isVisible());
        QVERIFY(!fenetre.findChild<QWidget *>("Plaque1")->isVisible());
        QVERIFY(!fenetre.findChild<QWidget *>("BoutonCollerCode")->isVisible());

        QTest::keyClick(&fenetre, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(fenetre.LesFaces()->currentIndex(), 1);
        QVERIFY(plateau->isVisible());
        QVERIFY(fenetre.findChild<QWidget *>("Plaque1")->isVisible());
        QVERIFY(!fenetre.findChild<QWidget *>("Decompte")->isVisible());
        // The draw's controls make way for the atlas and the statistics.
        QTest::keyClick(&fenetre, Qt::Key_4, Qt::ControlModifier);
        QVERIFY(!fenetre.findChild<QWidget *>("Plaque1")->isVisible());
        QTest::keyClick(&fenetre, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(fenetre.findChild<QWidget *>("Plaque1")->isVisible());

        // The switch in the tool bar says which face shows, and changes it.
        QVERIFY(fenetre.LesActions().Etudier->isChecked());
        QVERIFY(fenetre.findChild<QToolBar *>("BarreJeu")
                    ->actions()
                    .contains(fenetre.LesActions().Jouer));
        fenetre.LesActions().Jouer->trigger();
        QCOMPARE(fenetre.LesFaces()->currentIndex(), 0);
        QVERIFY(!fenetre.LesActions().Etudier->isChecked());
        QVERIFY(plateau->isVisible());
    }

    // The lessons' window, from the menu: it fits the laptop's screen; it steps aside for the
    // example and for a puzzle played on the board, and comes back when the puzzle is solved, the
    // puzzle marked.
    void Lecons()
    {
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.LesActions().Lecons->trigger();
        auto *dialogue = fenetre.findChild<DialogueLecons *>();
        QVERIFY(dialogue && dialogue->isVisible());
        const QSize taille = dialogue->minimumSizeHint();
        QVERIFY2(taille.width() <= 1000 && taille.height() <= 660,
            qPrintable(QString("%1 x %2").arg(taille.width()).arg(taille.height())));
        auto *exercices = dialogue->findChild<QListWidget *>("ListeExercices");
        auto *jouer = dialogue->findChild<QPushButton *>("BoutonJouerExercice");
        QTRY_VERIFY_WITH_TIMEOUT(jouer->isEnabled(), 30000);
        QCOMPARE(exercices->currentRow(), 0);

        QTest::mouseClick(dialogue->findChild<QPushButton *>("BoutonExemple"), Qt::LeftButton);
        QVERIFY(!dialogue->isVisible());
        const analyse::ExempleTechnique &exemple
            = analyse::Exemple(analyse::Technique::MultiplierPuisAjuster);
        QCOMPARE(fenetre.DonneCourante()->Cible, exemple.Cible);

        fenetre.LesActions().Lecons->trigger();
        QTest::mouseClick(jouer, Qt::LeftButton);
        QVERIFY(!dialogue->isVisible());
        QVERIFY(fenetre.LaSession().MeilleurCache());
        const atelier::Donne donne = *fenetre.DonneCourante();
        const analyse::Optimum optimum = analyse::ChercherOptimum(donne.Plaques, donne.Cible);
        QStringList etapes;
        for (const std::string &etape : optimum.LaPlusSimple.Etapes)
            etapes << QString::fromStdString(etape);
        fenetre.findChild<QPlainTextEdit *>("Reponse")->setPlainText(etapes.join('\n'));
        fenetre.Valider();
        QVERIFY(dialogue->isVisible());
        QVERIFY2(
            exercices->item(0)->text().contains("réussi"), qPrintable(exercices->item(0)->text()));
        QCOMPARE(exercices->currentRow(), 1);
        QVERIFY(dialogue->findChild<QListWidget *>("ListeLecons")
                    ->item(0)
                    ->text()
                    .endsWith("réussis : 1"));
    }

    // The window fits a 1024 x 600 screen and 1366 x 768 at 150 %, whatever the face, the state and
    // the language.
    void TailleMinimale_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("face");
        for (const char *langue : {"fr_FR", "en_GB"})
            for (int face : {0, 1})
                QTest::addRow("%s, %s", langue, face ? "étudier" : "jouer") << langue << face;
    }
    void TailleMinimale()
    {
        QFETCH(QString, langue);
        QFETCH(int, face);
        const Langue traduction(langue);
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        const auto verifier = [&fenetre](const char *etat) {
            QApplication::processEvents();
            const QSize minimum = fenetre.minimumSizeHint();
            QVERIFY2(minimum.width() <= 860 && minimum.height() <= 480,
                qPrintable(
                    QString("%1 : %2 x %3").arg(etat).arg(minimum.width()).arg(minimum.height())));
        };
        fenetre.LesFaces()->setCurrentIndex(face);
        for (int onglet = 0; face == 1 && onglet < fenetre.LesOnglets()->count(); ++onglet) {
            fenetre.LesOnglets()->setCurrentIndex(onglet);
            verifier(qPrintable(fenetre.LesOnglets()->tabText(onglet)));
        }
        if (face == 0) {
            verifier("avant");
            fenetre.NouvelleManche();
            fenetre.DemanderIndice();
            verifier("en manche");
            fenetre.Arreter();
            verifier("fin");
        }
    }

    // At 1024 x 700, on a 1024 x 600 screen, and at 150 % on 1366 x 768 (its font half as large
    // again), every control shown is inside the window and whole, and no horizontal scroll bar
    // appears: on each face, during a round and at its end.
    void Inventaire_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<double>("echelle");
        for (const char *langue : {"fr_FR", "en_GB"}) {
            QTest::addRow("%s, 1024 x 700", langue) << langue << QSize(1024, 700) << 1.0;
            QTest::addRow("%s, 1024 x 600", langue) << langue << QSize(1024, 560) << 1.0;
            QTest::addRow("%s, 150 %%", langue) << langue << QSize(1366, 720) << 1.5;
        }
    }
    void Inventaire()
    {
        QFETCH(QString, langue);
        QFETCH(QSize, taille);
        QFETCH(double, echelle);
        const Langue traduction(langue);
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        QFont police = fenetre.font();
        police.setPointSizeF(police.pointSizeF() * echelle);
        fenetre.setFont(police);
        fenetre.resize(taille);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.ChoisirDonne(Jeu423);
        const auto verifier = [&fenetre, taille](const QString &etat) {
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            // The screen holds the window at its smallest.
            QVERIFY2(fenetre.minimumSizeHint().width() <= taille.width()
                    && fenetre.minimumSizeHint().height() <= taille.height(),
                qPrintable(etat));
            const QStringList defauts = Defauts(fenetre);
            QVERIFY2(defauts.isEmpty(), qPrintable(etat + " : " + defauts.join(" ; ")));
        };
        for (int onglet = 0; onglet < fenetre.LesOnglets()->count(); ++onglet) {
            fenetre.LesFaces()->setCurrentIndex(1);
            fenetre.LesOnglets()->setCurrentIndex(onglet);
            verifier("étudier, " + fenetre.LesOnglets()->tabText(onglet));
        }
        fenetre.LesFaces()->setCurrentIndex(0);
        verifier("jouer");
        fenetre.NouvelleManche();
        for (int i = 0; i < verification::NbIndicesMax; ++i)
            fenetre.DemanderIndice();
        // A refusal as long as the checker words them, in one paragraph.
        auto *reponse = fenetre.findChild<QPlainTextEdit *>("Reponse");
        reponse->setPlainText("50 * 7 = 351");
        fenetre.Valider();
        verifier("en manche");
        horloge.Avancer(fenetre.LaSession().LaManche().Duree());
        verifier("fin de manche");

        // A round of a match: the computer beside the countdown, its calculation at the end.
        atelier::Duel::Parametres parametres;
        parametres.Force = analyse::ForceMax;
        parametres.Manches = 1;
        parametres.Secondes = 30;
        parametres.Annonce = true;
        parametres.Graine = 1;
        QVERIFY(fenetre.LeDuel().Commencer(parametres));
        QTRY_VERIFY(fenetre.LaSession().MancheEnCours());
        horloge.Avancer(29000);
        verifier("en duel");
        horloge.Avancer(1000);
        verifier("fin de manche d'un duel");
    }

    // A match on screen: the computer's state beside the countdown while it thinks; at the
    // round's end its calculation beside the player's and the match's score; New round goes on
    // with the match, and its end names the winner.
    void DuelALEcran()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        atelier::Duel &duel = fenetre.LeDuel();
        atelier::Duel::Parametres parametres;
        parametres.Force = analyse::ForceMin;
        parametres.Manches = 2;
        parametres.Secondes = 20;
        parametres.Graine = 3;
        QVERIFY(duel.Commencer(parametres));
        QVERIFY(!fenetre.LesActions().Duel->isEnabled());
        QTRY_VERIFY(fenetre.LaSession().MancheEnCours());
        auto *adversaire = fenetre.findChild<QLabel *>("Adversaire");
        QVERIFY(adversaire->isVisible());
        QCOMPARE(adversaire->text(), QString("L'ordinateur réfléchit…"));
        QVERIFY(fenetre.LesActions().AbandonnerDuel->isEnabled());
        QVERIFY(!fenetre.LesActions().Indice->isEnabled());

        horloge.Avancer(20000);
        auto *fin = fenetre.findChild<EcranFinDeManche *>();
        QVERIFY(fin->isVisible());
        atelier::BilanDuel bilan = duel.Bilan();
        QCOMPARE(fenetre.findChild<QLabel *>("PointsFin")->text(),
            QString("Vous %1 – %2 l'ordinateur")
                .arg(bilan.PointsJoueur)
                .arg(bilan.PointsOrdinateur));
        const QString ordinateur = fenetre.findChild<QLabel *>("MeilleurFin")->text();
        QVERIFY2(ordinateur.startsWith("L'ordinateur (Débutant)"), qPrintable(ordinateur));
        QVERIFY(fenetre.findChild<QLabel *>("ProblemeFin")->text().contains("manche 1 sur 2"));
        QVERIFY(!adversaire->isVisible());

        // Ctrl+N: the match's next round, and so on until it has a winner.
        for (int manche = 2; duel.EnCours() && manche < 8; ++manche) {
            QTest::keyClick(&fenetre, Qt::Key_N, Qt::ControlModifier);
            QTRY_VERIFY(fenetre.LaSession().MancheEnCours());
            QVERIFY(fenetre.LaSession().EnDuel());
            horloge.Avancer(20000);
        }
        bilan = duel.Bilan();
        QVERIFY(bilan.Fini);
        QCOMPARE(fin->Titre(),
            bilan.Gagne() ? QString("Vous gagnez le duel !")
                          : QString("L'ordinateur gagne le duel"));
        QVERIFY(fenetre.LesActions().Duel->isEnabled());
        QVERIFY(!fenetre.LesActions().AbandonnerDuel->isEnabled());

        // The match's first round, opened again from the history (its oldest row), tells the
        // match as it stood then.
        auto *table = fenetre.findChild<QTableView *>("Table");
        QTRY_COMPARE(table->model()->rowCount(), bilan.Jouees);
        emit table->doubleClicked(table->model()->index(bilan.Jouees - 1, 0));
        auto *revue = fenetre.findChild<QDialog *>("RevoirManche");
        QVERIFY(revue);
        QVERIFY(revue->findChild<QLabel *>("ProblemeFin")->text().contains("manche 1 sur 2"));
        const QString score = revue->findChild<QLabel *>("PointsFin")->text();
        // The player wrote nothing: the computer's point or nobody's.
        QVERIFY2(score == "Vous 0 – 1 l'ordinateur" || score == "Vous 0 – 0 l'ordinateur",
            qPrintable(score));
        revue->close();
    }

    // The verdict reads in one paragraph beside the button: its points are in sight, in English
    // too, at the narrowest the window goes.
    void VerdictEnUnParagraphe()
    {
        const Langue traduction("en_GB");
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.resize(fenetre.minimumSizeHint());
        fenetre.ChoisirDonne(Jeu423);
        fenetre.findChild<QPlainTextEdit *>("Reponse")->setPlainText("50 * 7 = 351");
        fenetre.Valider();
        QApplication::processEvents();
        auto *verdict = fenetre.findChild<QLabel *>("Verdict");
        const QString lignes = fenetre.findChild<ZoneReponse *>()->Verdict();
        QVERIFY2(lignes.count('\n') >= 2, qPrintable(lignes));
        QVERIFY(!verdict->text().contains('\n'));
        QVERIFY(verdict->text().endsWith(lignes.section('\n', -1)));
        QVERIFY(verdict->height() >= verdict->heightForWidth(verdict->width()));
    }

    // The game actions in a tool bar, in the desktop games' order, each with an icon: the
    // theme's, or the workshop's own when the theme has none (as here, without a theme).
    void BarreDesActions()
    {
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        auto *barre = fenetre.findChild<QToolBar *>("BarreJeu");
        QVERIFY(barre);
        QStringList noms;
        for (const QAction *action : barre->actions())
            if (!action->isSeparator()) {
                noms << action->objectName();
                if (action->isCheckable() && action != fenetre.LesActions().Pause)
                    continue; // the faces' switch: words alone
                QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
                QVERIFY(!action->icon().pixmap(24).isNull());
            }
        QCOMPARE(noms,
            (QStringList {"ActionJouer", "ActionEtudier", "ActionNouvelleManche", "ActionPause",
                "ActionIndice", "ActionAnnuler", "ActionRefaire", "ActionArreter"}));
    }

    // The level and the duration chosen in the status bar or in the settings' menu are the same
    // choice, and the next start remembers it; what a round shows of its own is not remembered.
    void NiveauEtDureeRetenus()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        {
            FenetreAtelier fenetre(&horloge, dossier.path());
            auto *niveau = fenetre.findChild<QComboBox *>("Niveau");
            auto *duree = fenetre.findChild<QComboBox *>("Duree");
            QCOMPARE(niveau->currentData().toInt(), atelier::NiveauAuHasard);
            QCOMPARE(duree->currentData().toInt(), 30);
            auto *menuNiveau = fenetre.findChild<QMenu *>("MenuNiveau");
            QVERIFY(menuNiveau);
            for (QAction *action : menuNiveau->actions())
                if (action->data().toInt() == analyse::NiveauExpert)
                    action->trigger();
            QCOMPARE(niveau->currentData().toInt(), analyse::NiveauExpert);
            // The list, picked with the keyboard as a player would.
            duree->setFocus();
            QTest::keyClick(duree, Qt::Key_End);
            QCOMPARE(duree->currentData().toInt(), 60);
            for (QAction *action : fenetre.findChild<QMenu *>("MenuDuree")->actions())
                QCOMPARE(action->isChecked(), action->data().toInt() == 60);
            // The challenge's puzzle shows its own, and the choice comes back after it.
            fenetre.LaSession().JouerEpreuve(QDate(2026, 12, 17), 0, false);
            QCOMPARE(duree->currentData().toInt(), atelier::SecondesEpreuve);
            QCOMPARE(niveau->currentData().toInt(), atelier::NiveauxDefi[0]);
            QVERIFY(!niveau->isEnabled());
            fenetre.Arreter();
            QCOMPARE(niveau->currentData().toInt(), analyse::NiveauExpert);
        }
        FenetreAtelier fenetre(&horloge, dossier.path());
        QCOMPARE(
            fenetre.findChild<QComboBox *>("Niveau")->currentData().toInt(), analyse::NiveauExpert);
        QCOMPARE(fenetre.findChild<QComboBox *>("Duree")->currentData().toInt(), 60);
        // A round of the chosen length.
        fenetre.NouvelleManche();
        QCOMPARE(fenetre.LaSession().LaManche().Duree(), qint64(60000));
        fenetre.Arreter();
    }

    // Nothing pressed as the round ends leaves its end: Enter, Ctrl+Enter, a digit, a sign, Space,
    // Escape. After time running out and after an early answer. Leaving takes the button, reached
    // on purpose, or the New round action.
    void FinQueRienNEfface_data()
    {
        QTest::addColumn<bool>("parLeTemps");
        QTest::newRow("temps écoulé") << true;
        QTest::newRow("réponse") << false;
    }
    void FinQueRienNEfface()
    {
        QFETCH(bool, parLeTemps);
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *scene = fenetre.findChild<QStackedWidget *>("Scene");
        fenetre.NouvelleManche();
        // The player is typing on the board when the round ends.
        QTest::keyClicks(QApplication::focusWidget(), "1+");
        if (parLeTemps) {
            horloge.Avancer(fenetre.LaSession().LaManche().Duree());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(fenetre.MeilleurPossible().has_value(), 120000);
            QStringList etapes;
            for (const std::string &etape : fenetre.MeilleurPossible()->LaPlusSimple.Etapes)
                etapes << QString::fromStdString(etape);
            if (etapes.isEmpty())
                etapes << QString::number(fenetre.MeilleurPossible()->LaPlusSimple.Valeur);
            fenetre.findChild<QPlainTextEdit *>("Reponse")->setPlainText(etapes.join('\n'));
            QTest::keyClick(&fenetre, Qt::Key_Return, Qt::ControlModifier);
        }
        QCOMPARE(scene->currentWidget()->objectName(), QString("FinDeManche"));
        // The comment on the answer comes from a worker a moment after the end.
        QTRY_VERIFY(!fenetre.findChild<EcranFinDeManche *>()->TexteConseil().isEmpty());
        const QString fin = fenetre.findChild<EcranFinDeManche *>()->Texte();
        const QList<std::pair<int, Qt::KeyboardModifiers>> touches {{Qt::Key_Return, {}},
            {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Return, Qt::ControlModifier},
            {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}, {Qt::Key_1, {}},
            {Qt::Key_Plus, {}}, {Qt::Key_Space, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Backspace, {}}};
        for (const auto &[touche, modificateurs] : touches) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche), modificateurs);
            QTest::keyClick(&fenetre, Qt::Key(touche), modificateurs);
        }
        QCOMPARE(scene->currentWidget()->objectName(), QString("FinDeManche"));
        QCOMPARE(fenetre.findChild<EcranFinDeManche *>()->Texte(), fin);
        QVERIFY(!fenetre.LaSession().MancheEnCours());
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BoutonSuivante"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(fenetre.LaSession().MancheEnCours());
        fenetre.Arreter();
    }

    // The headline says what happened, in the palette's colour of success or of the clock, light
    // or dark; the points with the hints; the record at the level, and whether it fell; the run
    // of days.
    void TitreDeLaFin_data()
    {
        QTest::addColumn<int>("fin");
        QTest::addColumn<int>("ecart");
        QTest::addColumn<bool>("juste");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("couleur"); // 1 success, -1 the clock, 0 the text's
        QTest::newRow("compte exact")
            << int(FinManche::Validee) << 0 << true << "Le compte est bon !" << 1;
        QTest::newRow("à 3 près") << int(FinManche::Validee) << 3 << true << "À 3 près" << 0;
        QTest::newRow("temps écoulé")
            << int(FinManche::TempsEcoule) << 0 << false << "Temps écoulé" << -1;
        QTest::newRow("arrêtée") << int(FinManche::Arretee) << 5 << true << "Manche arrêtée" << 0;
    }
    void TitreDeLaFin()
    {
        QFETCH(int, fin);
        QFETCH(int, ecart);
        QFETCH(bool, juste);
        QFETCH(QString, titre);
        QFETCH(int, couleur);
        atelier::MancheJouee manche;
        manche.Fin = FinManche(fin);
        manche.Enregistrement = UnePartie(7, 3, QDateTime::currentDateTimeUtc());
        manche.Enregistrement.Indices = 2;
        manche.Enregistrement.Valeur
            = juste ? std::optional<std::int64_t>(423 - ecart) : std::nullopt;
        manche.Verdict.Difference = ecart;
        manche.Verdict.Valeur = 423 - ecart;
        if (!juste)
            manche.Verdict.Erreur = verification::Refus {};
        for (const bool sombre : {false, true}) {
            QPalette palette;
            if (sombre) {
                palette.setColor(QPalette::Window, QColor(30, 30, 30));
                palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            }
            EcranFinDeManche ecran(nullptr, nullptr);
            ecran.setPalette(palette);
            ecran.Afficher(manche, std::nullopt, {3, 9, true, 4});
            QCOMPARE(ecran.Titre(), titre);
            const QColor attendue = couleur > 0 ? atelier::CouleurReussie(ecran.palette())
                : couleur < 0                   ? atelier::CouleurUrgente(ecran.palette())
                                                : ecran.palette().color(QPalette::WindowText);
            const QColor vue
                = ecran.findChild<QLabel *>("TitreFin")->palette().color(QPalette::WindowText);
            QCOMPARE(vue, attendue);
            QVERIFY(atelier::Contraste(vue, ecran.palette().color(QPalette::Window)) >= 4.5);
            QCOMPARE(ecran.findChild<QLabel *>("PointsFin")->text(),
                QString("7 points, avec 2 indices"));
            QCOMPARE(ecran.findChild<QLabel *>("BilanFin")->text(),
                QString("Record au niveau 3 — moyen : 9 points · Série : 4 jours d'affilée"));
        }
    }

    // Beside the best solution, once worked out, what the answer could have been; a later round's
    // comment replaces an earlier one still being worked out.
    void CommentaireDeLaFin()
    {
        atelier::MancheJouee manche;
        manche.Fin = FinManche::Validee;
        manche.Enregistrement = UnePartie(7, 3, QDateTime::currentDateTimeUtc());
        manche.Enregistrement.Plaques = {2, 3, 4, 6, 8, 25};
        manche.Enregistrement.Cible = 453;
        EcranFinDeManche ecran(nullptr, nullptr);
        manche.Enregistrement.Reponse = "3 * 2 = 6";
        ecran.Afficher(manche, std::nullopt);
        manche.Enregistrement.Reponse = "8 + 6 = 14\n14 + 4 = 18\n18 × 25 = 450\n450 + 2 = 452";
        ecran.Afficher(manche, std::nullopt);
        QVERIFY(ecran.TexteConseil().isEmpty());
        QTRY_VERIFY(!ecran.TexteConseil().isEmpty());
        QCOMPARE(ecran.TexteConseil(),
            QString("Au plus près de votre calcul\nJusqu'à 450, comme vous ; puis 450 + 3 = "
                    "453.\nTechnique : Multiplier puis ajuster."));
        QVERIFY(ecran.Texte().endsWith(ecran.TexteConseil()));
        QTest::qWait(50); // the first comment, had it been kept, would have come by now
        QVERIFY(ecran.TexteConseil().contains("Jusqu'à 450"));
    }

    // The record before a round at its level, the round itself and others' levels aside; the run
    // of days from the history.
    void RecordEtSerie()
    {
        const QDateTime maintenant = QDateTime::currentDateTimeUtc();
        const QList<Partie> avant {UnePartie(6, 3, maintenant.addDays(-2)),
            UnePartie(9, 4, maintenant.addDays(-1)), UnePartie(5, 3, maintenant.addSecs(-60))};
        atelier::MancheJouee manche;
        manche.Enregistrement = UnePartie(8, 3, maintenant);
        const QDate aujourdhui = maintenant.toLocalTime().date();
        BilanFin bilan
            = CalculerBilanFin(avant + QList {manche.Enregistrement}, manche, aujourdhui);
        QCOMPARE(bilan.RecordAvant, 6);
        QCOMPARE(bilan.Serie, 3);
        EcranFinDeManche ecran(nullptr, nullptr);
        ecran.Afficher(manche, std::nullopt, bilan);
        QVERIFY2(
            ecran.findChild<QLabel *>("BilanFin")
                ->text()
                .startsWith("Record battu au niveau 3 — moyen : 8 points (l'ancien : 6 points)"),
            qPrintable(ecran.findChild<QLabel *>("BilanFin")->text()));

        manche.Enregistrement.Niveau = 5;
        bilan = CalculerBilanFin(avant, manche, aujourdhui);
        QVERIFY(!bilan.RecordAvant);
        ecran.Afficher(manche, std::nullopt, bilan);
        QVERIFY(ecran.findChild<QLabel *>("BilanFin")
                    ->text()
                    .startsWith("Premier record au niveau 5 — expert : 8 points"));
    }

    // Between rounds, during one and at its end, the history stays where it is, and the
    // status bar drops the round's message when it ends, keeping the score and the run of days.
    void ColonneEtBarreDEtat()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.resize(1024, 700);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *table = fenetre.findChild<QTableView *>("Table");
        const auto place = [&] {
            QApplication::processEvents();
            return QRect(table->mapTo(&fenetre, QPoint(0, 0)), table->size());
        };
        const QRect avant = place();
        fenetre.NouvelleManche();
        QCOMPARE(place(), avant);
        QVERIFY(fenetre.statusBar()->currentMessage().contains("Ctrl+Entrée"));
        for (int i = 0; i < verification::NbIndicesMax; ++i)
            fenetre.DemanderIndice();
        QCOMPARE(place(), avant);
        fenetre.Arreter();
        QCOMPARE(place(), avant);
        QVERIFY2(!fenetre.statusBar()->currentMessage().contains("Ctrl+Entrée"),
            qPrintable(fenetre.statusBar()->currentMessage()));
        QCOMPARE(
            fenetre.findChild<QLabel *>("ScoreSession")->text(), QString("Session : aucun point"));
        QCOMPARE(fenetre.findChild<QLabel *>("SerieJours")->text(), QString("Série : 1 jour"));
    }

    // In full screen the draw's buttons keep their own width.
    void PleinEcranSansBoutonEtire()
    {
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        fenetre.LesFaces()->setCurrentIndex(1);
        fenetre.resize(1920, 1080);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        for (const char *nom :
            {"BoutonHasard", "BoutonDuJour", "BoutonCopierCode", "BoutonCollerCode"}) {
            auto *bouton = fenetre.findChild<QPushButton *>(nom);
            QVERIFY2(bouton->width() <= bouton->sizeHint().width(), nom);
        }
    }

    // A past round's summary opens again from the history, with its best solution.
    void ManchePasseeRevue()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.NouvelleManche();
        horloge.Avancer(fenetre.LaSession().LaManche().Duree());
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        auto *table = fenetre.findChild<QTableView *>("Table");
        QTRY_COMPARE(table->model()->rowCount(), 1);
        const QModelIndex premiere = table->model()->index(0, 0);
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {}, table->visualRect(premiere).center());
        QTest::mouseDClick(
            table->viewport(), Qt::LeftButton, {}, table->visualRect(premiere).center());
        auto *revue = fenetre.findChild<QDialog *>("RevoirManche");
        QVERIFY(revue);
        auto *ecran = revue->findChild<EcranFinDeManche *>();
        QCOMPARE(ecran->Titre(), QString("Temps écoulé"));
        QVERIFY(!revue->findChild<QPushButton *>("BoutonSuivante"));
        QTRY_VERIFY_WITH_TIMEOUT(
            revue->findChild<QLabel *>("MeilleurFin")->text().contains("\n\n"), 60000);
        // Opened again, the same window comes forward; Escape closes it.
        emit table->doubleClicked(premiere);
        QCOMPARE(fenetre.findChildren<QDialog *>("RevoirManche").size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!revue->isVisible());
    }

private:
    QTemporaryDir Reglages;
};

QTEST_MAIN(EcranTest)
#include "EcranTest.moc"
