// The window as it opens: its 40 controls, their texts and settings, and what the keyboard and a
// resize do to it.
#include "AidesFenetre.h"
#include "window/Presentation.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>

using namespace aides;

namespace {

// Checks a freshly opened window against one table of expected controls. Test rows use that table
// directly for class, parent, geometry and caption, and the recursive walk over it derives the Tab
// order that key presses must reproduce. The fixture opens a new window before each test function
// and each data row and destroys it afterwards, so checked boxes, typed text or a resize never
// reach the next case. Helpers shared through the aides namespace find controls by object name,
// fill in the target and check plates, so those names are part of what the tests rely on.
struct Ligne
{
    const char *Nom;
    const char *Classe;
    const char *Parent; // inside a group box: the group box, not its client widget
    QRect Geometrie;
    int Tabulation; // among the children of the parent; -1: not in the tab order
    // Stays null for the classes that show no caption. The control test reads it for push buttons,
    // check boxes and group boxes, so a new row of one of those classes needs its text here.
    const char *Legende = nullptr;
};

// The window's controls: where each one sits, what it is and in which order Tab visits it.
const std::vector<Ligne> &Controles()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references to its rows. Row order matters twice: the index identifies a test row, and the
    // first page listed under a container is the one taken as shown.
    static const std::vector<Ligne> lignes = [] {
        std::vector<Ligne> l = {
            {"Notebook1", "QStackedWidget", "Form1", {416, 128, 432, 584}, 0},
            {"Page1", "QWidget", "Notebook1", {0, 0, 432, 584}, -1},
            {"MemoRegles", "QPlainTextEdit", "Page1", {4, 10, 408, 534}, 0},
            {"PageAPropos", "QWidget", "Notebook1", {0, 0, 432, 584}, -1},
            {"MemoAPropos", "QPlainTextEdit", "PageAPropos", {12, 8, 398, 544}, 0},
            {"ButtonTirerSortPlaques", "QPushButton", "Form1", {32, 16, 209, 33}, 1,
                "Tirer au sort des données"},
            {"ButtonUneSolution", "QPushButton", "Form1", {40, 320, 281, 25}, 2,
                "Voir une réponse"},
            {"GroupReponse", "QGroupBox", "Form1", {32, 368, 328, 344}, 3, "Une réponse"},
            {"MemoReponse", "QPlainTextEdit", "GroupReponse", {14, 8, 296, 304}, 0},
            {"GroupBox1", "QGroupBox", "Form1", {24, 120, 336, 152}, 4, "Choisir 6 plaques"},
            {"LabeledEditAAtteindre", "QLineEdit", "Form1", {32, 80, 256, 23}, 5},
            {"MemoPatiente", "QPlainTextEdit", "Form1", {416, 16, 430, 87}, 6},
        };
        // Compact form of a check box row. Class, parent and the height of 19 are the same for all
        // of them and are added when the rows are expanded below.
        struct Case
        {
            const char *Nom, *Legende;
            int Gauche, Haut, Largeur;
        };
        // Positions are relative to the client widget inside the group box, not to its frame. The
        // width follows the number of digits in the caption: 26 for one, 32 for two, 38 for three.
        const Case cases[] = {
            {"CheckBox1a", "1", 22, 8, 26},
            {"CheckBox1b", "1", 22, 36, 26},
            {"CheckBox2a", "2", 22, 72, 26},
            {"CheckBox2b", "2", 22, 104, 26},
            {"CheckBox3a", "3", 62, 8, 26},
            {"CheckBox3b", "3", 62, 36, 26},
            {"CheckBox4a", "4", 62, 72, 26},
            {"CheckBox4b", "4", 62, 104, 26},
            {"CheckBox5a", "5", 102, 8, 26},
            {"CheckBox5b", "5", 102, 36, 26},
            {"CheckBox6a", "6", 102, 72, 26},
            {"CheckBox6b", "6", 102, 104, 26},
            {"CheckBox7a", "7", 142, 8, 26},
            {"CheckBox7b", "7", 142, 36, 26},
            {"CheckBox8a", "8", 142, 72, 26},
            {"CheckBox8b", "8", 142, 104, 26},
            {"CheckBox9a", "9", 182, 8, 26},
            {"CheckBox9b", "9", 182, 36, 26},
            {"CheckBox10a", "10", 182, 72, 32},
            {"CheckBox10b", "10", 182, 104, 32},
            {"CheckBox25a", "25", 230, 8, 32},
            {"CheckBox25b", "25", 230, 36, 32},
            {"CheckBox50a", "50", 230, 72, 32},
            {"CheckBox50b", "50", 230, 104, 32},
            {"CheckBox75a", "75", 278, 8, 32},
            {"CheckBox75b", "75", 278, 36, 32},
            {"CheckBox100a", "100", 278, 72, 38},
            {"CheckBox100b", "100", 278, 104, 38},
        };
        // The array order is the expected Tab order inside the group: CheckBox1a gets 0,
        // CheckBox1b gets 1, and so on to 27 for CheckBox100b. Moving an entry changes what the
        // Tab test expects.
        int tabulation = 0;
        for (const Case &c : cases)
            l.push_back({c.Nom, "QCheckBox", "GroupBox1", {c.Gauche, c.Haut, c.Largeur, 19},
                tabulation++, c.Legende});
        return l;
    }();
    return lignes;
}

// The names Tab visits, in order, derived from the table: a container passes the focus through its
// children in their tab order, a page container through the page it shows (the first).
void AjouterArretsTabulation(const QString &parent, QStringList &arrets)
{
    // Holds copies of the rows, so the sort below leaves the shared table in its own order.
    std::vector<Ligne> enfants;
    for (const Ligne &l : Controles())
        if (parent == QLatin1String(l.Parent))
            enfants.push_back(l);
    // A name that is nobody's parent is a real stop and is added itself. Containers are never
    // added: group boxes refuse the focus and only pass it on.
    if (enfants.empty()) {
        arrets << parent;
        return;
    }
    // A negative rank on the first child marks a page container. Only that page is followed:
    // Notebook1 leads to Page1, then to MemoRegles, and MemoAPropos is left out because its page
    // is hidden when the window opens.
    if (enfants.front().Tabulation < 0) {
        AjouterArretsTabulation(QLatin1String(enfants.front().Nom), arrets);
        return;
    }
    // Ranks are unique among the children of one parent, so the order is fully determined. A group
    // box's rank places its whole content: GroupReponse, ranked 3, puts MemoReponse between the
    // solve button and the first check box.
    std::sort(enfants.begin(), enfants.end(),
        [](const Ligne &a, const Ligne &b) { return a.Tabulation < b.Tabulation; });
    for (const Ligne &l : enfants)
        AjouterArretsTabulation(QLatin1String(l.Nom), arrets);
}

// Gives the parent as the table states it. A check box sits on a client widget whose own parent is
// the group box, so the step goes up two levels; elsewhere the direct parent is returned. The
// control must have a parent, so the window itself can't be passed.
QWidget *ParentLogique(QWidget *controle)
{
    QWidget *parent = controle->parentWidget();
    if (auto *groupe = qobject_cast<QGroupBox *>(parent->parentWidget()))
        return groupe;
    return parent;
}

// Reads one string per text block, so a long line that wraps on screen still counts once and
// trailing empty lines are kept. An empty memo gives a list holding one empty string, not an empty
// list.
QStringList LignesDe(QPlainTextEdit *memo)
{
    QStringList lignes;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lignes << b.text();
    return lignes;
}

} // namespace

class TestFenetre : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> fenetre;

private slots:
    // Qt Test calls this before each test function and each data row, and cleanup after it, even
    // when a check failed.
    void init() { fenetre = OuvrirFenetre(); }
    void cleanup() { fenetre.reset(); }

    void fenetreEtSaPolice()
    {
        QCOMPARE(fenetre->objectName(), QStringLiteral("Form1"));
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("Calcivore"));
        QCOMPARE(fenetre->pos(), QPoint(9, 13));
        QCOMPARE(fenetre->size(), QSize(858, 725));
        // Every character of a fixed-pitch font takes the same width.
        const QFontMetrics mesure(fenetre->font());
        // A narrow and a wide letter must advance equally, which tests the font actually resolved
        // on this machine and not just the family asked for.
        QCOMPARE(mesure.horizontalAdvance(u'i'), mesure.horizontalAdvance(u'W'));
        QCOMPARE(fenetre->font(), PoliceFenetre());
        QVERIFY(ChasseFixe(fenetre->font()));
    }

    void controles_data()
    {
        QTest::addColumn<int>("ligne");
        // Each row carries only the index into the table, a type Qt Test can store without
        // registration. The control's name labels the row, so a failure names the control.
        for (int i = 0; i < int(Controles().size()); ++i)
            QTest::newRow(Controles()[i].Nom) << i;
    }

    void controles()
    {
        QFETCH(int, ligne);
        const Ligne &attendu = Controles()[ligne];
        QWidget *controle = Controle(*fenetre, QLatin1String(attendu.Nom));
        // A page fills its container once shown.
        if (auto *classeur = qobject_cast<QStackedWidget *>(controle->parentWidget()))
            classeur->setCurrentWidget(controle);
        // QCOMPARE compares C strings by content, so two different pointers are fine. The exact
        // class name is required: a subclass with its own Q_OBJECT would fail here.
        QCOMPARE(controle->metaObject()->className(), attendu.Classe);
        QCOMPARE(ParentLogique(controle)->objectName(), QLatin1String(attendu.Parent));
        QCOMPARE(controle->geometry(), attendu.Geometrie);
        // Every text is drawn in the window's font: no control sets one of its own.
        QVERIFY(!controle->testAttribute(Qt::WA_SetFont));
        QCOMPARE(controle->font(), fenetre->font());

        if (auto *bouton = qobject_cast<QPushButton *>(controle)) {
            QCOMPARE(bouton->text(), QString::fromUtf8(attendu.Legende));
            // A default or auto-default button could be triggered by Enter in a dialog, so both
            // flags must be off for the keyboard tests further down to hold.
            QVERIFY(!bouton->isDefault());
            QVERIFY(!bouton->autoDefault());
        } else if (auto *caseAcocher = qobject_cast<QCheckBox *>(controle)) {
            QCOMPARE(caseAcocher->text(), QString::fromUtf8(attendu.Legende));
            QVERIFY(!caseAcocher->isTristate());
        } else if (auto *groupe = qobject_cast<QGroupBox *>(controle)) {
            QCOMPARE(groupe->title(), QString::fromUtf8(attendu.Legende));
            // Without this policy the group box would be a Tab stop of its own, and the order
            // derived from the table would no longer match.
            QCOMPARE(groupe->focusPolicy(), Qt::NoFocus);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(controle)) {
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // The answer memo alone keeps its vertical bar permanently visible; in the other memos
            // it never appears, even when the text is longer than the view.
            QCOMPARE(memo->verticalScrollBarPolicy(),
                memo->objectName() == QLatin1String("MemoReponse") ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
        }
    }

    void clientsDesGroupes_data()
    {
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<QSize>("client");
        // The client is the group box less 2 pixels on the left, right and bottom and 18 on top:
        // 336 x 152 gives 332 x 132, and 328 x 344 gives 324 x 324.
        QTest::newRow("GroupBox1") << "GroupBox1" << QSize(332, 132);
        QTest::newRow("GroupReponse") << "GroupReponse" << QSize(324, 324);
    }

    // Children keep the coordinates of the table because they sit on a client widget placed
    // 2 pixels in and 18 down inside the group box.
    void clientsDesGroupes()
    {
        QFETCH(QString, groupe);
        QFETCH(QSize, client);
        const QObjectList enfants = Controle(*fenetre, groupe)->children();
        QWidget *zone = nullptr;
        // Children that aren't widgets are skipped. The client is found by its kind, not by a
        // name.
        for (QObject *enfant : enfants)
            if (enfant->isWidgetType())
                zone = qobject_cast<QWidget *>(enfant);
        QVERIFY(zone);
        QCOMPARE(zone->geometry(), QRect(QPoint(2, 18), client));
    }

    void etiquetteLieeAuChamp()
    {
        auto *etiquette = Controle<QLabel>(*fenetre, QStringLiteral("EditLabel"));
        QWidget *champ = Controle(*fenetre, QStringLiteral("LabeledEditAAtteindre"));
        QCOMPARE(
            etiquette->text(), QStringLiteral("Choisir un nombre à atteindre, entre 100 et 999"));
        QCOMPARE(etiquette->buddy(), champ);
        QCOMPARE(etiquette->geometry().topLeft(), QPoint(32, 62));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. The gap is 3
        // pixels: with the label at 62 and the field at 80, the label must be 15 high.
        QCOMPARE(etiquette->geometry().bottom() + 1 + 3, champ->y());
        QVERIFY(etiquette->width() >= champ->width());
        // The whole text shows, even where the fixed-pitch font is wider than the field.
        QVERIFY(etiquette->width() >= etiquette->sizeHint().width());
    }

    void ordreTabulation()
    {
        QStringList attendus;
        AjouterArretsTabulation(QStringLiteral("Form1"), attendus);
        // One rules memo, two buttons, the answer memo, 28 check boxes, the target field and the
        // patience memo make 34. The fixed number catches a table whose walk silently loses a
        // branch.
        QCOMPARE(attendus.size(), 34);

        // Starting on the last stop makes the first Tab wrap round to the first one, so as many
        // presses as stops cover the full cycle.
        Controle(*fenetre, attendus.last())->setFocus();
        QStringList visites;
        for (int i = 0; i < attendus.size(); ++i) {
            // The key goes to whatever has the focus now, since each Tab moves it. Memos are among
            // the stops, so they must let Tab pass instead of keeping it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visites << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visites, attendus);
    }

    void etatInitial()
    {
        QCOMPARE(Controle<QLineEdit>(*fenetre, QStringLiteral("LabeledEditAAtteindre"))->text(),
            QString());
        QCOMPARE(Memo(*fenetre, QStringLiteral("MemoReponse"))->toPlainText(), QString());
        QCOMPARE(Memo(*fenetre, QStringLiteral("MemoPatiente"))->toPlainText(), QString());
        QCOMPARE(CasesCochees(*fenetre), QStringList());
        QCOMPARE(Controle<QStackedWidget>(*fenetre, QStringLiteral("Notebook1"))->currentWidget(),
            Controle(*fenetre, QStringLiteral("Page1")));

        QPlainTextEdit *patiente = Memo(*fenetre, QStringLiteral("MemoPatiente"));
        // The patience memo blends into the window: its viewport, the part that paints the text
        // background, must use the button colour as its base.
        QCOMPARE(patiente->viewport()->palette().color(QPalette::Base),
            fenetre->palette().color(QPalette::Button));
    }

    void texteRegles()
    {
        // The operator line is 17 spaces followed by the four signs, and it appears in both halves
        // of the rules.
        const QString operateurs = QString(17, u' ') + QStringLiteral("+   -   *   :");
        const QStringList attendu = {
            QStringLiteral("DONNEES TIREES AU SORT"),
            QStringLiteral("1) Cliquer sur le bouton \"Tirer au sort des données\";"),
            QStringLiteral("2) trouver une valeur aussi proche que possible du nombre à atteindre"),
            QStringLiteral("    - en utilisant au plus une fois les 6 plaques à disposition;"),
            QStringLiteral(
                "    - en combinant récursivement ces nombres avec les quatre opérations"),
            operateurs,
            QStringLiteral("       restreintes aux nombres entiers positifs;"),
            QStringLiteral("3) cliquer sur le bouton \"Voir une réponse\"."),
            QString(),
            QStringLiteral("DONNEES CHOISIES PAR LE JOUEUR"),
            QStringLiteral(
                "1) Remplir le champ \"Choisir un nombre à atteindre, entre 100 et 999\";"),
            QStringLiteral("2) cocher 6 plaques;"),
            QStringLiteral("3) trouver une valeur aussi proche que possible du nombre à atteindre"),
            QStringLiteral("    - en utilisant au plus une fois les 6 plaques à disposition;"),
            QStringLiteral(
                "    - en combinant récursivement ces nombres avec les quatre opérations"),
            operateurs,
            QStringLiteral("       restreintes aux nombres entiers positifs;"),
            QStringLiteral("4) cliquer sur le bouton \"Voir une réponse\"."),
            QString(),
            QStringLiteral("VERSION 32 bits"),
            QStringLiteral("2015-10-01"),
            QString(),
            QString(),
            QString(),
        };
        // The comparison covers every line, including the three empty ones at the end, so a change
        // in trailing line breaks fails too.
        QCOMPARE(LignesDe(Memo(*fenetre, QStringLiteral("MemoRegles"))), attendu);
    }

    void texteAPropos()
    {
        const QStringList lignes = LignesDe(Memo(*fenetre, QStringLiteral("MemoAPropos")));
        QCOMPARE(lignes.size(), 10);
        QCOMPARE(
            lignes[0], QStringLiteral("A propos de l'application \"Calcivore (Calcivore.exe)\""));
        QCOMPARE(lignes[1], QString());
        QCOMPARE(lignes[2], QString());
        QCOMPARE(lignes[3],
            QStringLiteral("Sources et versions publiées : dépôt git du projet Calcivore"));
        QCOMPARE(
            lignes[4], QStringLiteral("Copyright © l'équipe Calcivore. Tous droits réservés."));
        QCOMPARE(lignes[5], QStringLiteral("Réalisé par l'équipe Calcivore"));
        QCOMPARE(lignes[6], QString());
        // The versions come from the build itself.
        QCOMPARE(lignes[7], QStringLiteral("Interface construite avec Qt " QT_VERSION_STR));
        // Only the start and the end of this line are fixed. The end is the compiler's own version
        // macro, so the window must be built with the same compiler as the test.
        QVERIFY(lignes[8].startsWith(QStringLiteral("Compilé avec ")));
        QVERIFY(lignes[8].endsWith(QStringLiteral(__VERSION__)));
        QCOMPARE(lignes[9], QStringLiteral("Version 2009-11-12-A"));
    }

    void memosEnLectureSeule_data()
    {
        QTest::addColumn<QString>("memo");
        for (const char *nom : {"MemoRegles", "MemoAPropos", "MemoReponse", "MemoPatiente"})
            QTest::newRow(nom) << QString::fromLatin1(nom);
    }

    void memosEnLectureSeule()
    {
        QFETCH(QString, memo);
        QPlainTextEdit *m = Memo(*fenetre, memo);
        // Read-only blocks the user, not the program, so this text goes in. The keys then have
        // something to alter: in an editable memo, typing would insert abc and Return would split
        // a line.
        m->setPlainText(QStringLiteral("ligne 1\nligne 2"));
        m->setFocus();
        QTest::keyClicks(m, QStringLiteral("abc"));
        for (const auto touche : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
            QTest::keyClick(m, touche);
        QTest::keyClick(m, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m->toPlainText(), QStringLiteral("ligne 1\nligne 2"));
    }

    void touchesSansCommande_data()
    {
        QTest::addColumn<QString>("controle");
        // The key travels as an int and is cast back to Qt::Key when it is sent.
        QTest::addColumn<int>("touche");
        QTest::newRow("Enter in the target field")
            << "LabeledEditAAtteindre" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter in the target field")
            << "LabeledEditAAtteindre" << int(Qt::Key_Enter);
        QTest::newRow("Escape in the target field")
            << "LabeledEditAAtteindre" << int(Qt::Key_Escape);
        QTest::newRow("Enter on the solve button") << "ButtonUneSolution" << int(Qt::Key_Return);
        QTest::newRow("Enter on the draw button")
            << "ButtonTirerSortPlaques" << int(Qt::Key_Return);
        QTest::newRow("Escape on the solve button") << "ButtonUneSolution" << int(Qt::Key_Escape);
        QTest::newRow("Escape on a plate box") << "CheckBox7a" << int(Qt::Key_Escape);
        QTest::newRow("Escape in the answer memo") << "MemoReponse" << int(Qt::Key_Escape);
    }

    // With a game ready to solve, these keys must neither solve nor draw nor close the window.
    void touchesSansCommande()
    {
        QFETCH(QString, controle);
        QFETCH(int, touche);
        // Six plates and a target within 100 to 999 make a complete game, so an unwanted command
        // would have something to work on. The list is later compared with the checked boxes
        // position by position, so its order matters.
        const QStringList cases = {
            "CheckBox1a", "CheckBox3a", "CheckBox7a", "CheckBox25a", "CheckBox50a", "CheckBox100a"};
        SaisirCible(*fenetre, QStringLiteral("101"));
        Cocher(*fenetre, cases);

        QWidget *cible = Controle(*fenetre, controle);
        cible->setFocus();
        QTest::keyClick(cible, Qt::Key(touche));

        QCOMPARE(Memo(*fenetre, QStringLiteral("MemoReponse"))->toPlainText(), QString());
        QCOMPARE(Memo(*fenetre, QStringLiteral("MemoPatiente"))->toPlainText(), QString());
        QCOMPARE(Controle<QLineEdit>(*fenetre, QStringLiteral("LabeledEditAAtteindre"))->text(),
            QStringLiteral("101"));
        // One row presses Escape on CheckBox7a, which is in this list, so it also shows that the
        // key doesn't uncheck the box.
        QCOMPARE(CasesCochees(*fenetre), cases);
        QVERIFY(fenetre->isVisible());
    }

    void redimensionnementNeDeplaceRien_data()
    {
        QTest::addColumn<QSize>("taille");
        // One size on each side of the opening 858 x 725. The smaller one also requires that no
        // minimum size keeps the window from shrinking below its content.
        QTest::newRow("larger") << QSize(1400, 1000);
        QTest::newRow("smaller") << QSize(400, 300);
    }

    void redimensionnementNeDeplaceRien()
    {
        QFETCH(QSize, taille);
        // The search is recursive, so it also takes in client widgets, hidden pages and the inner
        // parts of memos, not just the controls of the table.
        QList<QWidget *> controles = fenetre->findChildren<QWidget *>();
        QList<QRect> avant;
        for (QWidget *c : controles)
            avant << c->geometry();
        fenetre->resize(taille);
        // Retries while events are processed, because a resize may take effect only later.
        // Comparing positions before that could pass without the resize having happened.
        QTRY_COMPARE(fenetre->size(), taille);
        for (int i = 0; i < controles.size(); ++i)
            QVERIFY2(controles[i]->geometry() == avant[i], qPrintable(controles[i]->objectName()));
    }

    // F1 switches between the rules and the About page, and changes nothing else.
    void f1BasculeLesPages()
    {
        auto *classeur = Controle<QStackedWidget>(*fenetre, QStringLiteral("Notebook1"));
        // The text is deliberately not a number: switching pages must neither validate the field
        // nor clear it.
        SaisirCible(*fenetre, QStringLiteral("abc"));
        Cocher(*fenetre, {QStringLiteral("CheckBox5a")});

        // The key is sent to the window itself, not to a control. The second press must come back
        // to the rules, which makes F1 a two-way switch.
        QTest::keyClick(fenetre.get(), Qt::Key_F1);
        QCOMPARE(classeur->currentWidget(), Controle(*fenetre, QStringLiteral("PageAPropos")));
        QTest::keyClick(fenetre.get(), Qt::Key_F1);
        QCOMPARE(classeur->currentWidget(), Controle(*fenetre, QStringLiteral("Page1")));

        QCOMPARE(Controle<QLineEdit>(*fenetre, QStringLiteral("LabeledEditAAtteindre"))->text(),
            QStringLiteral("abc"));
        QCOMPARE(CasesCochees(*fenetre), QStringList {QStringLiteral("CheckBox5a")});
        QCOMPARE(Memo(*fenetre, QStringLiteral("MemoReponse"))->toPlainText(), QString());
        QCOMPARE(fenetre->pos(), QPoint(9, 13));
        QCOMPARE(fenetre->size(), QSize(858, 725));
    }
};

// Supplies main with a QApplication and runs the private slots. The moc file is included after it
// because a Q_OBJECT class declared in a .cpp needs its generated code in the same unit.
QTEST_MAIN(TestFenetre)
#include "FenetreTest.moc"
