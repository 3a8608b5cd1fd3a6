// The workshop window: its controls and keyboard, a draw set by hand, the verdicts of wrong and
// right answers with the best possible, and the texts shared with the command line.
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/plateau/ZoneReponse.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/vues/VueCarte.h"
#include "atelier/vues/VueSolutions.h"
#include "jeu/Code.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const atelier::Donne Jeu423 {{1, 3, 7, 25, 50, 100}, 423};

QString Verdict(const FenetreAtelier &fenetre)
{
    return fenetre.findChild<ZoneReponse *>()->Verdict();
}

// The study's face, where the draw is set by hand.
void Etudier(FenetreAtelier &fenetre)
{
    fenetre.LesFaces()->setCurrentIndex(1);
    QApplication::processEvents();
}

// Types `calcul` into the answer, one line after the other with Enter, then Ctrl+Enter.
void Repondre(FenetreAtelier &fenetre, const QStringList &lignes)
{
    auto *reponse = fenetre.findChild<QPlainTextEdit *>("Reponse");
    reponse->clear();
    reponse->setFocus();
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            QTest::keyClick(reponse, Qt::Key_Return);
        QTest::keyClicks(reponse, lignes[i]);
    }
    QTest::keyClick(reponse, Qt::Key_Return, Qt::ControlModifier);
}

} // namespace

class AtelierTest : public QObject
{
    Q_OBJECT

private slots:
    // One window for all the tests: each one sets the draw it needs, and every analysis started
    // costs a search.
    void initTestCase()
    {
        Dossier = std::make_unique<QTemporaryDir>();
        Fenetre = std::make_unique<FenetreAtelier>(nullptr, Dossier->path());
        Fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenetre.get()));
    }
    void cleanupTestCase()
    {
        Fenetre.reset();
        Dossier.reset();
    }

    void TitreEtNomsAccessibles()
    {
        QCOMPARE(Fenetre->windowTitle(), QString("Calcivore — Atelier"));
        const QList<QWidget *> controles = Fenetre->findChildren<QWidget *>();
        int nommes = 0;
        for (QWidget *controle : controles) {
            const bool commande = qobject_cast<QComboBox *>(controle)
                || qobject_cast<QSpinBox *>(controle) || qobject_cast<QPushButton *>(controle)
                || qobject_cast<QPlainTextEdit *>(controle)
                || qobject_cast<QAbstractItemView *>(controle);
            // Qt's own parts (headers, scroll bars, inner editors) carry no name of ours.
            if (!commande || controle->objectName().isEmpty()
                || controle->objectName().startsWith("qt_"))
                continue;
            ++nommes;
            QVERIFY2(!controle->accessibleName().isEmpty(),
                qPrintable(
                    controle->metaObject()->className() + QString(' ') + controle->objectName()));
        }
        QVERIFY(nommes >= 18);
    }

    // The keyboard goes, while playing, through the board (one stop for its row of tiles), the
    // answer, the verdict, the history and the round's level and duration; while studying, through
    // the draw first.
    void OrdreDeTabulation_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<QStringList>("attendu");
        const QStringList jeu {"PlateauTuile1", "Reponse", "BoutonValider", "Verdict"};
        QTest::newRow("jouer") << 0 << jeu + QStringList {"Table", "Niveau", "Duree"};
        QTest::newRow("étudier") << 1
                                 << QStringList {"Plaque1", "Plaque2", "Plaque3", "Plaque4",
                                        "Plaque5", "Plaque6", "Cible", "Regle", "Grandes",
                                        "BoutonHasard", "BoutonDuJour", "BoutonCopierCode",
                                        "BoutonCollerCode"}
                + jeu + QStringList {"Niveau", "Duree"};
    }
    void OrdreDeTabulation()
    {
        QFETCH(int, face);
        QFETCH(QStringList, attendu);
        Fenetre->LesFaces()->setCurrentIndex(face);
        QApplication::processEvents();
        QWidget *controle = Fenetre->findChild<QWidget *>(attendu.first());
        controle->setFocus();
        for (const QString &nom : attendu) {
            QCOMPARE(QApplication::focusWidget(), controle);
            QCOMPARE(controle->objectName(), nom);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            controle = QApplication::focusWidget();
        }
        Fenetre->LesFaces()->setCurrentIndex(0);
    }

    // A 1024 x 600 screen, or 1366 x 768 at 150 % (910 x 512 logical pixels), less a panel and a
    // title bar.
    void TientSurLesPetitsEcrans()
    {
        const QSize minimum = Fenetre->minimumSizeHint();
        QVERIFY2(minimum.width() <= 860 && minimum.height() <= 480,
            qPrintable(QString("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        Fenetre->resize(minimum);
        QApplication::processEvents();
        QVERIFY(Fenetre->findChild<QPlainTextEdit *>("Reponse")->height() > 0);
    }

    // Every style installed lays the window out within the same bounds.
    void AvecChaqueStyle()
    {
        const QString avant = QApplication::style()->name();
        for (const QString &style : QStyleFactory::keys()) {
            QApplication::setStyle(style);
            QApplication::processEvents();
            const QSize minimum = Fenetre->minimumSizeHint();
            QVERIFY2(minimum.width() <= 860 && minimum.height() <= 480,
                qPrintable(
                    QString("%1: %2 x %3").arg(style).arg(minimum.width()).arg(minimum.height())));
        }
        QApplication::setStyle(avant);
    }

    void MauvaiseReponsePuisBonne()
    {
        Fenetre->ChoisirDonne(Jeu423);
        Repondre(*Fenetre, {"50 * 7 = 351"});
        QVERIFY(Verdict(*Fenetre).startsWith("Calcul refusé\nLigne 1 : le résultat écrit, 351, est "
                                             "faux : le calcul donne 350.\nPoints : 0\n"));

        Repondre(*Fenetre, {"50 × 7 = 350", "350 + 1", "351 - 3", "348 : 1 = 348", "348 + 75"});
        QVERIFY(Verdict(*Fenetre).startsWith("Calcul refusé\nLigne 4 : la plaque 1 est déjà"));

        Repondre(*Fenetre, {"50 × 7 = 350", "350 + 1", "351 - 3", "348 - 25", "323 + 100"});
        QTRY_VERIFY_WITH_TIMEOUT(Fenetre->MeilleurPossible().has_value(), 120000);
        QCOMPARE(Verdict(*Fenetre),
            QString("Calcul accepté\nValeur atteinte : 423\nÉcart : 0\nPoints : 10\n"
                    "Meilleur possible : compte exact avec 6 plaques"));
    }

    // The best possible follows the draw: a new target, a new analysis.
    void MeilleurPossibleSuitLeTirage()
    {
        Etudier(*Fenetre);
        Fenetre->ChoisirDonne({{1, 1, 2, 2, 3, 3}, 999});
        QVERIFY(Verdict(*Fenetre).endsWith("Meilleur possible : calcul en cours…"));
        QTRY_VERIFY_WITH_TIMEOUT(Fenetre->MeilleurPossible().has_value(), 120000);
        QCOMPARE(Fenetre->MeilleurPossible()->Cible, 999);
        QVERIFY(Verdict(*Fenetre).startsWith("Meilleur possible : à "));

        Fenetre->ChoisirDonne(Jeu423);
        auto *cible = Fenetre->findChild<QSpinBox *>("Cible");
        cible->setFocus();
        cible->selectAll();
        QTest::keyClicks(cible, "150");
        QVERIFY(!Fenetre->MeilleurPossible());
        QTRY_VERIFY_WITH_TIMEOUT(Fenetre->MeilleurPossible().has_value(), 120000);
        QCOMPARE(Fenetre->MeilleurPossible()->Cible, 150);
        QCOMPARE(Fenetre->MeilleurPossible()->Difference, 0);
    }

    void TirageImpossible()
    {
        Etudier(*Fenetre);
        Fenetre->ChoisirDonne(Jeu423);
        for (const char *nom : {"Plaque1", "Plaque2", "Plaque3"}) {
            auto *plaque = Fenetre->findChild<QComboBox *>(nom);
            plaque->setCurrentIndex(plaque->findData(7));
        }
        QVERIFY(!Fenetre->DonneCourante());
        QVERIFY(Verdict(*Fenetre).startsWith("Tirage impossible"));
        QVERIFY(!Fenetre->findChild<QPushButton *>("BoutonValider")->isEnabled());

        // Two large plates of a value are allowed among 28, not among 24.
        Fenetre->ChoisirDonne({{1, 2, 3, 25, 25, 100}, 500});
        QVERIFY(Fenetre->DonneCourante());
        auto *regle = Fenetre->findChild<QComboBox *>("Regle");
        regle->setCurrentIndex(regle->findData(int(jeu::Jeu::Plaques24)));
        QVERIFY(!Fenetre->DonneCourante());
        regle->setCurrentIndex(regle->findData(int(jeu::Jeu::Plaques28)));
    }

    void CopierLeVerdict()
    {
        Fenetre->ChoisirDonne(Jeu423);
        Repondre(*Fenetre, {"100"});
        QTest::keyClick(Fenetre.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Verdict(*Fenetre));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Calcul accepté\nValeur "
                                                                "atteinte : 100\nÉcart : 323\n"));
    }

    // The board has the keyboard from the start: digits and signs build a step, and Ctrl+Enter
    // validates from there as from the answer.
    void AuClavierSurLePlateau()
    {
        Fenetre->ChoisirDonne(Jeu423);
        Fenetre->findChild<QWidget *>("Plateau")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "5*3");
        QCOMPARE(Fenetre->findChild<QPlainTextEdit *>("Reponse")->toPlainText(),
            QString("50 * 7 = 350"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY2(Verdict(*Fenetre).startsWith("Calcul accepté\nValeur atteinte : 350\n"),
            qPrintable(Verdict(*Fenetre)));
    }

    // A new draw starts a new calculation: the last one's steps would not fit its plates.
    void UnNouveauTirageEffaceLeCalcul()
    {
        Fenetre->ChoisirDonne(Jeu423);
        Repondre(*Fenetre, {"50 * 7", "350 + 1"});
        QVERIFY(!Fenetre->findChild<QPlainTextEdit *>("Reponse")->toPlainText().isEmpty());
        Fenetre->TirerAuHasard();
        QCOMPARE(Fenetre->findChild<QPlainTextEdit *>("Reponse")->toPlainText(), QString());
        QVERIFY(Verdict(*Fenetre).startsWith("Meilleur possible"));
    }

    // The puzzle's code is shown and copied, and an impossible draw's copy says why there is
    // none; a code on the clipboard loads its puzzle, rule included, without giving it away (no
    // best possible, map or solutions until it is studied); a code that does not check opens the
    // code's dialog, which says why and takes a corrected one.
    void CodesDuProbleme()
    {
        Fenetre->ChoisirDonne(Jeu423);
        const QString code
            = QString::fromStdString(jeu::Coder({jeu::Jeu::Plaques28, Jeu423.Plaques, 423}));
        QCOMPARE(Fenetre->findChild<QLabel *>("Code")->text(), code);
        Fenetre->findChild<QAction *>("ActionCopierCode")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        Fenetre->ChoisirDonne({{7, 7, 7, 25, 50, 100}, 423});
        Fenetre->findChild<QAction *>("ActionCopierCode")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        QVERIFY2(Fenetre->statusBar()->currentMessage().startsWith("Aucun code à copier")
                && Fenetre->statusBar()->currentMessage().contains("trois plaques 7"),
            qPrintable(Fenetre->statusBar()->currentMessage()));

        const jeu::Enonce vingtQuatre {jeu::Jeu::Plaques24, {100, 4, 25, 1, 2, 3}, 512};
        QGuiApplication::clipboard()->setText(
            "  " + QString::fromStdString(jeu::Coder(vingtQuatre)).toLower() + "\n");
        Fenetre->CollerCode();
        QCOMPARE(Fenetre->DonneCourante(), (atelier::Donne {{1, 2, 3, 4, 25, 100}, 512}));
        QCOMPARE(Fenetre->findChild<QComboBox *>("Regle")->currentData().toInt(), 24);
        QTRY_VERIFY(Fenetre->MeilleurPossible().has_value());
        QCOMPARE(Verdict(*Fenetre), TextesVerdict::TexteMeilleurCache());
        QTabWidget *onglets = Fenetre->LesOnglets();
        QVERIFY(!onglets->isTabEnabled(onglets->indexOf(Fenetre->LaCarte())));
        QVERIFY(!onglets->isTabEnabled(onglets->indexOf(Fenetre->LesSolutions())));
        Fenetre->findChild<QAction *>("ActionDevoiler")->trigger();
        QVERIFY(Verdict(*Fenetre).startsWith("Meilleur possible : "));
        QVERIFY(Verdict(*Fenetre) != TextesVerdict::TexteMeilleurCache());
        QVERIFY(onglets->isTabEnabled(onglets->indexOf(Fenetre->LaCarte())));

        // One character changed: refused, said, and corrected in the dialog.
        QString faux = code;
        faux[2] = faux[2] == 'A' ? 'B' : 'A';
        QGuiApplication::clipboard()->setText(faux);
        QString explication;
        QTimer::singleShot(0, [&explication, &code] {
            QWidget *dialogue = QApplication::activeModalWidget();
            QVERIFY(dialogue && dialogue->objectName() == "DialogueCode");
            explication = dialogue->findChild<QLabel *>("ExplicationCode")->text();
            auto *saisie = dialogue->findChild<QLineEdit *>("SaisieCode");
            saisie->setText(code);
            QTest::keyClick(saisie, Qt::Key_Return);
        });
        Fenetre->CollerCode();
        QCOMPARE(explication,
            QString("Le code « %1 » ne se vérifie pas : un caractère est mal recopié ou deux sont "
                    "inversés.")
                .arg(faux));
        QCOMPARE(Fenetre->DonneCourante(), Jeu423);
        QCOMPARE(Fenetre->findChild<QComboBox *>("Regle")->currentData().toInt(), 28);
        // The dialog took the window's activation; the next tests use its shortcuts.
        Fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenetre.get()));
    }

    // Ctrl+2 shows the map of the draw on screen with its target marked, and takes the keyboard
    // there: a Down that follows moves in the map, not in the control left behind. A cell clicked
    // becomes the target, and Ctrl+3 lists that target's solutions. A draw the rule does not
    // allow empties the map.
    void CarteEtSolutions()
    {
        Etudier(*Fenetre);
        Fenetre->ChoisirDonne(Jeu423);
        auto *regle = Fenetre->findChild<QComboBox *>("Regle");
        regle->setFocus();
        QTest::keyClick(Fenetre.get(), Qt::Key_2, Qt::ControlModifier);
        VueCarte *carte = Fenetre->LaCarte();
        QCOMPARE(Fenetre->LesOnglets()->currentWidget(), carte);
        QVERIFY(carte->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(regle->currentData().toInt(), int(jeu::Jeu::Plaques28));
        Fenetre->ChoisirDonne(Jeu423);
        QTRY_VERIFY_WITH_TIMEOUT(carte->Modele()->Pret(), 60000);
        QCOMPARE(carte->Modele()->Tirage(), Jeu423.Plaques);
        QCOMPARE(carte->Grille()->CibleCourante(), 423);

        QTest::mouseClick(
            carte->Grille(), Qt::LeftButton, {}, carte->Grille()->RectangleDe(517).center());
        QCOMPARE(Fenetre->findChild<QSpinBox *>("Cible")->value(), 517);
        QCOMPARE(carte->Grille()->CibleCourante(), 517);

        QTest::keyClick(Fenetre.get(), Qt::Key_3, Qt::ControlModifier);
        ModeleSolutions *solutions = Fenetre->LesSolutions()->Modele();
        QTRY_VERIFY_WITH_TIMEOUT(
            solutions->Resultat() && solutions->Resultat()->Cible == 517, 60000);
        QCOMPARE(
            solutions->Resultat()->Nombre, analyse::ChercherToutes(Jeu423.Plaques, 517).Nombre);

        QTest::keyClick(Fenetre.get(), Qt::Key_2, Qt::ControlModifier);
        Fenetre->ChoisirDonne({{7, 7, 7, 25, 50, 100}, 517});
        QVERIFY(!carte->Modele()->Tirage().has_value());
        QCOMPARE(carte->Modele()->rowCount(), 0);
        Fenetre->ChoisirDonne(Jeu423);
        QTRY_VERIFY_WITH_TIMEOUT(carte->Modele()->Pret(), 60000);
        // Ctrl+1 plays, Ctrl+E studies the draw with its calculation.
        QTest::keyClick(Fenetre.get(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(Fenetre->LesFaces()->currentIndex(), 0);
        QVERIFY(!carte->isVisible());
        QTest::keyClick(Fenetre.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Fenetre->LesFaces()->currentIndex(), 1);
        QCOMPARE(Fenetre->LesOnglets()->currentIndex(), 0);
        QVERIFY(Fenetre->findChild<QWidget *>("Plateau")->isVisible());
    }

    // A dark palette set while the program runs reaches the controls: no colour is fixed.
    void SuitLaPalette()
    {
        const QPalette avant = QApplication::palette();
        QPalette sombre;
        sombre.setColor(QPalette::Window, QColor(30, 30, 30));
        sombre.setColor(QPalette::Base, QColor(20, 20, 20));
        sombre.setColor(QPalette::Text, QColor(230, 230, 230));
        sombre.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(sombre);
        QApplication::processEvents();
        for (const char *nom : {"Verdict", "Reponse"})
            QCOMPARE(Fenetre->findChild<QWidget *>(nom)->palette().color(QPalette::Base),
                QColor(20, 20, 20));
        QCOMPARE(Fenetre->findChild<QLabel *>("Compte")->palette().color(QPalette::WindowText),
            QColor(230, 230, 230));
        QApplication::setPalette(avant);
    }

private:
    std::unique_ptr<QTemporaryDir> Dossier;
    std::unique_ptr<FenetreAtelier> Fenetre;
};

QTEST_MAIN(AtelierTest)
#include "AtelierTest.moc"
