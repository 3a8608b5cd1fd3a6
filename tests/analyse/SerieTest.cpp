// Series: their codes round trip for every parameter and refuse a mistyped one, the same code
// gives the same puzzles of the levels asked, and the levels rise across a series.
#include "analyse/Serie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using analyse::ParametresSerie;

// Every number, level, countdown and rule, with seeds at both ends of their range and between.
TEST(Serie, CodesRoundTripForEveryParameter)
{
    for (int nombre = analyse::SerieMin; nombre <= analyse::SerieMax; ++nombre)
        for (int niveau = analyse::NiveauxCroissants; niveau <= analyse::NiveauExpert; ++niveau)
            for (const int secondes : analyse::DureesSerie)
                for (const jeu::Jeu regle : {jeu::Jeu::Plaques28, jeu::Jeu::Plaques24})
                    for (const std::uint32_t graine : {0U, 1U, 123456789U, 4294967295U}) {
                        const ParametresSerie p {nombre, niveau, secondes, regle, graine};
                        const std::string code = analyse::CoderSerie(p);
                        ASSERT_EQ(code.size(), analyse::LongueurCodeSerie);
                        const auto lu = analyse::DecoderSerie(code);
                        ASSERT_TRUE(std::holds_alternative<ParametresSerie>(lu)) << code;
                        EXPECT_EQ(std::get<ParametresSerie>(lu), p) << code;
                    }
}

TEST(Serie, InvalidParametersHaveNoCode)
{
    const ParametresSerie bon;
    for (const ParametresSerie &p : {ParametresSerie {4}, ParametresSerie {21},
             ParametresSerie {10, 6}, ParametresSerie {10, -1}, ParametresSerie {10, 0, 50}})
        EXPECT_EQ(analyse::CoderSerie(p), "") << p.Nombre << ' ' << p.Niveau << ' ' << p.Secondes;
    EXPECT_NE(analyse::CoderSerie(bon), "");
}

// Each character changed to every other symbol, and each pair of different characters exchanged,
// side by side or not: the check refuses them all.
TEST(Serie, RefusesAChangedOrSwappedCharacter)
{
    for (const ParametresSerie &p :
        {ParametresSerie {}, ParametresSerie {20, 5, 120, jeu::Jeu::Plaques24, 4294967295U},
            ParametresSerie {7, 2, 45, jeu::Jeu::Plaques28, 2026}}) {
        const std::string code = analyse::CoderSerie(p);
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const char c : jeu::AlphabetCode) {
                if (c == code[i])
                    continue;
                std::string faux = code;
                faux[i] = c;
                EXPECT_EQ(
                    std::get<jeu::RefusCode>(analyse::DecoderSerie(faux)), jeu::RefusCode::Controle)
                    << faux;
            }
            for (std::size_t j = i + 1; j < code.size(); ++j) {
                if (code[i] == code[j])
                    continue;
                std::string echange = code;
                std::swap(echange[i], echange[j]);
                EXPECT_EQ(std::get<jeu::RefusCode>(analyse::DecoderSerie(echange)),
                    jeu::RefusCode::Controle)
                    << echange;
            }
        }
    }
}

// Read as a puzzle's code is: small letters, O, I and L; refused as it is, with a sentence of its
// own for a number that is no series.
TEST(Serie, ReadsAndRefusesCodesAsAPuzzleCodeIs)
{
    const ParametresSerie p {6, 3, 90, jeu::Jeu::Plaques24, 77};
    const std::string code = analyse::CoderSerie(p);
    ASSERT_EQ(code, "0EM00002D3");
    EXPECT_EQ(std::get<ParametresSerie>(analyse::DecoderSerie("oem00002d3")), p);
    EXPECT_EQ(
        std::get<jeu::RefusCode>(analyse::DecoderSerie("0EM0000UD3")), jeu::RefusCode::Caractere);
    EXPECT_EQ(
        std::get<jeu::RefusCode>(analyse::DecoderSerie("0EM00002D")), jeu::RefusCode::Longueur);
    EXPECT_EQ(analyse::ExpliquerRefusSerie(jeu::RefusCode::Longueur, "5WBCXEBC"),
        "« 5WBCXEBC » n'est pas un code : un code a 10 caractères.");

    // The largest number ten characters write, with its check: beyond every series.
    std::vector<unsigned> valeurs(analyse::LongueurCodeSerie - 1, 31);
    std::string trop(valeurs.size(), 'Z');
    trop += jeu::AlphabetCode[jeu::Controle(valeurs)];
    EXPECT_EQ(std::get<jeu::RefusCode>(analyse::DecoderSerie(trop)), jeu::RefusCode::AucunTirage);
    EXPECT_EQ(analyse::ExpliquerRefusSerie(jeu::RefusCode::AucunTirage, trop),
        "Le code « " + trop + " » ne désigne aucune série.");
}

// Two workshops given the same code draw the same puzzles, each of the level asked and of the
// series' rule.
TEST(Serie, TheSameCodeGivesTheSamePuzzlesOfTheLevelsAsked)
{
    const ParametresSerie p {8, analyse::NiveauxCroissants, 60, jeu::Jeu::Plaques24, 31};
    const auto lu = std::get<ParametresSerie>(analyse::DecoderSerie(analyse::CoderSerie(p)));
    const auto une = analyse::EpreuvesDe(analyse::SerieDe(lu));
    const auto deux = analyse::EpreuvesDe(analyse::SerieDe(p));
    ASSERT_EQ(une.size(), 8U);
    ASSERT_EQ(deux.size(), 8U);
    for (std::size_t i = 0; i < une.size(); ++i) {
        EXPECT_EQ(une[i].Probleme, deux[i].Probleme);
        EXPECT_EQ(une[i].Niveau, deux[i].Niveau);
        EXPECT_TRUE(jeu::TiragePossible(une[i].Probleme.Plaques, jeu::Jeu::Plaques24));
        EXPECT_EQ(analyse::EvaluerDifficulte(
                      une[i].Probleme.Plaques, une[i].Probleme.Cible, jeu::Jeu::Plaques24)
                      .Niveau,
            une[i].Niveau);
    }
    // Another seed, other puzzles.
    ParametresSerie autre = p;
    autre.Graine = 32;
    EXPECT_NE(analyse::EpreuvesDe(analyse::SerieDe(autre)).front().Probleme, une.front().Probleme);
}

// Rising levels go from 1 to 5 without a step back, each level present; one level is kept.
TEST(Serie, LevelsRiseAcrossTheSeriesOrStayAsAsked)
{
    for (int nombre = analyse::SerieMin; nombre <= analyse::SerieMax; ++nombre) {
        const auto niveaux = analyse::SerieDe({nombre, analyse::NiveauxCroissants}).Niveaux;
        ASSERT_EQ(niveaux.size(), static_cast<std::size_t>(nombre));
        EXPECT_TRUE(std::is_sorted(niveaux.begin(), niveaux.end()));
        for (int niveau = analyse::NiveauFacile; niveau <= analyse::NiveauExpert; ++niveau)
            EXPECT_EQ(std::count(niveaux.begin(), niveaux.end(), niveau) > 0, true) << nombre;
    }
    EXPECT_EQ(analyse::SerieDe({5, 4}).Niveaux, std::vector<int>(5, 4));
}

} // namespace
