// Whole numbers drawn from a seed, the same on every machine and library: std::mt19937_64 (whose
// output the C++ standard fixes), and a number below n taken from its next outputs by rejection.
#pragma once

#include <cstdint>
#include <random>

namespace analyse {

class Hasard
{
public:
    explicit Hasard(std::uint64_t graine)
        : m_moteur(graine)
    { }

    // Uniform in [0, n), n > 0: an output x is kept when x < 2^64 - (2^64 mod n), and the number
    // is x mod n.
    std::uint64_t Sous(std::uint64_t n)
    {
        // 2^64 mod n, computed in 64 bits as (2^64 - n) mod n.
        const std::uint64_t reste = (0 - n) % n;
        const std::uint64_t limite = 0 - reste; // 0 stands for 2^64 when n divides it
        for (;;) {
            const std::uint64_t x = m_moteur();
            if (limite == 0 || x < limite)
                return x % n;
        }
    }

private:
    std::mt19937_64 m_moteur;
};

} // namespace analyse
