// Times the rating of a puzzle, run by hand:
//   cmake --preset bench && cmake --build build/bench --target difficulte_bench -j2
//   build/bench/bench/difficulte_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "analyse/Difficulte.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void Difficulte(benchmark::State &state, jeu::Tirage plaques, std::int32_t cible)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse::EvaluerDifficulte(plaques, cible));
}

// Random deals of the game, as the calibration draws them.
void DifficulteAleatoire(benchmark::State &state)
{
    analyse::Hasard hasard(1);
    std::vector<analyse::Probleme> donnes;
    for (int i = 0; i < 1000; ++i)
        donnes.push_back(analyse::DonneAuHasard(hasard));
    std::size_t i = 0;
    for (auto _ : state) {
        const analyse::Probleme &p = donnes[i++ % donnes.size()];
        benchmark::DoNotOptimize(analyse::EvaluerDifficulte(p.Plaques, p.Cible));
    }
}

BENCHMARK(DifficulteAleatoire)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Difficulte, _1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100}, 423)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Difficulte, _1_5_7_9_10_100_cible_120, {1, 5, 7, 9, 10, 100}, 120)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Difficulte, approchant_1_1_2_2_3_3_cible_999, {1, 1, 2, 2, 3, 3}, 999)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
