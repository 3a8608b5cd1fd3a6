// The board: a calculation built with the mouse and with the keyboard alone, refusals shown on the
// spot, the accessible names in French and English, the colours of the cards in light, dark and
// dull palettes, and a read-only or paused board.
#include "atelier/plateau/Plateau.h"
#include "atelier/fenetre/Traductions.h"
#include "atelier/plateau/VueTuile.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// 75 + 7 = 82, 8 + 2 = 10, 82 * 10 = 820, 820 - 8 = 812.
const jeu::Tirage Plaques {75, 6, 8, 8, 7, 2};
// Reached from Plaques in four steps. The seven is the fifth plate and the two the sixth, which is
// what the keyboard test types.
constexpr int Cible = 812;
// Compared character for character with what the board emits and returns: one step a line, ASCII
// operators, spaces around them, and no newline after the last step.
const QString Solution = "75 + 7 = 82\n8 + 2 = 10\n82 * 10 = 820\n820 - 8 = 812";

// The tiles shown, in their order.
QList<VueTuile *> Visibles(const Plateau &plateau)
{
    // findChildren gives the tiles in child order, not as they stand on screen, and includes
    // hidden ones. isVisibleTo asks whether a tile would show if the board did, so this also works
    // on a board that was never shown.
    QList<VueTuile *> visibles;
    for (VueTuile *tuile : plateau.findChildren<VueTuile *>())
        if (tuile->isVisibleTo(&plateau))
            visibles << tuile;
    // Left to right by x, so that an index here matches the position a player sees: after 75 + 7
    // the list reads 6, 8, 8, 2, 82.
    std::sort(visibles.begin(), visibles.end(),
        [](const VueTuile *a, const VueTuile *b) { return a->x() < b->x(); });
    return visibles;
}

// With duplicates the leftmost tile wins: asking for 8 in 6, 8, 8, 2, 82 gives the tile at index
// 1. Null when no visible tile has the value, which tests should expect once a number has been
// used up.
VueTuile *TuileDe(const Plateau &plateau, std::int64_t valeur)
{
    for (VueTuile *tuile : Visibles(plateau))
        if (tuile->Valeur() == valeur)
            return tuile;
    return nullptr;
}

// Relies on the label's object name, as the button lookups do: renaming a widget in the board
// breaks these tests.
QString MessageDe(const Plateau &plateau)
{
    return plateau.findChild<QLabel *>("PlateauMessage")->text();
}

// Plays one step as a player would: left tile, operation, right tile. The two values must differ.
// With 8 and 8, TuileDe would return the same tile twice and the button would be clicked for both,
// so the refusal of 8 - 8 below clicks its tiles by index instead.
void Cliquer(
    const Plateau &plateau, std::int64_t gauche, const char *operation, std::int64_t droite)
{
    for (const std::int64_t valeur : {gauche, droite}) {
        // Looked up just before its click, not both in advance, so the right tile is found on the
        // board as it stands after the operation was chosen.
        VueTuile *tuile = TuileDe(plateau, valeur);
        QVERIFY2(tuile, qPrintable(QString::number(valeur)));
        QTest::mouseClick(tuile, Qt::LeftButton);
        if (valeur == gauche)
            QTest::mouseClick(plateau.findChild<QPushButton *>(operation), Qt::LeftButton);
    }
}

// Keys go where the keyboard is.
void Taper(const QString &touches)
{
    // The focus is asked for again at every key, because a finished step may move it to another
    // tile. A window must be active, or there is no focus widget to receive the key.
    for (const QChar c : touches)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), touche, modificateurs);
}

// QPalette derives a full set of roles from the one window colour. The roles named here then
// replace the derived ones, so a row of Couleurs_data controls both the text and the highlight.
QPalette Palette(QColor fenetre, QColor texte, QColor base, QColor accent, QColor texteAccent)
{
    QPalette palette(fenetre);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, texte);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, texteAccent);
    return palette;
}

// The colours of a card, checked on the card as painted: its background fills most of it and its
// figures are drawn in the text colour, which contrasts with it by 7:1 at least.
void VerifierCarte(QWidget *carte, const atelier::Couleurs &couleurs, const QString &nom)
{
    // Checks the announced colours first, then counts pixels to see that the painting really uses
    // them. A failure names the card and the two colours.
    const double contraste = atelier::Contraste(couleurs.Fond, couleurs.Texte);
    QVERIFY2(contraste >= atelier::ContrasteMin,
        qPrintable(QString("%1 : %2 sur %3, %4:1")
                       .arg(nom, couleurs.Texte.name(), couleurs.Fond.name())
                       .arg(contraste)));
    const QImage image = carte->grab().toImage();
    qsizetype fond = 0;
    qsizetype texte = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Forces the alpha to opaque, since QColor::rgb() gives an opaque value and a pixel
            // differing in alpha alone would not match.
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            // The comparison adds 0 or 1. Only exact matches count, so the blended pixels at the
            // edges of smoothed figures belong to neither total.
            fond += pixel == couleurs.Fond.rgb();
            texte += pixel == couleurs.Texte.rgb();
        }
    const qsizetype total = qsizetype(image.width()) * image.height();
    // Background on more than half of the card, text on more than a hundredth. For a card of 100
    // by 60, 6000 pixels, that means over 3000 and over 60. The text's share is small because thin
    // strokes leave few pixels of the pure colour.
    QVERIFY2(fond * 2 > total, qPrintable(nom));
    QVERIFY2(texte * 100 > total, qPrintable(nom));
}

bool RienDeGrise(const Plateau &plateau)
{
    // Goes through all child widgets because tiles and target are two types. Buttons are passed
    // over on purpose: a read-only board does disable them.
    for (const QWidget *carte : plateau.findChildren<QWidget *>())
        if ((qobject_cast<const VueTuile *>(carte) || qobject_cast<const VueCible *>(carte))
            && !carte->isEnabled())
            return false;
    return true;
}

} // namespace

// QtTest runs the private slots in order, and a slot ending in _data feeds rows to the one of the
// same name. Each test builds its own board. The French texts are expected with no translator
// installed, so a translator left behind by one test would upset the next.
class PlateauTest : public QObject
{
    Q_OBJECT

private slots:
    void ConstruireALaSouris()
    {
        Plateau plateau;
        plateau.AfficherDonne(Plaques, Cible);
        plateau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plateau));
        // takeLast() removes the emission it returns, so a later size of 0 means that nothing was
        // emitted since, and also that the step before emitted once.
        QSignalSpy modifie(&plateau, &Plateau::CalculModifie);
        QSignalSpy annulation(&plateau, &Plateau::AnnulationPossible);

        // A tile clicked twice is let go of.
        QTest::mouseClick(TuileDe(plateau, 75), Qt::LeftButton);
        QVERIFY(TuileDe(plateau, 75)->isChecked());
        QTest::mouseClick(TuileDe(plateau, 75), Qt::LeftButton);
        QVERIFY(!TuileDe(plateau, 75)->isChecked());

        Cliquer(plateau, 75, "BoutonPlus", 7);
        QCOMPARE(modifie.takeLast().at(0).toString(), QString("75 + 7 = 82"));
        // In order: undo, redo, restart. One step has been made and none undone, so redo alone is
        // unavailable.
        QCOMPARE(annulation.takeLast(), (QVariantList {true, false, true}));

        // Refused on the spot: nothing changes, the reason is shown, and read as the message's
        // name. (The offscreen platform has no accessibility bridge to receive the alert.)
        const QList<VueTuile *> tuiles = Visibles(plateau); // 6 8 8 2 82
        // Indexes 1 and 2 are the two eights; looking them up by value would give the first one
        // twice.
        QTest::mouseClick(tuiles[1], Qt::LeftButton);
        QTest::mouseClick(plateau.findChild<QPushButton *>("BoutonMoins"), Qt::LeftButton);
        QTest::mouseClick(tuiles[2], Qt::LeftButton);
        QCOMPARE(MessageDe(plateau), QString("8 - 8 ne donne pas un entier positif."));
        QAccessibleInterface *message
            = QAccessible::queryAccessibleInterface(plateau.findChild<QLabel *>("PlateauMessage"));
        QCOMPARE(message->text(QAccessible::Name), MessageDe(plateau));
        QCOMPARE(modifie.size(), 0);
        // Compares pointers, not values: the same tiles must remain in the same order after a
        // refusal.
        QCOMPARE(Visibles(plateau), tuiles);
        QVERIFY(tuiles[1]->isChecked());
        // Without this, the next Cliquer would start by clicking that same leftmost 8, which would
        // release it instead of choosing it.
        QTest::mouseClick(tuiles[1], Qt::LeftButton); // let go of the 8 still chosen

        // The tiles go from 6 8 8 2 82 to 6 8 82 10, then 6 8 820, then 6 812, which leaves the
        // two counted below.
        Cliquer(plateau, 8, "BoutonPlus", 2);
        Cliquer(plateau, 82, "BoutonFois", 10);
        Cliquer(plateau, 820, "BoutonMoins", 8);
        QCOMPARE(modifie.takeLast().at(0).toString(), Solution);
        QCOMPARE(plateau.Texte(), Solution);
        QCOMPARE(Visibles(plateau).size(), 2);
        // The accessible name uses the typographic minus and multiplication signs, while the
        // calculation's text keeps - and *.
        QCOMPARE(Visibles(plateau)[1]->accessibleName(), QString("Résultat 812, de 820 − 8"));

        QTest::mouseClick(plateau.findChild<QPushButton *>("BoutonAnnulerEtape"), Qt::LeftButton);
        QCOMPARE(
            modifie.takeLast().at(0).toString(), QString("75 + 7 = 82\n8 + 2 = 10\n82 * 10 = 820"));
        // The undone step can be made again, and three others remain to undo or restart from.
        QCOMPARE(annulation.takeLast(), (QVariantList {true, true, true}));
        QTest::mouseClick(plateau.findChild<QPushButton *>("BoutonRefaireEtape"), Qt::LeftButton);
        QCOMPARE(modifie.takeLast().at(0).toString(), Solution);
        QTest::mouseClick(plateau.findChild<QPushButton *>("BoutonRecommencer"), Qt::LeftButton);
        QCOMPARE(modifie.takeLast().at(0).toString(), QString());
        // Redo stays available after a restart, while undo and restart have nothing left to act
        // on.
        QCOMPARE(annulation.takeLast(), (QVariantList {false, true, false}));
        QCOMPARE(Visibles(plateau).size(), 6);

        // What the player types is followed without being sent back.
        modifie.clear();
        plateau.SuivreTexte("75 + 7 = 82\n(8 + 2) * 8");
        QCOMPARE(modifie.size(), 0);
        // 75, 7, 2 and both eights are used, which leaves 6 with the results 82 and 80. The
        // bracketed line makes a single tile, named after the whole expression.
        QCOMPARE(Visibles(plateau).size(), 3);
        QCOMPARE(TuileDe(plateau, 80)->accessibleName(), QString("Résultat 80, de (8 + 2) × 8"));
    }

    // Tab reaches the board at one stop; the keys make the whole calculation.
    void ConstruireAuClavier()
    {
        // A field before and a field after the board show where Tab enters and leaves it.
        QWidget fenetre;
        auto *pile = new QVBoxLayout(&fenetre);
        auto *avant = new QLineEdit;
        auto *plateau = new Plateau;
        auto *apres = new QLineEdit;
        pile->addWidget(avant);
        pile->addWidget(plateau);
        pile->addWidget(apres);
        plateau->AfficherDonne(Plaques, Cible);
        fenetre.show();
        // Active, not merely exposed: the keyboard focus that Touche and Taper rely on needs an
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        QSignalSpy modifie(plateau, &Plateau::CalculModifie);

        avant->setFocus();
        Touche(Qt::Key_Tab);
        QCOMPARE(qobject_cast<VueTuile *>(QApplication::focusWidget()), TuileDe(*plateau, 75));
        Touche(Qt::Key_Tab);
        // A second Tab leaves the board altogether instead of moving to the 6; moving between
        // tiles is left to the arrows, Home and End.
        QCOMPARE(QApplication::focusWidget(), apres);
        Touche(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(qobject_cast<VueTuile *>(QApplication::focusWidget()), TuileDe(*plateau, 75));

        // Digits are positions, not values: 1 is the 75 and 5 is the 7. Positions are counted
        // again after each step.
        Taper("1+5"); // 75 + 7, then 6 8 8 2 82
        QCOMPARE(modifie.takeLast().at(0).toString(), QString("75 + 7 = 82"));
        // The focus must follow to the new result, as the tiles just used are gone and the next
        // key needs somewhere to go.
        QCOMPARE(qobject_cast<VueTuile *>(QApplication::focusWidget())->Valeur(), 82);
        Taper("2");
        Touche(Qt::Key_Escape);
        QVERIFY(!TuileDe(*plateau, 8)->isChecked());
        Taper("2+4"); // 8 + 2, then 6 8 82 10
        // The same choice without digits: Home goes to 6, two moves right reach 82 by way of 8,
        // and Space chooses it.
        Touche(Qt::Key_Home);
        Touche(Qt::Key_Right);
        Touche(Qt::Key_Right);
        Touche(Qt::Key_Space);
        QVERIFY(TuileDe(*plateau, 82)->isChecked());
        Taper("x");
        Touche(Qt::Key_End);
        Touche(Qt::Key_Return); // 82 * 10, then 6 8 820
        Taper("7"); // there is no seventh tile
        const QList<VueTuile *> tuiles = Visibles(*plateau);
        QVERIFY(std::none_of(
            tuiles.begin(), tuiles.end(), [](const VueTuile *t) { return t->isChecked(); }));
        // Third tile minus second, 820 - 8.
        Taper("3-2");
        QCOMPARE(modifie.takeLast().at(0).toString(), Solution);
        Touche(Qt::Key_Backspace);
        QCOMPARE(
            modifie.takeLast().at(0).toString(), QString("75 + 7 = 82\n8 + 2 = 10\n82 * 10 = 820"));
        // The 812 tile goes away with its step; if the focus left the board with it, the keys
        // typed next would miss.
        QVERIFY(plateau->isAncestorOf(QApplication::focusWidget()));

        // 6 : 8 does not divide: refused, the first tile stays chosen for another operation.
        Taper("1/2");
        // The message writes the division as a colon, though the key typed is a slash.
        QCOMPARE(MessageDe(*plateau), QString("6 : 8 ne tombe pas juste."));
        QVERIFY(TuileDe(*plateau, 6)->isChecked());
        // Undoing lets go of the choice, whose tiles may be gone with the step.
        Touche(Qt::Key_Backspace);
        QVERIFY(!TuileDe(*plateau, 6)->isChecked());
        Taper("+");
        QCOMPARE(MessageDe(*plateau), QString("Choisissez d'abord un nombre."));
    }

    void NomsAccessibles()
    {
        Plateau plateau;
        plateau.AfficherDonne(Plaques, Cible);
        QCOMPARE(plateau.findChild<VueCible *>()->accessibleName(), QString("Cible 812"));
        QStringList noms;
        for (const VueTuile *tuile : Visibles(plateau))
            noms << tuile->accessibleName();
        QCOMPARE(noms,
            QStringList({"Plaque 75", "Plaque 6", "Plaque 8", "Plaque 8", "Plaque 7", "Plaque 2"}));
        const std::pair<const char *, const char *> boutons[]
            = {{"BoutonPlus", "plus"}, {"BoutonMoins", "moins"}, {"BoutonFois", "multiplié par"},
                {"BoutonDivise", "divisé par"}, {"BoutonAnnulerEtape", "Annuler l'étape"},
                {"BoutonRefaireEtape", "Refaire l'étape"}, {"BoutonRecommencer", "Recommencer"}};
        for (const auto &[nom, dit] : boutons)
            QCOMPARE(plateau.findChild<QPushButton *>(nom)->accessibleName(), QString(dit));
        // A followed text gives its result the same kind of name as a step made by hand.
        plateau.SuivreTexte("75 * 6 = 450");
        QCOMPARE(TuileDe(plateau, 450)->accessibleName(), QString("Résultat 450, de 75 × 6"));
    }

    // In English, the names, the buttons and the checker's refusal on the board.
    void EnAnglais()
    {
        // Installed before the board is built, so that its texts are translated from the start.
        QVERIFY(InstallerTraductions(*QCoreApplication::instance(), QLocale("en_GB")));
        Plateau plateau;
        plateau.AfficherDonne(Plaques, Cible);
        plateau.SuivreTexte("75 * 6");
        QCOMPARE(plateau.findChild<VueCible *>()->accessibleName(), QString("Target 812"));
        // 75 and 6 went into 450, so the first tile left is an 8.
        QCOMPARE(Visibles(plateau).front()->accessibleName(), QString("Plate 8"));
        QCOMPARE(TuileDe(plateau, 450)->accessibleName(), QString("Result 450, from 75 × 6"));
        QCOMPARE(plateau.findChild<QPushButton *>("BoutonAnnulerEtape")->text(),
            QString("Undo the step"));
        QCOMPARE(
            plateau.findChild<QPushButton *>("BoutonFois")->accessibleName(), QString("times"));
        QTest::mouseClick(TuileDe(plateau, 7), Qt::LeftButton);
        QTest::mouseClick(plateau.findChild<QPushButton *>("BoutonDivise"), Qt::LeftButton);
        QTest::mouseClick(TuileDe(plateau, 2), Qt::LeftButton);
        QCOMPARE(MessageDe(plateau), QString("7 / 2 does not divide exactly."));
        // The translators are children of the application. Deleting one also uninstalls it, which
        // brings French back for the tests that follow.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

    void Couleurs_data()
    {
        // In the dull row, text 9a on window 80 has a contrast of about 1.4:1 by the WCAG formula,
        // far below the 7:1 required, so taking the palette's colours unchanged would fail.
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("claire") << Palette(
            QColor(0xef, 0xef, 0xef), Qt::black, Qt::white, QColor(0x30, 0x8c, 0xc6), Qt::white);
        QTest::newRow("sombre") << Palette(QColor(0x2b, 0x2b, 0x2b), QColor(0xe8, 0xe8, 0xe8),
            QColor(0x1e, 0x1e, 0x1e), QColor(0x3d, 0xae, 0xe9), QColor(0x1e, 0x1e, 0x1e));
        // A theme of little contrast, mid greys: the cards are pushed apart all the same.
        QTest::newRow("terne") << Palette(QColor(0x80, 0x80, 0x80), QColor(0x9a, 0x9a, 0x9a),
            QColor(0x77, 0x77, 0x77), QColor(0x88, 0x88, 0x99), QColor(0x99, 0x99, 0x99));
    }
    void Couleurs()
    {
        QFETCH(QPalette, palette);
        Plateau plateau;
        plateau.setPalette(palette);
        plateau.AfficherDonne(Plaques, Cible);
        // With the click on 6 below, this puts the three looks on one board: plain plates 8, 8 and
        // 2, the result 82 and the chosen 6.
        plateau.SuivreTexte("75 + 7");
        plateau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plateau));
        QTest::mouseClick(TuileDe(plateau, 6), Qt::LeftButton);
        auto *cible = plateau.findChild<VueCible *>();
        VerifierCarte(cible, cible->CouleursActuelles(), "cible");
        for (VueTuile *tuile : Visibles(plateau))
            VerifierCarte(tuile, tuile->CouleursActuelles(), tuile->accessibleName());
        // Plates, results and the chosen tile look different.
        const QColor plaque = TuileDe(plateau, 8)->CouleursActuelles().Fond;
        QVERIFY(TuileDe(plateau, 82)->CouleursActuelles().Fond != plaque);
        QVERIFY(TuileDe(plateau, 6)->CouleursActuelles().Fond != plaque);
    }

    // After a round the board is read-only and looks the same; paused, the draw is hidden.
    void LectureSeuleEtPause()
    {
        Plateau plateau;
        plateau.AfficherDonne(Plaques, Cible);
        plateau.SuivreTexte("75 + 7");
        plateau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plateau));
        // The spies start after the text is followed, so they hold nothing from the setup.
        QSignalSpy modifie(&plateau, &Plateau::CalculModifie);
        QSignalSpy annulation(&plateau, &Plateau::AnnulationPossible);
        // The same tile is grabbed before and after, and the two images must be identical to the
        // pixel.
        const QImage avant = plateau.findChild<VueTuile *>()->grab().toImage();

        plateau.PermettreJeu(false);
        // A step exists, yet nothing is offered while play is not permitted.
        QCOMPARE(annulation.takeLast(), (QVariantList {false, false, false}));
        QVERIFY(RienDeGrise(plateau));
        QCOMPARE(plateau.findChild<VueTuile *>()->grab().toImage(), avant);
        QTest::mouseClick(TuileDe(plateau, 6), Qt::LeftButton);
        QVERIFY(!TuileDe(plateau, 6)->isChecked());
        // Called directly, past the disabled buttons: the methods themselves must do nothing on a
        // read-only board.
        plateau.Annuler();
        plateau.Recommencer();
        QCOMPARE(modifie.size(), 0);
        QVERIFY(!plateau.findChild<QPushButton *>("BoutonPlus")->isEnabled());

        plateau.PermettreJeu(true);
        // The step 75 + 7 survived the lock, so undo and restart come back as they were.
        QCOMPARE(annulation.takeLast(), (QVariantList {true, false, true}));
        plateau.Masquer(true);
        QCOMPARE(annulation.takeLast(), (QVariantList {false, false, false}));
        QVERIFY(Visibles(plateau).isEmpty());
        QVERIFY(!plateau.findChild<VueCible *>()->isVisible());
        QVERIFY(plateau.findChild<QLabel *>("PlateauPause")->isVisible());
        plateau.Annuler();
        QCOMPARE(modifie.size(), 0);
        plateau.Masquer(false);
        QVERIFY(plateau.findChild<VueCible *>()->isVisible());
        // 6, 8, 8, 2 and 82: the pause hid the tiles without losing the step.
        QCOMPARE(Visibles(plateau).size(), 5);
        QVERIFY(RienDeGrise(plateau));
    }
};

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(PlateauTest)
#include "PlateauTest.moc"
