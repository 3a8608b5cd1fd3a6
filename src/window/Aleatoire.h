// The process-wide random generator of the draw command: the standard 32-bit Mersenne Twister
// (MT19937), seeded once at start-up from a millisecond clock.
#pragma once

#include <cstdint>

namespace aleatoire {

// Restarts the generator on the standard MT19937 sequence of `graine`. The window seeds it once,
// when it is created; tests call it again to replay a known sequence.
void Initialiser(std::uint32_t graine);

// The next 32-bit output of the sequence.
std::uint32_t Suivant();

// Draw of an integer from 0 to n - 1 (n >= 1): the upper 32 bits of the 64-bit product of n and
// the next output. Like the output modulo n, it is not exactly uniform when n does not divide
// 2^32: some results come from one more output than others (at most n - 1 in 2^32 apart), a bias
// far too small to matter for a target or a plate, and the draw the program means to make.
std::int32_t Tirer(std::int32_t n);

// Milliseconds of the monotonic clock, truncated to 32 bits: differs from one start to the next.
std::uint32_t Millisecondes();

} // namespace aleatoire
