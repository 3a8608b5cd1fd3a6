// The checker's rules: right answers in every accepted form, each kind of wrong answer with its
// exact reason and line, the television points and the hints' cost.
#include "verification/Verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace verification;

// Readings name plates by their place here, counted from 0: 1 is plate 0, 50 is plate 4 and 100 is
// plate 5.
constexpr Tirage Jeu423 {1, 3, 7, 25, 50, 100};
// 5 + 5 makes 10, which is also a plate, so a result and a plate of equal value can meet in one
// calculation.
constexpr Tirage DeuxCinq {5, 5, 10, 2, 75, 9};
// 8 - 5 makes 3, the value of another plate, so a message that showed only worked-out values could
// be mistaken for a plate used twice.
constexpr Tirage HuitCinqTrois {8, 5, 3, 2, 25, 100};

// The draw and the target come last because they have defaults; a case names them only when it
// needs another draw.
struct Juste
{
    const char *Nom;
    std::string Calcul;
    std::int64_t Valeur;
    std::int64_t Difference;
    int Points;
    Tirage Plaques = Jeu423;
    std::int32_t Cible = 423;
};

class Acceptee : public testing::TestWithParam<Juste>
{
};

TEST_P(Acceptee, DonneLaValeurLEcartEtLesPoints)
{
    const Juste &cas = GetParam();
    const Verdict verdict = Verifier(cas.Plaques, cas.Cible, cas.Calcul);
    // The explanation is streamed only when the assertion fails, so the error is dereferenced only
    // when there is one.
    ASSERT_TRUE(verdict.Valide()) << Expliquer(*verdict.Erreur);
    EXPECT_EQ(verdict.Valeur, cas.Valeur);
    EXPECT_EQ(verdict.Difference, cas.Difference);
    EXPECT_EQ(verdict.Points, cas.Points);
    // The same text goes through the reader as well: its last line must end on the value the
    // verdict gives.
    const std::vector<LigneLue> lues = Lire(cas.Plaques, cas.Calcul);
    ASSERT_FALSE(lues.empty());
    EXPECT_EQ(lues.back().Valeur, cas.Valeur);
}

// The value judged is that of the last line. Multiplication and division bind tighter than
// addition and subtraction: in 100 + 50 * 7 - 25 - 3 the product 350 comes first, then 450, 425
// and 422, 1 away from 423 and worth 7 points. A bare number takes an earlier result before a
// plate of the same value, and brackets ask for the plate: in [3] * 3 the first is plate 3 and the
// second the result of 2 + 1.
INSTANTIATE_TEST_SUITE_P(Calculs, Acceptee,
    testing::Values(
        Juste {"LignesDuSolveur",
            "50 * 7 = 350\n350 + 1 = 351\n351 - 3 = 348\n348 - 25 = 323\n323 + 100 = 423", 423, 0,
            10},
        Juste {"AutresSignesSansResultats", "50 × 7\n350 + 1\n351 - 3\n348 - 25\n323 + 100", 423, 0,
            10},
        Juste {"FoisXEtBarre", "100 / 25 = 4\n4 x 7 = 28\n28 X 3", 84, 339, 0},
        Juste {"DeuxPointsEtDivise", "75 : 5 = 15\n15 ÷ 5 = 3", 3, 97, 0, DeuxCinq, 100},
        Juste {"UneExpression", "(50 * 7 + 1 - 3 - 25) + 100", 423, 0, 10},
        Juste {"PrioriteDesOperations", "100 + 50 * 7 - 25 - 3", 422, 1, 7},
        Juste {
            "ResultatApresUneExpression", "(100 - 1) * 3 = 297\n297 + 25 * (50 - 7)", 1372, 949, 0},
        Juste {"LignesVidesEtCRLF", "\r\n50 * 7 = 350\r\n\r\n350 + 100 = 450\r\n", 450, 27, 0},
        Juste {"CRSeulEtMoinsTypographique", "50 × 7 = 350\r350 + 100\r450 − 25 = 425", 425, 2, 7},
        Juste {"PlaqueEntreCrochets", "100 : 50 = 2\n2 + 1 = 3\n[3] * 3 = 9", 9, 414, 0},
        Juste {"EspacesInsecables", "50\u00a0×\u00a07\u00a0=\u00a0350\n350\u202f+\u202f100", 450,
            27, 0},
        Juste {"UnePlaqueSeule", "100", 100, 323, 0},
        Juste {"ZerosEnTete", "050 * 07 = 0350", 350, 73, 0},
        Juste {"DeuxPlaquesEgales", "5 + 5 = 10\n10 * 10 = 100\n100 - 9", 91, 4, 7, DeuxCinq, 95},
        Juste {"AssezPresPourCinq", "75 + 10 + 9", 94, 6, 5, DeuxCinq, 100}),
    [](const testing::TestParamInfo<Juste> &info) { return std::string(info.param.Nom); });

// Ligne is 0 when the refusal concerns the whole text, as for an empty or overlong calculation;
// otherwise lines count from 1.
struct Faux
{
    const char *Nom;
    std::string Calcul;
    Raison Motif;
    int Ligne;
    std::string Message;
    Tirage Plaques = Jeu423;
};

class Refusee : public testing::TestWithParam<Faux>
{
};

TEST_P(Refusee, DitPourquoiEtOu)
{
    const Faux &cas = GetParam();
    const Verdict verdict = Verifier(cas.Plaques, 423, cas.Calcul);
    ASSERT_FALSE(verdict.Valide());
    EXPECT_EQ(verdict.Erreur->Motif, cas.Motif);
    EXPECT_EQ(verdict.Erreur->Ligne, cas.Ligne);
    EXPECT_EQ(Expliquer(*verdict.Erreur), cas.Message);
    // A refused calculation scores nothing, however close its earlier lines came.
    EXPECT_EQ(verdict.Points, 0);
    // The reading stops where the checker refuses.
    for (const LigneLue &lue : Lire(cas.Plaques, cas.Calcul))
        EXPECT_LT(lue.Ligne, std::max(verdict.Erreur->Ligne, 1));
    // Every word of the sentence goes through the translation: the workshop shows it translated.
    std::string enCapitales = Expliquer(*verdict.Erreur, [](const char *motif) {
        // Stands in for a translation by raising the letters a to z. The bytes of accented letters
        // lie outside that range and pass unchanged, so they cannot upset the count below.
        std::string texte(motif);
        for (char &c : texte)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return texte;
    });
    // These two values are quoted in the sentence as they stand, without going through the
    // callback, so they are taken out before the letters are counted. An empty value is treated as
    // not found.
    for (const std::string &valeur : {verdict.Erreur->Trouve, verdict.Erreur->Ecrit})
        if (const auto ou = valeur.empty() ? std::string::npos : enCapitales.find(valeur);
            ou != std::string::npos)
            enCapitales.erase(ou, valeur.size());
    // A lowercase letter still present belongs to a word that was put in the sentence without
    // being translated.
    EXPECT_EQ(std::count_if(enCapitales.begin(), enCapitales.end(),
                  [](char c) { return c >= 'a' && c <= 'z'; }),
        0)
        << enCapitales;
}

// One parenthesis more than the cap allows.
const std::string Profond(ProfondeurMax + 1, '(');

INSTANTIATE_TEST_SUITE_P(Calculs, Refusee,
    testing::Values(Faux {"Vide", "", Raison::CalculVide, 0, "Aucun calcul n'est écrit."},
        Faux {"BlancsSeuls", " \n\t\r\n", Raison::CalculVide, 0, "Aucun calcul n'est écrit."},
        Faux {"TropLong", std::string(LongueurMax + 1, ' '), Raison::CalculTropLong, 0,
            "Le calcul est trop long : 4000 octets au plus."},
        Faux {"NombreHorsDuTirage", "50 * 8 = 400", Raison::NombreInconnu, 1,
            "Ligne 1 : 8 n'est ni une plaque du tirage ni le résultat d'une ligne précédente."},
        Faux {"ResultatDUneLigneSuivante", "350 + 1\n50 * 7 = 350", Raison::NombreInconnu, 1,
            "Ligne 1 : 350 n'est ni une plaque du tirage ni le résultat d'une ligne précédente."},
        Faux {"NombreImmense", "123456789012345678901234567890 + 1", Raison::NombreInconnu, 1,
            "Ligne 1 : 123456789012345678901234… n'est ni une plaque du tirage ni le résultat "
            "d'une ligne précédente."},
        Faux {"PlaqueDeuxFoisSurUneLigne", "7 * 7", Raison::PlaqueDejaUtilisee, 1,
            "Ligne 1 : la plaque 7 est déjà utilisée."},
        Faux {"PlaqueReprise", "50 * 7 = 350\n\n350 + 7", Raison::PlaqueDejaUtilisee, 3,
            "Ligne 3 : la plaque 7 est déjà utilisée."},
        Faux {"CRLFPuisCRSeul", "50 * 7 = 350\r\n\r350 + 7", Raison::PlaqueDejaUtilisee, 3,
            "Ligne 3 : la plaque 7 est déjà utilisée."},
        Faux {"CrochetsSurUnResultat", "100 : 50 = 2\n[2] + 1", Raison::NombreInconnu, 2,
            "Ligne 2 : [2] n'est ni une plaque du tirage ni le résultat d'une ligne précédente."},
        Faux {"PlaqueEntreCrochetsDeuxFois", "[3] * [3]", Raison::PlaqueDejaUtilisee, 1,
            "Ligne 1 : la plaque [3] est déjà utilisée."},
        Faux {"CrochetSansFermeture", "[3 + 1", Raison::Syntaxe, 1,
            "Ligne 1 : un nombre ou une parenthèse ouvrante est attendu au lieu de « [ »."},
        Faux {"TroisiemeCinq", "5 + 5 = 10\n10 * 5", Raison::PlaqueDejaUtilisee, 2,
            "Ligne 2 : la plaque 5 est déjà utilisée.", DeuxCinq},
        Faux {"ResultatReprisDeuxFois", "50 * 7 = 350\n350 + 1\n350 + 3",
            Raison::ResultatDejaUtilise, 3, "Ligne 3 : le résultat 350 est déjà utilisé."},
        Faux {"DifferenceNegative", "3 - 7", Raison::ResultatNonPositif, 1,
            "Ligne 1 : 3 - 7 ne donne pas un entier positif."},
        Faux {"DifferenceNulle", "5 - 5 = 0", Raison::ResultatNonPositif, 1,
            "Ligne 1 : 5 - 5 ne donne pas un entier positif.", DeuxCinq},
        Faux {"DivisionInexacte", "50 * 7 = 350\n350 / 3", Raison::DivisionInexacte, 2,
            "Ligne 2 : 350 : 3 ne tombe pas juste."},
        Faux {"DivisionPlusPetitParPlusGrand", "(3 ÷ 7)", Raison::DivisionInexacte, 1,
            "Ligne 1 : 3 : 7 ne tombe pas juste."},
        // A worked-out operand is shown with where it comes from: "3 - 3" alone would read as
        // plate 3 taken twice.
        Faux {"ChaineDeSoustractions", "8 - 5 - 3", Raison::ResultatNonPositif, 1,
            "Ligne 1 : 8 - 5 - 3 se calcule (8 - 5) - 3 = 3 - 3, qui ne donne pas un entier "
            "positif.",
            HuitCinqTrois},
        Faux {"OperandeDroitCalcule", "3 - 8 / 2 = 1", Raison::ResultatNonPositif, 1,
            "Ligne 1 : 3 - 8 : 2 se calcule 3 - (8 : 2) = 3 - 4, qui ne donne pas un entier "
            "positif.",
            HuitCinqTrois},
        Faux {"ProduitDUnGroupe", "2 * (8 - 5) - 25", Raison::ResultatNonPositif, 1,
            "Ligne 1 : 2 * (8 - 5) - 25 se calcule (2 * (8 - 5)) - 25 = 6 - 25, qui ne donne pas "
            "un entier positif.",
            HuitCinqTrois},
        Faux {"DivisionInexacteApresUnProduit", "25 + 8\n33 × 5 ÷ 2", Raison::DivisionInexacte, 2,
            "Ligne 2 : 33 * 5 : 2 se calcule (33 * 5) : 2 = 165 : 2, qui ne tombe pas juste.",
            HuitCinqTrois},
        Faux {"ParenthesesEcritesParLeJoueur", "(8 - 5) - 3", Raison::ResultatNonPositif, 1,
            "Ligne 1 : (8 - 5) - 3 revient à 3 - 3, qui ne donne pas un entier positif.",
            HuitCinqTrois},
        Faux {"GroupeDivisionInexacte", "(100 + 25) / [2]", Raison::DivisionInexacte, 1,
            "Ligne 1 : (100 + 25) : [2] revient à 125 : 2, qui ne tombe pas juste.", HuitCinqTrois},
        Faux {"NombresEcritsDansUneLigneLongue", "100 + (3 - 5)", Raison::ResultatNonPositif, 1,
            "Ligne 1 : 3 - 5 ne donne pas un entier positif.", HuitCinqTrois},
        Faux {"ResultatDUneLignePrecedente", "8 - 5 = 3\n3 - 3", Raison::ResultatNonPositif, 2,
            "Ligne 2 : 3 - 3 ne donne pas un entier positif.", HuitCinqTrois},
        Faux {"ResultatEcritFaux", "50 * 7 = 351", Raison::ResultatFaux, 1,
            "Ligne 1 : le résultat écrit, 351, est faux : le calcul donne 350."},
        Faux {"ResultatFauxDUneExpression", "(100 - 1) * 3 = 300", Raison::ResultatFaux, 1,
            "Ligne 1 : le résultat écrit, 300, est faux : le calcul donne 297."},
        Faux {"OperandeManquant", "50 *", Raison::Syntaxe, 1,
            "Ligne 1 : un nombre ou une parenthèse ouvrante est attendu en fin de ligne."},
        Faux {"ResultatManquant", "50 * 7 =", Raison::Syntaxe, 1,
            "Ligne 1 : un nombre ou une parenthèse ouvrante est attendu en fin de ligne."},
        Faux {"OperationManquante", "50 7", Raison::Syntaxe, 1,
            "Ligne 1 : une opération est attendue au lieu de « 7 »."},
        Faux {"SigneInconnu", "50 ^ 7", Raison::Syntaxe, 1,
            "Ligne 1 : une opération est attendue au lieu de « ^ »."},
        Faux {"MoinsUnaire", "50 * -7", Raison::Syntaxe, 1,
            "Ligne 1 : un nombre ou une parenthèse ouvrante est attendu au lieu de « - »."},
        Faux {"Decimale", "50,5", Raison::Syntaxe, 1,
            "Ligne 1 : une opération est attendue au lieu de « , »."},
        Faux {"CaractereNonAscii", "50 € 7", Raison::Syntaxe, 1,
            "Ligne 1 : une opération est attendue au lieu de « € »."},
        Faux {"OctetInvalide", "50 \xff 7", Raison::Syntaxe, 1,
            "Ligne 1 : une opération est attendue au lieu de « \uFFFD »."},
        Faux {"ParentheseNonFermee", "(50 * 7", Raison::Syntaxe, 1,
            "Ligne 1 : une parenthèse fermante est attendue en fin de ligne."},
        Faux {"ParentheseEnTrop", "50 * 7)", Raison::Syntaxe, 1,
            "Ligne 1 : une opération est attendue au lieu de « ) »."},
        Faux {"SuiteApresLeResultat", "50 * 7 = 350 + 1", Raison::Syntaxe, 1,
            "Ligne 1 : la ligne devrait s'arrêter après le résultat au lieu de « + »."},
        Faux {"PremiereFauteDansLOrdre", "50 * 8 = 1\n)", Raison::NombreInconnu, 1,
            "Ligne 1 : 8 n'est ni une plaque du tirage ni le résultat d'une ligne précédente."},
        Faux {"TropDeParentheses", "\n" + Profond + "3" + std::string(ProfondeurMax + 1, ')'),
            Raison::TropDeParentheses, 2, "Ligne 2 : plus de 32 parenthèses ouvertes à la fois."}),
    [](const testing::TestParamInfo<Faux> &info) { return std::string(info.param.Nom); });

// The reader's division sign is used in every calculation a refusal quotes, and nowhere else.
TEST(Refusee, SigneDeDivisionDuLecteur)
{
    // The string_view makes this a comparison of characters; two plain pointers would be compared
    // by address. Any other phrase is handed back unchanged.
    const auto barre = [](const char *motif) -> std::string {
        return std::string_view(motif) == jeu::phrases::SigneDivision ? "/" : motif;
    };
    // 8 * 25 makes 200, which 3 does not divide. The sign appears three times in the sentence, and
    // each one must be the reader's.
    EXPECT_EQ(Expliquer(*Verifier(HuitCinqTrois, 423, "8 * 25 : 3").Erreur, barre),
        "Ligne 1 : 8 * 25 / 3 se calcule (8 * 25) / 3 = 200 / 3, qui ne tombe pas juste.");
    // The player's own parentheses already show the grouping, so the message goes straight to the
    // reduced form, 4 - 5.
    EXPECT_EQ(Expliquer(*Verifier(HuitCinqTrois, 423, "(8 : 2) - 5").Erreur, barre),
        "Ligne 1 : (8 / 2) - 5 revient à 4 - 5, qui ne donne pas un entier positif.");
    // Both operands are numbers as typed, so no working is shown, but the sign is still replaced.
    EXPECT_EQ(Expliquer(*Verifier(HuitCinqTrois, 423, "25 : 3").Erreur, barre),
        "Ligne 1 : 25 / 3 ne tombe pas juste.");
}

// The depth cap is a limit, not a ban: exactly that many parentheses are read, and it caps the
// nesting, not the parentheses a line opens in all.
TEST(Refusee, ParenthesesJusquALaLimite)
{
    // Wraps a text in exactly as many parentheses as the cap allows.
    const auto entre = [](const std::string &dedans) {
        return std::string(ProfondeurMax, '(') + dedans + std::string(ProfondeurMax, ')');
    };
    const Verdict imbriquees = Verifier(Jeu423, 423, entre("3 + 7"));
    ASSERT_TRUE(imbriquees.Valide()) << Expliquer(*imbriquees.Erreur);
    EXPECT_EQ(imbriquees.Valeur, 10);
    // Opens twice the cap over the whole line, but the first group is closed before the second
    // opens, so the depth never passes the cap.
    const Verdict coteACote = Verifier(Jeu423, 423, entre("3") + " + " + entre("7"));
    ASSERT_TRUE(coteACote.Valide()) << Expliquer(*coteACote.Erreur);
    EXPECT_EQ(coteACote.Valeur, 10);
}

// Texts built to be costly stay within the caps: thousands of parentheses or operations are
// refused at once, not read recursively.
TEST(Refusee, TextesHostiles)
{
    // Exactly as long as a calculation may be, so the refusal comes from the depth and not from
    // the length.
    const std::string ouvrantes(LongueurMax, '(');
    EXPECT_EQ(Verifier(Jeu423, 423, ouvrantes).Erreur->Motif, Raison::TropDeParentheses);
    std::string sommes = "100";
    // Each turn adds four characters, and the test on the size keeps the text within the length
    // cap. The first + 1 takes plate 1; the second finds it used, and that is the refusal
    // expected.
    while (sommes.size() + 4 <= LongueurMax)
        sommes += " + 1";
    EXPECT_EQ(Verifier(Jeu423, 423, sommes).Erreur->Motif, Raison::PlaqueDejaUtilisee);
    std::string lignes;
    // As many two-character lines as the cap can hold. The first takes plate 1 and each later one
    // takes the result 1 of the line before, so no plate is used twice and the value stays 1.
    while (lignes.size() + 2 <= LongueurMax)
        lignes += "1\n";
    const Verdict verdict = Verifier(Jeu423, 423, lignes);
    ASSERT_TRUE(verdict.Valide()) << "each line takes the previous line's result";
    EXPECT_EQ(verdict.Valeur, 1);
}

// What each right line took, as the board of the workshop rebuilds it from a typed calculation.
struct Lu
{
    int Ligne;
    std::int64_t Valeur;
    // The text before the equals sign, without the blanks around it. What is inside stays as
    // typed, including the player's own signs and no-break spaces.
    std::string Expression;
    // Places in the draw counted from 0, in the order the line names them: (100 - 1) * 3 gives 5,
    // 0, 1.
    std::vector<int> Plaques;
    // Earlier lines whose result this line takes, counted from 0 among the lines read and not by
    // their number in the text.
    std::vector<int> Resultats;
};

struct Lecture
{
    const char *Nom;
    std::string Calcul;
    std::vector<Lu> Lignes;
    Tirage Plaques = Jeu423;
};

class LectureDesLignes : public testing::TestWithParam<Lecture>
{
};

TEST_P(LectureDesLignes, DonneCeQueChaqueLignePrend)
{
    const Lecture &cas = GetParam();
    const std::vector<LigneLue> lues = Lire(cas.Plaques, cas.Calcul);
    // Stops the test when the sizes differ, since the loop uses one index for both lists.
    ASSERT_EQ(lues.size(), cas.Lignes.size());
    for (std::size_t i = 0; i < lues.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lues[i].Ligne, cas.Lignes[i].Ligne);
        EXPECT_EQ(lues[i].Valeur, cas.Lignes[i].Valeur);
        EXPECT_EQ(lues[i].Expression, cas.Lignes[i].Expression);
        EXPECT_EQ(lues[i].Plaques, cas.Lignes[i].Plaques);
        EXPECT_EQ(lues[i].Resultats, cas.Lignes[i].Resultats);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculs, LectureDesLignes,
    testing::Values(Lecture {"LignesDuSolveur", "50 * 7 = 350\n350 + 1 = 351",
                        {{1, 350, "50 * 7", {4, 2}, {}}, {2, 351, "350 + 1", {0}, {0}}}},
        Lecture {"PlusieursOperationsSurUneLigne", "(100 - 1) * 3 = 297\n297 + 25 * (50 - 7)",
            {{1, 297, "(100 - 1) * 3", {5, 0, 1}, {}},
                {2, 1372, "297 + 25 * (50 - 7)", {3, 4, 2}, {0}}}},
        Lecture {"JusquALaLigneRefuseeSansLesBlancs", "\n  50 × 7\t\n\n350 + 8\n100 + 1",
            {{2, 350, "50 × 7", {4, 2}, {}}}},
        Lecture {"EspacesInsecablesAutourDuResultat", "50\u00a0×\u00a07\u00a0=\u00a0350",
            {{1, 350, "50\u00a0×\u00a07", {4, 2}, {}}}},
        Lecture {"ResultatAvantPlaqueDeMemeValeur", "5 + 5 = 10\n10 * 10",
            {{1, 10, "5 + 5", {0, 1}, {}}, {2, 100, "10 * 10", {2}, {0}}}, DeuxCinq},
        Lecture {"PlaqueEntreCrochets", "100 : 50 = 2\n2 + 1 = 3\n[3] * 3 = 9",
            {{1, 2, "100 : 50", {5, 4}, {}}, {2, 3, "2 + 1", {0}, {0}},
                {3, 9, "[3] * 3", {1}, {1}}}},
        Lecture {"LigneInachevee", "50 * 7 = 350\n350 +", {{1, 350, "50 * 7", {4, 2}, {}}}},
        Lecture {"Vide", "", {}},
        Lecture {"TropLong", "100\n" + std::string(LongueurMax, ' '), {}}),
    [](const testing::TestParamInfo<Lecture> &info) { return std::string(info.param.Nom); });

// Each operation of a line, in the order it is done, with where its operands come from: what
// rebuilds the tree of a calculation written several operations to a line.
TEST(LectureDesLignes, DonneLesOperationsDeChaqueLigne)
{
    using S = Origine::Sorte;
    // Writes an operation with the source of each operand: p for a plate of the draw, r for the
    // result of an earlier line, o for an earlier operation of the same line, each followed by its
    // index from 0.
    const auto ecrire = [](const OperationLue &o) {
        const auto origine = [](const Origine &r) {
            return std::string(r.Genre == S::Plaque ? "p"
                           : r.Genre == S::Resultat ? "r"
                                                    : "o")
                + std::to_string(r.Indice);
        };
        return origine(o.Gauche) + ' ' + jeu::Signe(o.Op) + ' ' + origine(o.Droite) + " = "
            + std::to_string(o.Valeur);
    };
    const std::vector<LigneLue> lues
        = Lire(Jeu423, "(100 - 1) * 3 = 297\n297 + 25 * (50 - 7)\n[7]");
    ASSERT_EQ(lues.size(), 2u); // 7 is taken already
    std::vector<std::string> operations;
    for (const LigneLue &lue : lues) {
        for (const OperationLue &o : lue.Operations)
            operations.push_back(ecrire(o));
        // Marks the end of a line, so the expected list also shows which line each operation
        // belongs to.
        operations.emplace_back("|");
    }
    EXPECT_EQ(operations,
        (std::vector<std::string> {"p5 - p0 = 99", "o0 * p1 = 297", "|", "p4 - p2 = 43",
            "p3 * o0 = 1075", "r0 + o1 = 1372", "|"}));
    // A plate alone is a valid line, but there is nothing to work out.
    EXPECT_TRUE(Lire(Jeu423, "100").front().Operations.empty());
}

TEST(Points, RegleDeLaTelevision)
{
    // Both edges of each band are tried: 0 alone gives 10 points, 1 to 5 give 7, 6 to 10 give 5,
    // and from 11 on there are none.
    const std::pair<int, int> cas[] = {{0, 10}, {1, 7}, {5, 7}, {6, 5}, {10, 5}, {11, 0}, {898, 0}};
    for (const auto &[difference, points] : cas)
        EXPECT_EQ(PointsTelevision(difference), points) << "difference " << difference;
}

TEST(Points, IndicesDeduitsSansDescendreSousZero)
{
    // In these cases each further hint costs one point more than the one before: 1, then 1 + 2 =
    // 3, then 1 + 2 + 3 = 6.
    EXPECT_EQ(CoutIndices(0), 0);
    EXPECT_EQ(CoutIndices(1), 1);
    EXPECT_EQ(CoutIndices(2), 3);
    EXPECT_EQ(CoutIndices(3), 6);
    EXPECT_EQ(PointsManche(10, 0), 10);
    EXPECT_EQ(PointsManche(10, 2), 7);
    // Three hints cost 6, which leaves 1 of 7 points; taken from 5 they would give -1, and the
    // score is held at 0.
    EXPECT_EQ(PointsManche(7, 3), 1);
    EXPECT_EQ(PointsManche(5, 3), 0);
    EXPECT_EQ(PointsManche(0, 1), 0);
}

} // namespace

// Stands outside the unnamed namespace and still sees Jeu423 and the checker's names, because an
// unnamed namespace is visible to the code around it and the using directive inside it carries
// through.
TEST(LignesVerdict, AcceptedOrRefusedThenThePoints)
{
    // 425 is 2 away from 423, hence 7 points. A refused calculation has no value or distance to
    // show, so the reason takes the place of those two lines.
    EXPECT_EQ(LignesVerdict(Verifier(Jeu423, 423, "3 + 1 = 4\n100 * 4 = 400\n400 + 25 = 425")),
        (std::vector<std::string> {
            "Calcul accepté", "Valeur atteinte : 425", "Écart : 2", "Points : 7"}));
    EXPECT_EQ(LignesVerdict(Verifier(Jeu423, 423, "7 * 7")),
        (std::vector<std::string> {
            "Calcul refusé", "Ligne 1 : la plaque 7 est déjà utilisée.", "Points : 0"}));
}
