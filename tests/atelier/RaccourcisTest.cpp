// The game actions of the desktop's conventions: each has its usual shortcut, no two actions share
// one, and no two mnemonics clash, in the menu bar with the window's labels, buttons and tabs on
// either face and in every tab, nor in a menu or a submenu, nor in a dialog, in French and in
// English. F1 opens the help page in the interface's language.
#include "atelier/fenetre/DialogueCode.h"
#include "atelier/fenetre/DialogueDuel.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/fenetre/Traductions.h"
#include "atelier/progres/DialogueDefi.h"
#include "atelier/progres/DialogueLecons.h"
#include "atelier/progres/DialogueRecords.h"
#include "atelier/progres/DialogueSerie.h"
#include "atelier/session/ResultatsDefi.h"
#include "atelier/vues/DialogueGenerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {

// The letter after the single '&' of a text, lower case; none without one.
QChar Mnemonique(const QString &texte)
{
    // Stops one short of the end, so a final '&' with no letter after it counts for nothing.
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != '&')
            continue;
        if (texte[i + 1] != '&')
            return texte[i + 1].toLower();
        // A doubled '&' is a literal ampersand. Skipping its second half keeps it from being read
        // as the start of a mnemonic: "R&&D &Duel" gives d from Duel, not from the D after the
        // pair.
        ++i;
    }
    return {};
}

// The texts that share a mnemonic, as "a: Text, Other text"; empty when none do.
QStringList Conflits(const QStringList &textes)
{
    // Lower-cased letters are the keys, so "&Pause" and "&plein" meet under p. The list keeps
    // repeats: the same text shown twice is a conflict too.
    QMap<QChar, QStringList> parLettre;
    for (const QString &texte : textes)
        if (const QChar lettre = Mnemonique(texte); !lettre.isNull())
            parLettre[lettre] << texte;
    QStringList conflits;
    for (auto it = parLettre.cbegin(); it != parLettre.cend(); ++it)
        if (it.value().size() > 1)
            conflits << QString(it.key()) + ": " + it.value().join(", ");
    return conflits;
}

// The labels, buttons, group boxes and tabs shown in `haut`, which Alt+letter reaches at once.
QStringList TextesVisibles(const QWidget &haut, const QWidget &fenetre)
{
    QStringList textes;
    // The search is recursive and leaves out `haut` itself.
    for (const QWidget *controle : haut.findChildren<QWidget *>()) {
        // Drops what sits on a hidden face or an unselected tab: its letters are out of reach at
        // that moment and may be used again elsewhere.
        if (!controle->isVisibleTo(&fenetre))
            continue;
        // A tab bar shows the titles of its unselected tabs as well, so each title counts
        // whichever tab is current.
        if (const auto *onglets = qobject_cast<const QTabBar *>(controle))
            for (int i = 0; i < onglets->count(); ++i)
                textes << onglets->tabText(i);
        if (const auto *etiquette = qobject_cast<const QLabel *>(controle))
            textes << etiquette->text();
        if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle))
            textes << bouton->text();
        if (const auto *groupe = qobject_cast<const QGroupBox *>(controle))
            textes << groupe->title();
    }
    return textes;
}

// Alt+letter reaches the menu bar's menus and what the window shows at once.
QStringList TextesAlt(const FenetreAtelier &fenetre)
{
    QStringList textes;
    for (const QAction *menu : fenetre.menuBar()->actions())
        textes << menu->text();
    // Starting from the central widget keeps out dialogs, which are children of the window itself.
    return textes + TextesVisibles(*fenetre.centralWidget(), fenetre);
}

void SansConflit(FenetreAtelier &fenetre)
{
    // The window must already be on the face and tab to be checked, as this looks at its present
    // state alone.
    QVERIFY2(Conflits(TextesAlt(fenetre)).isEmpty(),
        qPrintable(Conflits(TextesAlt(fenetre)).join("; ")));
    // Each menu is compared within itself, because its letters act once it is open: the same
    // letter may serve in two menus. Every title in the bar must have a menu. Separators have no
    // text and so no mnemonic.
    for (const QAction *titre : fenetre.menuBar()->actions()) {
        QStringList textes;
        for (const QAction *action : titre->menu()->actions())
            textes << action->text();
        QVERIFY2(Conflits(textes).isEmpty(), qPrintable(Conflits(textes).join("; ")));
        // And each submenu.
        for (const QAction *action : titre->menu()->actions())
            if (action->menu()) {
                QStringList sousMenu;
                for (const QAction *choix : action->menu()->actions())
                    sousMenu << choix->text();
                QVERIFY2(Conflits(sousMenu).isEmpty(), qPrintable(Conflits(sousMenu).join("; ")));
            }
    }
}

// Within a dialog, Alt+letter reaches its own controls alone.
void DialogueSansConflit(QDialog &dialogue)
{
    // show() and not exec(), which would wait for someone to close the dialog.
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    const QStringList textes = TextesVisibles(dialogue, dialogue);
    QVERIFY2(Conflits(textes).isEmpty(),
        qPrintable(dialogue.objectName() + ": " + Conflits(textes).join("; ")));
    dialogue.close();
}

} // namespace

// Each test opens its own window on a temporary folder, so nothing carries over through saved
// files.
class RaccourcisTest : public QObject
{
    Q_OBJECT

private slots:
    void RaccourcisDesJeux()
    {
        // Declared before the window and so destroyed after it: the folder is still there while
        // the window closes.
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        const ActionsAtelier &a = fenetre.LesActions();
        // The expected texts are in Qt's portable form, which toString() gives by default, so they
        // don't depend on the language.
        const QList<std::pair<QAction *, QString>> attendus {{a.NouvelleManche, "Ctrl+N"},
            {a.Pause, "P"}, {a.Indice, "H"}, {a.Annuler, "Ctrl+Z"}, {a.Refaire, "Ctrl+Shift+Z"},
            {a.Recommencer, "F5"}, {a.Records, "Ctrl+H"}, {a.Quitter, "Ctrl+Q"}, {a.Aide, "F1"},
            {a.PleinEcran, "Ctrl+Shift+F"}, {a.Valider, "Ctrl+Return"}};
        for (const auto &[action, raccourci] : attendus)
            QCOMPARE(action->shortcut().toString(), raccourci);

        // Covers the window's other actions as well as those listed above. Actions without a
        // shortcut are skipped, or they would all clash on the empty text.
        QMap<QString, QString> parRaccourci;
        for (const QAction *action : fenetre.findChildren<QAction *>()) {
            const QString raccourci = action->shortcut().toString();
            if (raccourci.isEmpty())
                continue;
            QVERIFY2(!parRaccourci.contains(raccourci),
                qPrintable(raccourci + ": " + parRaccourci.value(raccourci) + ", "
                    + action->objectName()));
            parRaccourci[raccourci] = action->objectName();
        }
    }

    void MnemoniquesSansConflit_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::newRow("français") << "fr_FR";
        QTest::newRow("anglais") << "en_GB";
    }
    void MnemoniquesSansConflit()
    {
        QFETCH(QString, langue);
        // Comes before the window is built, so that its menus and labels are made in the row's
        // language.
        InstallerTraductions(*QCoreApplication::instance(), QLocale(langue));
        {
            // The inner block destroys the dialogs and the window before the translators are
            // deleted, which would otherwise send a language change to live widgets.
            QTemporaryDir dossier;
            FenetreAtelier fenetre(nullptr, dossier.path());
            fenetre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            SansConflit(fenetre);
            // Every tab of the study's face.
            fenetre.LesFaces()->setCurrentIndex(1);
            for (int onglet = 0; onglet < fenetre.LesOnglets()->count(); ++onglet) {
                fenetre.LesOnglets()->setCurrentIndex(onglet);
                SansConflit(fenetre);
            }
            fenetre.LesFaces()->setCurrentIndex(0);
            // Every dialog.
            DialogueGenerer generer(&fenetre);
            // The dialogs are locals with the window as parent. Declared after it, they are
            // destroyed first and leave its list of children, so the window does not delete them a
            // second time.
            DialogueSansConflit(generer);
            DialogueCode code("ABC", &fenetre);
            DialogueSansConflit(code);
            DialogueDefi defi(ResultatsDefi({}, QDate(2026, 12, 17)), &fenetre);
            DialogueSansConflit(defi);
            DialogueRecords records(fenetre.LHistorique(), &fenetre);
            DialogueSansConflit(records);
            DialogueDuel duel(3, "30 s", &fenetre);
            DialogueSansConflit(duel);
            // An empty series, encoded by the program's own function, gives the dialog a
            // well-formed code to show.
            DialogueSerie serie({}, QString::fromStdString(analyse::CoderSerie({})), &fenetre);
            DialogueSansConflit(serie);
            // Must outlive the dialog that is given it, hence declared first.
            atelier::Lecons lecons(fenetre.LaSession());
            DialogueLecons dialogueLecons(lecons, &fenetre);
            DialogueSansConflit(dialogueLecons);
            // During a round the draw's controls make way for the round's.
            fenetre.NouvelleManche();
            SansConflit(fenetre);
            // Ending the round changes the controls shown once more, so the window is checked
            // again.
            fenetre.Arreter();
            SansConflit(fenetre);
        }
        // Uninstalls the row's language, so that the next row does not pile its own on top.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

    void AideDansLaLangue_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("titre");
        QTest::newRow("français") << "fr_FR"
                                  << "Comment jouer";
        QTest::newRow("anglais") << "en_GB"
                                 << "How to play";
    }
    void AideDansLaLangue()
    {
        QFETCH(QString, langue);
        QFETCH(QString, titre);
        InstallerTraductions(*QCoreApplication::instance(), QLocale(langue));
        {
            QTemporaryDir dossier;
            FenetreAtelier fenetre(nullptr, dossier.path());
            fenetre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            // Sent to the window as a key press, so the test goes through the shortcut and not
            // straight to the action.
            QTest::keyClick(&fenetre, Qt::Key_F1);
            auto *page = fenetre.findChild<QTextBrowser *>("PageAide");
            // Checked before use: the page is found by object name, and a null here means that F1
            // opened nothing.
            QVERIFY(page);
            // The document's own title tells which language's page was loaded.
            QCOMPARE(page->documentTitle(), titre);
            // The new round's shortcut is written alike in both languages, so one check serves
            // both rows.
            QVERIFY(page->toPlainText().contains("Ctrl+N"));
        }
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }
};

QTEST_MAIN(RaccourcisTest)
#include "RaccourcisTest.moc"
