// The atlas on many more threads than there are cores, or slices of work to share out: it ends,
// and its result and progress are the same whatever the number of threads.
#include "analyse/Analyse.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jeu::Tirage;

TEST(FilsAtlas, SameResultOnFarMoreThreadsThanWork)
{
    const std::vector<Tirage> jeu = jeu::TousLesTirages(jeu::Jeu::Plaques24);
    std::vector<analyse::Atteintes> attendues;
    for (std::size_t i = 0; i < 300; ++i)
        attendues.push_back(analyse::CiblesAtteintes(jeu[i]));
    // Nothing, less than a slice, a few slices, more slices than two threads take at once.
    for (const std::size_t nbTirages : {0, 1, 17, 40, 300}) {
        const std::vector<Tirage> tirages(jeu.begin(), jeu.begin() + nbTirages);
        for (const int nbFils : {1, 2, 3, 64, 129, 256}) {
            SCOPED_TRACE(testing::Message() << nbTirages << " draws, " << nbFils << " threads");
            std::size_t faits = 0, total = 0;
            const auto atlas = analyse::DresserAtlas(
                tirages, nbFils, [&](std::size_t f, std::size_t t) { faits = f, total = t; });
            ASSERT_EQ(atlas.size(), nbTirages);
            for (std::size_t i = 0; i < nbTirages; ++i) {
                EXPECT_EQ(atlas[i].Plaques, tirages[i]);
                EXPECT_EQ(atlas[i].Cibles, attendues[i]);
            }
            EXPECT_EQ(faits, nbTirages) << "the last progress is the whole";
            EXPECT_EQ(total, nbTirages);
        }
    }
}

} // namespace
