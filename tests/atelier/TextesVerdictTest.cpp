// The words of a draw the rule does not allow: the plate held more often than the game has it, and
// how many the game has, for each game.
#include "atelier/textes/TextesVerdict.h"

#include <QtTest>

// Runs a table of draws through the text function, each under one game, comparing the exact French
// sentence and then checking that it agrees with the engine's own rule. The metatype lets a draw
// travel through the table's QVariant columns to QFETCH.
Q_DECLARE_METATYPE(jeu::Tirage)

class TextesVerdictTest : public QObject
{
    Q_OBJECT

private slots:
    void TirageImpossible_data()
    {
        QTest::addColumn<jeu::Tirage>("plaques");
        QTest::addColumn<int>("regle");
        QTest::addColumn<QString>("texte");
        // The game goes in as an int to match its column; the test casts it back.
        const auto cas
            = [](const char *nom, const jeu::Tirage &plaques, jeu::Jeu regle, const char *texte) {
                  QTest::newRow(nom) << plaques << int(regle) << QString::fromUtf8(texte);
              };
        // The three 100s are kept apart, so the count cannot rely on equal plates being
        // neighbours.
        cas("trois 100 parmi 28", {100, 1, 100, 2, 100, 3}, jeu::Jeu::Plaques28,
            "Tirage impossible : trois plaques 100, le jeu à 28 plaques n'en a que deux.");
        cas("deux 25 parmi 24", {1, 2, 3, 25, 25, 100}, jeu::Jeu::Plaques24,
            "Tirage impossible : deux plaques 25, le jeu à 24 plaques n'en a qu'une seule.");
        cas("trois 7 parmi 24", {7, 7, 7, 1, 2, 3}, jeu::Jeu::Plaques24,
            "Tirage impossible : trois plaques 7, le jeu à 24 plaques n'en a que deux.");
        cas("six 5", {5, 5, 5, 5, 5, 5}, jeu::Jeu::Plaques28,
            "Tirage impossible : six plaques 5, le jeu à 28 plaques n'en a que deux.");
        cas("pas une plaque", {1, 2, 3, 4, 5, 11}, jeu::Jeu::Plaques28,
            "Tirage impossible : 11 n'est pas une plaque du jeu.");
        // The same plates are refused above with 24 plates; here an empty text means the draw is
        // allowed.
        cas("deux 25 parmi 28", {1, 2, 3, 25, 25, 100}, jeu::Jeu::Plaques28, "");
        cas("deux de chaque", {1, 1, 10, 10, 9, 9}, jeu::Jeu::Plaques24, "");
    }

    void TirageImpossible()
    {
        QFETCH(jeu::Tirage, plaques);
        QFETCH(int, regle);
        QFETCH(QString, texte);
        const auto jeu = static_cast<jeu::Jeu>(regle);
        QCOMPARE(TextesVerdict::TexteTirageImpossible(plaques, jeu), texte);
        // Ties both functions together: a text exists exactly when the draw is impossible.
        QCOMPARE(texte.isEmpty(), jeu::TiragePossible(plaques, jeu));
    }
};

QTEST_MAIN(TextesVerdictTest)
#include "TextesVerdictTest.moc"
