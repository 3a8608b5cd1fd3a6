// Checking a calculation read by LireLignes (Lecture.h): its value, its distance and its points,
// and the sentences that say why a calculation is refused.
#include "Verification.h"

#include "Lecture.h"

#include <algorithm>
#include <vector>

namespace verification {

namespace {

    // Sets only Erreur, so the other fields keep the defaults of Verdict; LignesVerdict still
    // prints Points from them for a refused calculation.
    Verdict Refuser(Refus refus)
    {
        Verdict verdict;
        verdict.Erreur = std::move(refus);
        return verdict;
    }

} // namespace

Verdict Verifier(const Tirage &plaques, std::int32_t cible, std::string_view calcul)
{
    // The length is counted in bytes and checked before any reading, so an overlong text is
    // refused as a whole, with no line number.
    if (calcul.size() > LongueurMax) {
        Refus refus;
        refus.Motif = Raison::CalculTropLong;
        return Refuser(refus);
    }
    std::vector<LigneLue> lues;
    if (auto refus = LireLignes(plaques, calcul, lues))
        return Refuser(std::move(*refus));
    // No refusal and no line read means the text is empty or holds only blank lines, which
    // LireLignes skips. The refusal is then a default-built Refus, so it depends on that type's
    // defaults.
    if (lues.empty())
        return Refuser(Refus {});

    Verdict verdict;
    // The last line gives the answer, even when an earlier one came closer: with a target of 100,
    // "10 x 10" followed by "100 + 5" is judged on 105.
    verdict.Valeur = lues.back().Valeur;
    verdict.Difference = verdict.Valeur > cible ? verdict.Valeur - cible : cible - verdict.Valeur;
    verdict.Points = PointsTelevision(verdict.Difference);
    return verdict;
}

// Drops the refusal and keeps the lines read before it: if the third line is faulty, the first two
// are returned. An overlong text gives an empty list.
std::vector<LigneLue> Lire(const Tirage &plaques, std::string_view calcul)
{
    std::vector<LigneLue> lues;
    if (calcul.size() <= LongueurMax)
        LireLignes(plaques, calcul, lues);
    return lues;
}

// Expects a distance, not a signed gap: a negative argument would pass the second test and earn 7.
// A target of 500 reached at 497 is 3 away, hence 7 points.
int PointsTelevision(std::int64_t difference)
{
    if (difference == 0)
        return 10;
    if (difference <= 5)
        return 7;
    if (difference <= 10)
        return 5;
    return 0;
}

std::string Expliquer(const Refus &refus, jeu::Traduction traduction)
{
    namespace phrases = jeu::phrases;
    const auto calcul
        = [&](const std::string &ecrit) { return jeu::EcrireCalcul(ecrit, traduction); };
    const std::string operation = calcul(
        std::to_string(refus.Gauche) + ' ' + refus.Signe + ' ' + std::to_string(refus.Droite));
    std::string texte;
    switch (refus.Motif) {
    // This case and the next return at once, because they concern the whole text and must skip the
    // line prefix added at the end.
    case Raison::CalculVide:
        return traduction(phrases::CalculVide);
    case Raison::CalculTropLong:
        return jeu::Dire(traduction, phrases::CalculTropLong, {std::to_string(LongueurMax)});
    case Raison::TropDeParentheses:
        texte = jeu::Dire(traduction, phrases::TropDeParentheses, {std::to_string(ProfondeurMax)});
        break;
    case Raison::Syntaxe: {
        // Indexed by the value of Attendu, so the entries must stay in the order of that enum.
        static constexpr const char *Manques[] = {phrases::AttenduNombre, phrases::AttenduOperation,
            phrases::AttenduParenthese, phrases::AttenduFin};
        const std::string manque = traduction(Manques[static_cast<int>(refus.Manque)]);
        // The reader leaves Trouve empty only when the line ended where something was still
        // expected.
        texte = refus.Trouve.empty()
            ? jeu::Dire(traduction, phrases::EnFinDeLigne, {manque})
            : jeu::Dire(traduction, phrases::AuLieuDe, {manque, refus.Trouve});
        break;
    }
    case Raison::NombreInconnu:
        texte = jeu::Dire(traduction, phrases::NombreInconnu, {refus.Ecrit});
        break;
    case Raison::PlaqueDejaUtilisee:
        texte = jeu::Dire(traduction, phrases::PlaqueDejaUtilisee, {refus.Ecrit});
        break;
    case Raison::ResultatDejaUtilise:
        texte = jeu::Dire(traduction, phrases::ResultatDejaUtilise, {refus.Ecrit});
        break;
    case Raison::ResultatNonPositif:
    case Raison::DivisionInexacte: {
        // The operands' values alone would hide where a worked-out one comes from: "3 - 3" of
        // "8 - 5 - 3" reads as plate 3 taken twice.
        const bool nonPositif = refus.Motif == Raison::ResultatNonPositif;
        // Etape is empty when both operands are plain numbers. "(8 - 5) - 3" is already grouped,
        // so both texts match and one is shown; "8 - 5 - 3" differs from its grouped form "(8 - 5)
        // - 3", so both are shown, then "3 - 3".
        if (refus.Etape.empty())
            texte = jeu::Dire(traduction,
                nonPositif ? phrases::ResultatNonPositif : phrases::DivisionInexacte, {operation});
        else if (refus.Etape == refus.EtapeGroupee)
            texte = jeu::Dire(traduction,
                nonPositif ? phrases::GroupeNonPositif : phrases::GroupeInexact,
                {calcul(refus.Etape), operation});
        else
            texte = jeu::Dire(traduction,
                nonPositif ? phrases::EtapeNonPositive : phrases::EtapeInexacte,
                {calcul(refus.Etape), calcul(refus.EtapeGroupee), operation});
        break;
    }
    case Raison::ResultatFaux:
        texte = jeu::Dire(
            traduction, phrases::ResultatFaux, {refus.Ecrit, std::to_string(refus.ValeurJuste)});
        break;
    }
    // Lines are numbered from 1, so zero or less means the refusal belongs to no line.
    if (refus.Ligne <= 0)
        return texte;
    return jeu::Dire(traduction, phrases::SurLaLigne, {std::to_string(refus.Ligne), texte});
}

std::vector<std::string> LignesVerdict(const Verdict &verdict, jeu::Traduction traduction)
{
    namespace phrases = jeu::phrases;
    std::vector<std::string> lignes;
    if (verdict.Erreur) {
        lignes.push_back(traduction(phrases::CalculRefuse));
        lignes.push_back(Expliquer(*verdict.Erreur, traduction));
    } else {
        lignes.push_back(traduction(phrases::CalculAccepte));
        lignes.push_back(
            jeu::Dire(traduction, phrases::ValeurAtteinte, {std::to_string(verdict.Valeur)}));
        lignes.push_back(
            jeu::Dire(traduction, phrases::Ecart, {std::to_string(verdict.Difference)}));
    }
    lignes.push_back(jeu::Dire(traduction, phrases::Points, {std::to_string(verdict.Points)}));
    return lignes;
}

std::string_view CodeRaison(Raison raison)
{
    // Indexed by the value of Raison: a new reason needs its code at the same rank here.
    static constexpr std::string_view Codes[] = {"calcul_vide", "calcul_trop_long",
        "trop_de_parentheses", "syntaxe", "nombre_inconnu", "plaque_deja_utilisee",
        "resultat_deja_utilise", "resultat_non_positif", "division_inexacte", "resultat_faux"};
    return Codes[static_cast<int>(raison)];
}

int CoutIndices(int nbIndices)
{
    // A negative count costs nothing, and hints beyond the maximum add no cost.
    const int n = std::clamp(nbIndices, 0, NbIndicesMax);
    // The nth hint costs n points, so two cost 1 + 2 = 3.
    return n * (n + 1) / 2;
}

int PointsManche(int pointsTelevision, int nbIndices)
{
    // Hints can use up the points of a round but never make it negative.
    return std::max(0, pointsTelevision - CoutIndices(nbIndices));
}

} // namespace verification
