// Writing a stored combination out as calculation steps.
#include "Solveur.h"

namespace solveur {

namespace {

    const char *TexteOperation(CodeOperation operation)
    {
        switch (operation) {
        case CodeOperation::Addition:
            return " + ";
        case CodeOperation::Soustraction:
            return " - ";
        case CodeOperation::Multiplication:
            return " * ";
        case CodeOperation::Division:
            return " : ";
        }
        return " ? ";
    }

} // namespace

void EcrireSolution(RefCombinaison ref, const PuitsLignes &puits)
{
    const Combinaison c = LireCombinaison(ref);
    // Ends the recursion: a plate's operands are both {1, 0}, which designates no stored record,
    // so they must not be followed.
    if (NombrePlaquesUtilisees(c) < 2)
        return;
    // Operands go first, so a line only uses values already obtained: "2 + 3 = 5", then "5 * 4 =
    // 20".
    EcrireSolution(c.Gauche, puits);
    EcrireSolution(c.Droite, puits);
    EcrireEtape(ref, puits);
}

void EcrireEtape(RefCombinaison ref, const PuitsLignes &puits)
{
    const Combinaison c = LireCombinaison(ref);
    // The record holds its operand values in written order, the larger first except in additions,
    // so no operand is read here.
    puits(std::to_string(c.ValeurGauche) + TexteOperation(c.Operation)
        + std::to_string(c.ValeurDroite) + " = " + std::to_string(c.Valeur));
}

} // namespace solveur
