// Times whole searches, run by hand:
//   cmake --workflow --preset bench (or: cmake --preset bench && cmake --build --preset bench)
//   build/bench/bench/recherche_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
#include "solver/Solveur.h"

#include <benchmark/benchmark.h>

namespace {

void Rechercher(benchmark::State &state, std::array<std::int32_t, 6> plaques, std::int32_t cible)
{
    for (int p = 1; p <= 6; ++p)
        solveur::Plaques[p] = plaques[p - 1];
    solveur::NombreAAtteindre = cible;
    int notifications = 0;
    const solveur::PuitsProgression puits
        = [&notifications](const solveur::Progression &) { ++notifications; };
    for (auto _ : state) {
        notifications = 0;
        solveur::RechercherSolution(puits);
        benchmark::DoNotOptimize(solveur::MeilleureDifference);
    }
    state.counters["operations"] = solveur::NbOperationsExaminees();
    state.counters["notifications"] = notifications;
    state.counters["difference"] = solveur::MeilleureDifference;
}

BENCHMARK_CAPTURE(Rechercher, complete_1_1_2_2_3_3_cible_999, {1, 1, 2, 2, 3, 3}, 999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, etape6_1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100}, 423)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, etape5_3_6_9_10_50_75_cible_999, {3, 6, 9, 10, 50, 75}, 999)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
