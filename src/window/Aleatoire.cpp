/*
 * Draws integers from one shared Mersenne Twister, so a replayed seed repeats results only for the
 * same sequence of calls.
 */
#include "Aleatoire.h"

#include <cassert>
#include <chrono>
#include <random>

namespace aleatoire {

namespace {
    std::mt19937 Generateur;
}

void Initialiser(std::uint32_t graine)
{
    Generateur.seed(graine);
}

std::uint32_t Suivant()
{
    return static_cast<std::uint32_t>(Generateur());
}

std::int32_t Tirer(std::int32_t n)
{
    assert(n >= 1);
    // Widened before multiplying: n = 6 and an output of 2^31 give 3 * 2^32, hence 3.
    const std::uint64_t produit = static_cast<std::uint64_t>(n) * Suivant();
    return static_cast<std::int32_t>(produit >> 32);
}

std::uint32_t Millisecondes()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace aleatoire
