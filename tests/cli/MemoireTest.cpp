// Without memory for its tables, the program still starts, answers what needs no search, and
// refuses a search with a French message and status 2.
#include "Processus.h"

#include <gtest/gtest.h>

namespace {

const std::string MessageMemoire = "Pas assez de mémoire pour les tables de la recherche.\n";

TEST(Memoire, TablesThatCannotBeReservedRefuseTheSearchOnly)
{
    // The smallest address space, in steps of 256 KiB, in which the program starts at all: the
    // tables (over 2 MB) cannot fit in it.
    long limite = 0;
    for (long essai = 1024; essai <= 65536; essai += 256) {
        if (LancerLimite({"--version"}, essai).Statut == 0) {
            limite = essai;
            break;
        }
    }
    if (limite == 0)
        GTEST_SKIP() << "this build does not start within 64 MiB of address space (sanitizers)";

    const Execution aide = LancerLimite({"--help"}, limite);
    EXPECT_EQ(aide.Statut, 0);
    EXPECT_NE(aide.Sortie.find("Usage"), std::string::npos);

    for (const std::vector<std::string> &arguments :
        {std::vector<std::string> {"1", "3", "7", "25", "50", "100", "423"},
            std::vector<std::string> {"--json", "1", "3", "7", "25", "50", "100", "101"}}) {
        const Execution recherche = LancerLimite(arguments, limite);
        EXPECT_EQ(recherche.Statut, 2);
        EXPECT_EQ(recherche.Sortie, "");
        EXPECT_EQ(recherche.Erreurs, MessageMemoire);
    }
    const Execution refusee = LancerLimite({"1", "3", "7", "25", "50", "100", "1000"}, limite);
    EXPECT_EQ(refusee.Statut, 2) << "a bad target is refused before any search";
    EXPECT_EQ(refusee.Erreurs.find("mémoire"), std::string::npos);

    const Execution assez = LancerLimite({"1", "3", "7", "25", "50", "100", "423"}, limite + 16384);
    EXPECT_EQ(assez.Statut, 0);
    EXPECT_TRUE(assez.Sortie.starts_with("---- COMPTE EXACT ----\n")) << assez.Sortie;
}

} // namespace
