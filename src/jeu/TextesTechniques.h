// The words of the techniques and of the comment on a player's answer, in French, each marked for
// Qt Linguist (context "jeu") like the sentences of Textes.h, and read through a Traduction. No
// toolkit here.
#pragma once

#include "Textes.h"

#include <array>

namespace jeu::phrases {

// The techniques, in the order in which they are best learnt (analyse::Technique's order).
inline constexpr std::array<const char *, 7> NomsTechniques {
    PHRASE_JEU("jeu", "Multiplier puis ajuster"),
    PHRASE_JEU("jeu", "Les centaines puis le reste"),
    PHRASE_JEU("jeu", "Dépasser puis retrancher"),
    PHRASE_JEU("jeu", "Ajuster puis multiplier"),
    PHRASE_JEU("jeu", "Construire le multiplicateur"),
    PHRASE_JEU("jeu", "Deux produits"),
    PHRASE_JEU("jeu", "Diviser"),
};

inline constexpr std::array<const char *, 7> ExplicationsTechniques {
    PHRASE_JEU("jeu",
        "Cherchez un produit proche du compte, le plus souvent une grande plaque par une petite, "
        "puis ajoutez ou retirez les plaques qui restent pour combler l'écart."),
    PHRASE_JEU("jeu",
        "Faites d'abord les centaines du compte (100 * 4, 75 + 25, 50 * 8), puis le reste, de 1 à "
        "99, avec les plaques qui restent : deux petits calculs au lieu d'un grand."),
    PHRASE_JEU("jeu",
        "Quand aucun produit ne tombe juste en dessous du compte, visez au-dessus et retirez "
        "l'excédent : retrancher 25 se fait aussi bien qu'ajouter 7."),
    PHRASE_JEU("jeu",
        "Quand le compte est un multiple d'une petite plaque, divisez-le de tête par elle : il "
        "reste à faire le quotient, souvent une grande plaque à peine corrigée, puis à "
        "multiplier."),
    PHRASE_JEU("jeu",
        "Le multiplicateur qu'il faut n'est pas toujours sur la table : faites-le avec de petites "
        "plaques (9 + 8 = 17, 3 + 1 = 4, 10 - 2 = 8), puis multipliez."),
    PHRASE_JEU("jeu",
        "Un grand compte se coupe en deux produits que l'on ajoute ou que l'on retranche, chacun "
        "fait avec ses propres plaques."),
    PHRASE_JEU("jeu",
        "Une division donne la plaque qui manque (100 : 4 = 25, 6 : 3 = 2), ou ramène un grand "
        "produit au compte."),
};

// The comment on a player's answer: a fact and a way.
inline constexpr const char *CommeVous = PHRASE_JEU("jeu", "Jusqu'à %1, comme vous ; puis %2.");
inline constexpr const char *CommeVousJusquauBout = PHRASE_JEU("jeu", "Jusqu'à %1, comme vous.");
inline constexpr const char *UneVoie = PHRASE_JEU("jeu", "Une voie : %1.");
inline constexpr const char *LaPlusSimple = PHRASE_JEU("jeu", "La plus simple : %1.");
inline constexpr const char *EstLaPlusSimple
    = PHRASE_JEU("jeu", "C'est la solution la plus simple.");
inline constexpr const char *TechniqueUtilisee = PHRASE_JEU("jeu", "Technique : %1.");
inline constexpr const char *TechniquesUtilisees = PHRASE_JEU("jeu", "Techniques : %1.");
// Between steps, and between the names of techniques.
inline constexpr const char *SeparateurEtapes = PHRASE_JEU("jeu", " ; ");
inline constexpr const char *SeparateurNoms = PHRASE_JEU("jeu", ", ");

} // namespace jeu::phrases
