// Checking a player's own calculation against a draw. The calculation is text: step lines, one per
// line, the way the solver writes them ("75 * 6 = 450"), or expressions with parentheses; each
// line's result can be used by the later lines, and the last line's result is the value the player
// announces. Lines end at LF, CR LF or a lone CR (Lignes.h). Signs: + and - or − (U+2212), then ×,
// x, X or * for multiplication and :, / or ÷ for division; the "= result" part is optional. A
// number in brackets, "[9]", is a plate and never an earlier result, as the complete analysis
// writes a plate taken beside a free result of its value. No toolkit here.
#pragma once

#include "jeu/Regles.h"
#include "jeu/Textes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verification {

using jeu::Tirage;

// Nothing a player writes comes near these; beyond them the text is refused at once, which keeps
// the reading linear in time and shallow on the stack.
inline constexpr std::size_t LongueurMax = 4000; // bytes
inline constexpr int ProfondeurMax = 32; // nested parentheses

// Why a calculation is refused.
enum class Raison {
    CalculVide, // no line holds anything
    CalculTropLong, // more than LongueurMax bytes
    TropDeParentheses, // more than ProfondeurMax parentheses open at once
    Syntaxe, // the line cannot be read: see Manque and Trouve
    NombreInconnu, // neither a plate of the draw nor the result of an earlier line
    PlaqueDejaUtilisee, // every plate of that value is already used
    ResultatDejaUtilise, // every earlier result of that value is already used
    ResultatNonPositif, // a subtraction giving 0 or less
    DivisionInexacte, // a division with a remainder
    ResultatFaux, // the result written after "=" is not the line's value
};

// What the reading expected where a line could not be read.
enum class Attendu { Nombre, Operation, ParentheseFermante, FinDeLigne };

// The first fault of a calculation, in reading order.
struct Refus
{
    Raison Motif = Raison::CalculVide;
    int Ligne = 0; // from 1; 0 when the fault is the whole text's
    Attendu Manque = Attendu::Nombre; // Syntaxe
    std::string Trouve; // Syntaxe: the character met, as UTF-8; empty at the end of the line
    std::string Ecrit; // the number as written: the one refused, or the wrong result
    std::int64_t Gauche = 0; // ResultatNonPositif, DivisionInexacte: the operation
    char Signe = ' '; // '-' or ':'
    std::int64_t Droite = 0;
    // ResultatNonPositif, DivisionInexacte, when an operand is worked out on the line rather than
    // written as a number: the step as written ("8 - 5 - 3"), and the same with each worked-out
    // operand in parentheses ("(8 - 5) - 3"); both empty otherwise.
    std::string Etape;
    std::string EtapeGroupee;
    std::int64_t ValeurJuste = 0; // ResultatFaux: the line's true value
};

struct Verdict
{
    std::optional<Refus> Erreur; // none: the calculation is right
    std::int64_t Valeur = 0; // the last line's result
    std::int64_t Difference = 0; // its distance to the target
    int Points = 0; // by the television rule; 0 for a refused calculation

    bool Valide() const { return !Erreur; }
};

// Checks `calcul` against the six plates and the target. Each plate serves at most once, and so
// does each line's result; blank lines are skipped but counted in the line numbers.
Verdict Verifier(const Tirage &plaques, std::int32_t cible, std::string_view calcul);

// Where an operand of a line's operation comes from: a plate (its position in the draw), an
// earlier line's result (its index among the lines read) or an earlier operation of the same line
// (its index in LigneLue::Operations).
struct Origine
{
    enum class Sorte { Plaque, Resultat, Operation };
    Sorte Genre = Sorte::Plaque;
    int Indice = 0;
};

// One operation of a line, as it was done: the larger operand on the left for - and :.
struct OperationLue
{
    Origine Gauche;
    jeu::Operation Op = jeu::Operation::Addition;
    Origine Droite;
    std::int64_t Valeur = 0;
};

// A right line of a calculation as the checker read it: what it gives and what it took.
struct LigneLue
{
    int Ligne = 0; // from 1, blank lines counted, as in Refus
    std::int64_t Valeur = 0;
    std::string Expression; // as written, without the "= result" part and the blanks around it
    std::vector<int> Plaques; // the plates it took: positions 0 to 5 in the draw
    std::vector<int> Resultats; // the earlier lines' results it took: indices in the same list
    // In the order they were done, the last one giving the line's value; none for a line that
    // only takes a number ("450").
    std::vector<OperationLue> Operations;
};

// The leading right lines of `calcul`, up to the first refused one, read as Verifier reads them
// (blank lines skipped, each plate and each result taken once); none for a text past LongueurMax.
// What is written after the refused line is not read.
std::vector<LigneLue> Lire(const Tirage &plaques, std::string_view calcul);

// The television rule: 10 points for the exact count, 7 within 5, 5 within 10, 0 beyond.
int PointsTelevision(std::int64_t difference);

// The refusal as one sentence, with its line ("Ligne 2 : 17 n'est ni une plaque du tirage ni le
// résultat d'une ligne précédente."), in French unless a translation is given.
std::string Expliquer(const Refus &refus, jeu::Traduction traduction = jeu::EnFrancais);

// The verdict as the workshop and the command line show it: "Calcul accepté", the value reached
// and its distance to the target, or "Calcul refusé" and why; then the points.
std::vector<std::string> LignesVerdict(
    const Verdict &verdict, jeu::Traduction traduction = jeu::EnFrancais);

// A refusal's kind as a short name for scripts: "syntaxe", "plaque_deja_utilisee", ...
std::string_view CodeRaison(Raison raison);

// ---- Hints of a timed round ---------------------------------------------------------------------

// Hints come in order: whether an exact count exists, how many plates the simplest solution
// needs, its first step. Each one revealed costs more than the previous one.
inline constexpr int NbIndicesMax = 3;

// The points the first `nbIndices` hints cost together: 1, then 1 + 2, then 1 + 2 + 3.
int CoutIndices(int nbIndices);

// The points of a round: the television points less the hints' cost, never below 0.
int PointsManche(int pointsTelevision, int nbIndices);

} // namespace verification
