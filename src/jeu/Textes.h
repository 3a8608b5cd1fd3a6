// The French sentences that several programs show, each written once. The workshop shows them in
// the reader's language: each pattern is marked for Qt Linguist (context "jeu") and read through a
// Traduction; the command line and the solver window keep the French. No toolkit here.
#pragma once

#include "Motifs.h"
#include "Regles.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a pattern for Qt Linguist's lupdate, which reads this name as QT_TRANSLATE_NOOP: the
// pattern itself, unchanged.
#define PHRASE_JEU(contexte, motif) motif

namespace jeu {

// A pattern in the reader's language, given the French one (a pattern of this file).
using Traduction = std::string (*)(const char *motif);

// The French pattern itself.
std::string EnFrancais(const char *motif);

// The pattern with %1, %2, ... replaced by the values, in one pass: a value that holds "%2" is
// not read again.
std::string Remplir(std::string_view motif, std::initializer_list<ValeurPhrase> valeurs);

// A sentence of this file in the reader's language, its values in place.
std::string Dire(
    Traduction traduction, const char *motif, std::initializer_list<ValeurPhrase> valeurs = {});

// ---- The answer block of a search (the window and the command line; never translated) -------

inline constexpr std::string_view EnteteExact = "---- COMPTE EXACT ----";
inline constexpr std::string_view EnteteApprochant = "---- COMPTE APPROCHANT ----";

// "---- Différence = 918 ----".
std::string LigneDifference(std::int64_t difference);

// The header, an empty line, the steps, and when the answer is not exact an empty line and the
// difference line.
std::vector<std::string> BlocReponse(
    std::int64_t difference, const std::vector<std::string> &etapes);

// ---- The verdict on a player's calculation ---------------------------------------------------

namespace phrases {

    inline constexpr const char *CalculAccepte = PHRASE_JEU("jeu", "Calcul accepté");
    inline constexpr const char *CalculRefuse = PHRASE_JEU("jeu", "Calcul refusé");
    inline constexpr const char *ValeurAtteinte = PHRASE_JEU("jeu", "Valeur atteinte : %1");
    inline constexpr const char *Ecart = PHRASE_JEU("jeu", "Écart : %1");
    inline constexpr const char *Points = PHRASE_JEU("jeu", "Points : %1");

    // The best a draw can do for its target.
    inline constexpr const char *MeilleurExactUne
        = PHRASE_JEU("jeu", "Meilleur possible : compte exact avec 1 plaque");
    inline constexpr const char *MeilleurExact
        = PHRASE_JEU("jeu", "Meilleur possible : compte exact avec %1 plaques");
    inline constexpr const char *MeilleurApprocheUne
        = PHRASE_JEU("jeu", "Meilleur possible : à %1 près avec 1 plaque");
    inline constexpr const char *MeilleurApproche
        = PHRASE_JEU("jeu", "Meilleur possible : à %1 près avec %2 plaques");

    // Why a calculation is refused. A refusal found on a line is "Ligne n : " and the rest.
    inline constexpr const char *SurLaLigne = PHRASE_JEU("jeu", "Ligne %1 : %2");
    inline constexpr const char *CalculVide = PHRASE_JEU("jeu", "Aucun calcul n'est écrit.");
    inline constexpr const char *CalculTropLong
        = PHRASE_JEU("jeu", "Le calcul est trop long : %1 octets au plus.");
    inline constexpr const char *TropDeParentheses
        = PHRASE_JEU("jeu", "plus de %1 parenthèses ouvertes à la fois.");
    inline constexpr const char *AttenduNombre
        = PHRASE_JEU("jeu", "un nombre ou une parenthèse ouvrante est attendu");
    inline constexpr const char *AttenduOperation = PHRASE_JEU("jeu", "une opération est attendue");
    inline constexpr const char *AttenduParenthese
        = PHRASE_JEU("jeu", "une parenthèse fermante est attendue");
    inline constexpr const char *AttenduFin
        = PHRASE_JEU("jeu", "la ligne devrait s'arrêter après le résultat");
    inline constexpr const char *EnFinDeLigne = PHRASE_JEU("jeu", "%1 en fin de ligne.");
    inline constexpr const char *AuLieuDe = PHRASE_JEU("jeu", "%1 au lieu de « %2 ».");
    inline constexpr const char *NombreInconnu = PHRASE_JEU(
        "jeu", "%1 n'est ni une plaque du tirage ni le résultat d'une ligne précédente.");
    inline constexpr const char *PlaqueDejaUtilisee
        = PHRASE_JEU("jeu", "la plaque %1 est déjà utilisée.");
    inline constexpr const char *ResultatDejaUtilise
        = PHRASE_JEU("jeu", "le résultat %1 est déjà utilisé.");
    inline constexpr const char *ResultatNonPositif
        = PHRASE_JEU("jeu", "%1 ne donne pas un entier positif.");
    inline constexpr const char *DivisionInexacte = PHRASE_JEU("jeu", "%1 ne tombe pas juste.");
    // The same for a step that takes a value worked out on its line: the step as written, the
    // same with that value in parentheses, then the values it comes to ("8 - 5 - 3 se calcule
    // (8 - 5) - 3 = 3 - 3, ..."); when the player wrote the parentheses, the step and its values.
    inline constexpr const char *EtapeNonPositive
        = PHRASE_JEU("jeu", "%1 se calcule %2 = %3, qui ne donne pas un entier positif.");
    inline constexpr const char *EtapeInexacte
        = PHRASE_JEU("jeu", "%1 se calcule %2 = %3, qui ne tombe pas juste.");
    inline constexpr const char *GroupeNonPositif
        = PHRASE_JEU("jeu", "%1 revient à %2, qui ne donne pas un entier positif.");
    inline constexpr const char *GroupeInexact
        = PHRASE_JEU("jeu", "%1 revient à %2, qui ne tombe pas juste.");
    inline constexpr const char *ResultatFaux
        = PHRASE_JEU("jeu", "le résultat écrit, %1, est faux : le calcul donne %2.");

    // Why a text is not the code of a puzzle (%1: the text as given).
    inline constexpr const char *CodeCaractere = PHRASE_JEU("jeu",
        "« %1 » n'est pas un code : un code ne s'écrit qu'en chiffres et en lettres, sauf U.");
    inline constexpr const char *CodeLongueur
        = PHRASE_JEU("jeu", "« %1 » n'est pas un code : un code a %2 caractères.");
    inline constexpr const char *CodeControle = PHRASE_JEU("jeu",
        "Le code « %1 » ne se vérifie pas : un caractère est mal recopié ou deux sont inversés.");
    inline constexpr const char *CodeTirage
        = PHRASE_JEU("jeu", "Le code « %1 » ne désigne aucun tirage permis.");
    inline constexpr const char *CodeSerie
        = PHRASE_JEU("jeu", "Le code « %1 » ne désigne aucune série.");

    //: The division sign in a written calculation, "100 : 4 = 25": the reader's own sign.
    inline constexpr const char *SigneDivision = PHRASE_JEU("jeu", ":");

    // A draw the game does not allow: a value that is no plate, or one taken more often than the
    // game holds it (%1 how many in words, %2 the value, %3 the game's plates, %4 how many it
    // holds of that value, in words).
    inline constexpr const char *PasUnePlaque
        = PHRASE_JEU("jeu", "Tirage impossible : %1 n'est pas une plaque du jeu.");
    inline constexpr const char *TropDePlaquesUne = PHRASE_JEU(
        "jeu", "Tirage impossible : %1 plaques %2, le jeu à %3 plaques n'en a qu'une seule.");
    inline constexpr const char *TropDePlaques = PHRASE_JEU(
        "jeu", "Tirage impossible : %1 plaques %2, le jeu à %3 plaques n'en a que %4.");

    // The games' names (%1 the game's plates; %2 how many it holds of each value, in words).
    inline constexpr const char *NomJeuDeChaque = PHRASE_JEU("jeu", "%1 plaques (%2 de chaque)");
    inline constexpr const char *NomJeuUneGrande
        = PHRASE_JEU("jeu", "%1 plaques (une seule grande de chaque)");

    // Two to ten in words, for a sentence that counts plates or numbers: "trois plaques 100",
    // "sept nombres".
    inline constexpr const char *NombresEnLettres[]
        = {PHRASE_JEU("jeu", "deux"), PHRASE_JEU("jeu", "trois"), PHRASE_JEU("jeu", "quatre"),
            PHRASE_JEU("jeu", "cinq"), PHRASE_JEU("jeu", "six"), PHRASE_JEU("jeu", "sept"),
            PHRASE_JEU("jeu", "huit"), PHRASE_JEU("jeu", "neuf"), PHRASE_JEU("jeu", "dix")};

    // The names of the computer opponent's five strengths, from the weakest.
    inline constexpr const char *NomsForces[] = {PHRASE_JEU("jeu", "Débutant"),
        PHRASE_JEU("jeu", "Amateur"), PHRASE_JEU("jeu", "Confirmé"), PHRASE_JEU("jeu", "Maître"),
        PHRASE_JEU("jeu", "Champion")};

    // The names of the five levels of difficulty, from the first to the last.
    inline constexpr const char *NomsNiveaux[]
        = {PHRASE_JEU("jeu", "facile"), PHRASE_JEU("jeu", "abordable"), PHRASE_JEU("jeu", "moyen"),
            PHRASE_JEU("jeu", "difficile"), PHRASE_JEU("jeu", "expert")};

} // namespace phrases

// `nombre` in French words from two to ten (NombresEnLettres, a pattern to translate); null for any
// other.
constexpr const char *MotDuNombre(std::int64_t nombre)
{
    constexpr std::int64_t Premier = 2;
    constexpr auto Nombre = static_cast<std::int64_t>(std::size(phrases::NombresEnLettres));
    return nombre >= Premier && nombre < Premier + Nombre
        ? phrases::NombresEnLettres[nombre - Premier]
        : nullptr;
}

// `nombre` in the reader's words from two to ten ("trois"), in digits otherwise.
std::string NombreEnLettres(std::int64_t nombre, Traduction traduction = EnFrancais);

// The game's name, as a list of the games offers it: "28 plaques (deux de chaque)", "24 plaques
// (une seule grande de chaque)".
std::string NomJeu(Jeu jeu, Traduction traduction = EnFrancais);

// Why `plaques` is no draw of the game, naming the first plate, in the draw's order, that the game
// lacks or holds fewer of ("Tirage impossible : trois plaques 100, le jeu à 28 plaques n'en a que
// deux."); empty for a draw it allows (TiragePossible).
std::string TirageImpossible(const Tirage &plaques, Jeu jeu, Traduction traduction = EnFrancais);

// "Tirage impossible : 11 n'est pas une plaque du jeu.", for a value as written, however large.
std::string PasUnePlaque(std::string_view valeur, Traduction traduction = EnFrancais);

// A calculation as the solver and the checker write it ("100 : 4 = 25", a sign between spaces),
// with the reader's division sign.
std::string EcrireCalcul(std::string_view calcul, Traduction traduction = EnFrancais);

// "Meilleur possible : compte exact avec 4 plaques", "Meilleur possible : à 3 près avec 6
// plaques".
std::string MeilleurPossible(
    std::int64_t difference, int nbPlaques, Traduction traduction = EnFrancais);

} // namespace jeu
