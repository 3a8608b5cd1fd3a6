// Times whole searches, run by hand:
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/recherche_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
#include "commandes/Commandes.h"
#include "solver/Solveur.h"

#include <benchmark/benchmark.h>

namespace {

// avx2: whether the six-plate crossings may use AVX2 (they do only where the processor has it);
// groupes: whether they may count by groups.
void Rechercher(benchmark::State &state, jeu::Tirage plaques, std::int32_t cible, bool avx2,
    bool groupes = true)
{
    solveur::Avx2Permis = avx2;
    solveur::GroupesPermis = groupes;
    std::optional<commandes::Reponse> reponse;
    for (auto _ : state) {
        reponse = commandes::Resoudre(plaques, cible);
        benchmark::DoNotOptimize(reponse);
    }
    if (!reponse) {
        state.SkipWithError("the tables could not be reserved");
        return;
    }
    const auto &notifications = reponse->Notifications;
    state.counters["operations"] = notifications.back().NbOperations.value_or(0);
    state.counters["notifications"] = static_cast<double>(notifications.size());
    state.counters["difference"] = reponse->Difference;
    solveur::Avx2Permis = true;
    solveur::GroupesPermis = true;
}

BENCHMARK_CAPTURE(Rechercher, complete_1_1_2_2_3_3_cible_999, {1, 1, 2, 2, 3, 3}, 999, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, etape6_1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100}, 423, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, etape5_3_6_9_10_50_75_cible_999, {3, 6, 9, 10, 50, 75}, 999, true)
    ->Unit(benchmark::kMillisecond);
// The same searches without AVX2, as on a processor that lacks it.
BENCHMARK_CAPTURE(
    Rechercher, sans_avx2_complete_1_1_2_2_3_3_cible_999, {1, 1, 2, 2, 3, 3}, 999, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    Rechercher, sans_avx2_etape6_1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100}, 423, false)
    ->Unit(benchmark::kMillisecond);
// The same searches pair by pair, as before the counting by groups.
BENCHMARK_CAPTURE(
    Rechercher, par_paires_complete_1_1_2_2_3_3_cible_999, {1, 1, 2, 2, 3, 3}, 999, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, par_paires_etape6_1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100},
    423, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, par_paires_sans_avx2_complete_1_1_2_2_3_3_cible_999,
    {1, 1, 2, 2, 3, 3}, 999, false, false)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
