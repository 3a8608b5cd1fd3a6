// Building a calculation step by step: the tiles, refusals that change nothing, undo and redo,
// the text in the checker's format and accepted by it, and a typed text followed.
#include "atelier/session/Construction.h"
#include "verification/Verification.h"

#include <QtTest>

namespace {

using atelier::Construction;
using jeu::Operation;

// 75 + 7 = 82, 8 + 2 = 10, 82 * 10 = 820, 820 - 8 = 812.
const jeu::Tirage Plaques {75, 6, 8, 8, 7, 2};
constexpr int Cible = 812;
const QString Solution = "75 + 7 = 82\n8 + 2 = 10\n82 * 10 = 820\n820 - 8 = 812";

std::vector<std::int64_t> ValeursLibres(const Construction &construction)
{
    std::vector<std::int64_t> valeurs;
    for (const int tuile : construction.Libres())
        valeurs.push_back(construction.Tuiles()[std::size_t(tuile)].Valeur);
    return valeurs;
}

verification::Verdict Verifier(const QString &texte)
{
    return verification::Verifier(Plaques, Cible, texte.toStdString());
}

} // namespace

class ConstructionTest : public QObject
{
    Q_OBJECT

private slots:
    void ConstruireParEtapes()
    {
        Construction construction;
        construction.Commencer(Plaques);
        QCOMPARE(construction.Libres(), (std::vector<int> {0, 1, 2, 3, 4, 5}));
        QVERIFY(!construction.PeutAnnuler());
        const std::tuple<int, Operation, int, std::int64_t> etapes[]
            = {{0, Operation::Addition, 4, 82}, {2, Operation::Addition, 5, 10},
                {6, Operation::Multiplication, 7, 820}, {8, Operation::Soustraction, 3, 812}};
        for (const auto &[gauche, operation, droite, valeur] : etapes) {
            const auto resultat = construction.Appliquer(gauche, operation, droite);
            QVERIFY(resultat && resultat->Motif == jeu::Refus::Aucun);
            QCOMPARE(resultat->Valeur, valeur);
            QCOMPARE(construction.Tuiles().back().Valeur, valeur);
            QVERIFY(!construction.Tuiles()[std::size_t(gauche)].Libre);
            QVERIFY(!construction.Tuiles()[std::size_t(droite)].Libre);
        }
        QCOMPARE(construction.Texte(), Solution);
        QCOMPARE(ValeursLibres(construction), (std::vector<std::int64_t> {6, 812}));
        QCOMPARE(construction.Etapes()[2].Expression, QString("82 × 10"));
        QCOMPARE(construction.Etapes()[2].Operandes, (std::vector<int> {6, 7}));
        const verification::Verdict verdict = Verifier(construction.Texte());
        QVERIFY(verdict.Valide());
        QCOMPARE(verdict.Valeur, 812);
    }

    // A plate taken beside a free result of the same value is written in brackets, or the checker
    // would take the result: the board and the checker keep the same tiles free.
    void PlaqueAQuiUnResultatRessemble()
    {
        Construction construction;
        construction.Commencer({2, 3, 6, 1, 25, 50});
        QVERIFY(construction.Appliquer(0, Operation::Multiplication, 1));
        QVERIFY(construction.Appliquer(2, Operation::Addition, 3));
        QCOMPARE(construction.Texte(), QString("2 * 3 = 6\n[6] + 1 = 7"));
        QCOMPARE(ValeursLibres(construction), (std::vector<std::int64_t> {25, 50, 6, 7}));
        QVERIFY(
            verification::Verifier({2, 3, 6, 1, 25, 50}, 100, construction.Texte().toStdString())
                .Valide());
        QVERIFY(!construction.SuivreTexte(construction.Texte()));
        QCOMPARE(construction.Libres(), (std::vector<int> {4, 5, 6, 7}));
    }

    void RefusSansRienChanger_data()
    {
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("droite");
        QTest::addColumn<int>("motif"); // -1: not two distinct free tiles
        QTest::newRow("8 - 8") << 2 << int(Operation::Soustraction) << 3
                               << int(jeu::Refus::NonPositif);
        QTest::newRow("7 : 2") << 4 << int(Operation::Division) << 5 << int(jeu::Refus::Inexacte);
        QTest::newRow("2 - 7") << 5 << int(Operation::Soustraction) << 4
                               << int(jeu::Refus::NonPositif);
        QTest::newRow("deux fois la même") << 2 << int(Operation::Addition) << 2 << -1;
        QTest::newRow("tuile utilisée") << 0 << int(Operation::Addition) << 1 << -1;
        QTest::newRow("tuile inconnue") << 2 << int(Operation::Addition) << 12 << -1;
    }
    void RefusSansRienChanger()
    {
        QFETCH(int, gauche);
        QFETCH(int, operation);
        QFETCH(int, droite);
        QFETCH(int, motif);
        Construction construction;
        construction.Commencer(Plaques);
        construction.Appliquer(0, Operation::Multiplication, 1);
        construction.Appliquer(6, Operation::Soustraction, 2);
        construction.Annuler();
        const QString texte = construction.Texte();
        const std::vector<int> libres = construction.Libres();
        const auto resultat = construction.Appliquer(gauche, Operation(operation), droite);
        QCOMPARE(resultat.has_value(), motif >= 0);
        if (resultat)
            QCOMPARE(int(resultat->Motif), motif);
        QCOMPARE(construction.Texte(), texte);
        QCOMPARE(construction.Libres(), libres);
        QVERIFY(construction.PeutAnnuler());
        QVERIFY(construction.PeutRefaire());
        QVERIFY(construction.Refaire());
        QCOMPARE(construction.Texte(), QString("75 * 6 = 450\n450 - 8 = 442"));
    }

    void AnnulerRefaireRecommencer()
    {
        Construction construction;
        construction.Commencer(Plaques);
        construction.Appliquer(0, Operation::Addition, 4);
        construction.Appliquer(2, Operation::Addition, 5);
        construction.Appliquer(6, Operation::Multiplication, 7);
        QVERIFY(construction.Annuler());
        QCOMPARE(construction.Texte(), QString("75 + 7 = 82\n8 + 2 = 10"));
        QCOMPARE(ValeursLibres(construction), (std::vector<std::int64_t> {6, 8, 82, 10}));
        QVERIFY(construction.PeutRefaire());
        QVERIFY(construction.Refaire());
        QCOMPARE(construction.Texte(), QString("75 + 7 = 82\n8 + 2 = 10\n82 * 10 = 820"));
        QVERIFY(!construction.Refaire());

        // A new step forgets what was undone.
        QVERIFY(construction.Annuler());
        construction.Appliquer(6, Operation::Soustraction, 7);
        QVERIFY(!construction.PeutRefaire());
        QCOMPARE(construction.Texte(), QString("75 + 7 = 82\n8 + 2 = 10\n82 - 10 = 72"));

        // Starting again takes every step off; they come back one at a time.
        QVERIFY(construction.Recommencer());
        QCOMPARE(construction.Texte(), QString());
        QCOMPARE(construction.Libres(), (std::vector<int> {0, 1, 2, 3, 4, 5}));
        QVERIFY(!construction.PeutAnnuler());
        QVERIFY(!construction.Recommencer());
        QVERIFY(construction.Refaire());
        QCOMPARE(construction.Texte(), QString("75 + 7 = 82"));
        QVERIFY(construction.Refaire());
        QVERIFY(construction.Refaire());
        QVERIFY(!construction.Refaire());
        QCOMPARE(construction.Texte(), QString("75 + 7 = 82\n8 + 2 = 10\n82 - 10 = 72"));

        // A new draw starts from nothing.
        construction.Commencer(Plaques);
        QVERIFY(!construction.PeutAnnuler() && !construction.PeutRefaire());
        QCOMPARE(construction.Texte(), QString());
    }

    // The player types: each right line is a step whatever its operations; the reading stops at
    // the refused line, which stays in the text; clicks and typing go on from each other.
    void SuivreUnTexteTape()
    {
        Construction construction;
        construction.Commencer(Plaques);
        QVERIFY(construction.SuivreTexte("75 + 7\r\n\r\n  (8 + 2) * 8 = 80\n80 - 8\n6 + 2"));
        QCOMPARE(construction.Etapes().size(), std::size_t(2));
        QCOMPARE(construction.Etapes()[1].Operandes, (std::vector<int> {2, 5, 3}));
        QCOMPARE(construction.Etapes()[1].Expression, QString("(8 + 2) × 8"));
        QCOMPARE(ValeursLibres(construction), (std::vector<std::int64_t> {6, 82, 80}));
        QCOMPARE(construction.Texte(), QString("75 + 7\n(8 + 2) * 8 = 80\n80 - 8\n6 + 2"));

        // A step clicked goes after the steps read, before the lines kept as typed.
        QVERIFY(construction.Appliquer(7, Operation::Soustraction, 1));
        QCOMPARE(
            construction.Texte(), QString("75 + 7\n(8 + 2) * 8 = 80\n80 - 6 = 74\n80 - 8\n6 + 2"));
        QVERIFY(!construction.SuivreTexte(construction.Texte()));

        // Undoing after typing takes the last line read off, and the text echoed back changes
        // nothing, not even what can be redone.
        QVERIFY(construction.Annuler());
        QVERIFY(!construction.SuivreTexte(construction.Texte()));
        QVERIFY(construction.PeutRefaire());
        // Typing a line not yet finished leaves the steps too; changing them does not.
        QVERIFY(!construction.SuivreTexte("75 + 7\n(8 + 2) * 8 = 80\n80 -"));
        QVERIFY(construction.PeutRefaire());
        QVERIFY(construction.SuivreTexte("75 + 7\n(8 + 2) * 8 = 80\n80 - 6"));
        QVERIFY(!construction.PeutRefaire());
        QCOMPARE(ValeursLibres(construction), (std::vector<std::int64_t> {82, 74}));

        // An unfinished first line: no step, the text kept.
        QVERIFY(construction.SuivreTexte("75 +"));
        QCOMPARE(construction.Libres(), (std::vector<int> {0, 1, 2, 3, 4, 5}));
        QCOMPARE(construction.Texte(), QString("75 +"));
        QVERIFY(!construction.PeutAnnuler());
        QVERIFY(construction.Recommencer());
        QCOMPARE(construction.Texte(), QString());
    }
};

QTEST_MAIN(ConstructionTest)
#include "ConstructionTest.moc"
