// Without memory for its tables, the program still starts, answers what needs no search, and
// refuses a search with a French message and status 2; every other mode either works or says the
// same, whatever the limit.
#include "Processus.h"

#include <gtest/gtest.h>

namespace {

const std::string MessageMemoire = "Pas assez de mémoire pour les tables de la recherche.\n";

// The smallest address space, in steps of 256 KiB, in which the program starts and writes its
// help, its longest answer that needs no search; 0 when it does not within 64 MiB (the sanitizers
// reserve far more).
long LimiteDeDemarrage()
{
    static const long limite = [] {
        // One try at the top first: under the sanitizers, the whole search would take each case of
        // this suite, a process of its own, some twenty seconds.
        if (LancerLimite({"--help"}, 65536).Statut != 0)
            return 0L;
        for (long essai = 1024; essai <= 65536; essai += 256)
            if (LancerLimite({"--help"}, essai).Statut == 0)
                return essai;
        return 0L;
    }();
    return limite;
}

TEST(Memoire, TablesThatCannotBeReservedRefuseTheSearchOnly)
{
    // The tables (over 2 MB) cannot fit in the smallest address space the program starts in.
    const long limite = LimiteDeDemarrage();
    if (limite == 0)
        GTEST_SKIP() << "this build does not start within 64 MiB of address space (sanitizers)";

    // The help is formatted from every option at once: its heap may outgrow the first 132 KiB that
    // glibc takes, and grow by a mapping of 1 MiB, half what the tables would take.
    const Execution aide = LancerLimite({"--help"}, limite + 1024);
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

struct Mode
{
    const char *Nom;
    std::vector<std::string> Arguments;
    std::string Entree;
};

void PrintTo(const Mode &mode, std::ostream *flux)
{
    *flux << mode.Nom;
}

class SousLimite : public testing::TestWithParam<Mode>
{
};

// From the smallest space upwards: the analyses' own tables, the threads' stacks (8 MiB each)
// and the atlas's output each run short somewhere in this range.
TEST_P(SousLimite, WorksOrSaysThereIsNotEnoughMemory)
{
    const long limite = LimiteDeDemarrage();
    if (limite == 0)
        GTEST_SKIP() << "this build does not start within 64 MiB of address space (sanitizers)";
    for (const long enPlus : {0, 512, 2048, 8192, 16384}) {
        const Execution r = LancerLimite(GetParam().Arguments, limite + enPlus, GetParam().Entree);
        SCOPED_TRACE(testing::Message() << limite + enPlus << " KiB");
        if (r.Statut == 0) {
            EXPECT_NE(r.Sortie, "");
        } else {
            EXPECT_EQ(r.Statut, 2);
            EXPECT_EQ(r.Erreurs, MessageMemoire);
        }
    }
}

const std::string Ligne = "1 3 7 25 50 100 423\n";

INSTANTIATE_TEST_SUITE_P(Memoire, SousLimite,
    testing::Values(Mode {"Search", {"--progress", "1", "3", "7", "25", "50", "100", "423"}, ""},
        Mode {"Batch", {"--batch", "--jobs", "2"}, Ligne + Ligne},
        Mode {"Optimal", {"--optimal", "--json", "1", "3", "7", "25", "50", "100", "423"}, ""},
        Mode {"Toutes", {"--toutes", "1", "3", "7", "25", "50", "100", "423"}, ""},
        Mode {"Carte", {"--carte", "--compter", "1", "3", "7", "25", "50", "100"}, ""},
        Mode {"CarteBatch", {"--carte", "--compter", "--batch", "--jobs", "2"},
            "1 3 7 25 50 100\n2 4 6 8 75 100\n"},
        Mode {"Atlas", {"--atlas", "--jeu", "24", "--json", "--jobs", "2"}, ""},
        Mode {"Generer", {"--generer", "--graine", "3"}, ""},
        Mode {"Verifier", {"--verifier", "1", "3", "7", "25", "50", "100", "423"},
            "50 * 7 = 350\n350 + 100 = 450\n450 - 25 = 425\n"}),
    [](const testing::TestParamInfo<Mode> &info) { return std::string(info.param.Nom); });

} // namespace
