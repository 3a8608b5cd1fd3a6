// Times the complete analysis engine, run by hand:
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/analyse_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
#include "analyse/Analyse.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void Optimum(benchmark::State &state, jeu::Tirage plaques, std::int32_t cible)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse::ChercherOptimum(plaques, cible));
}

// Seeded random deals of the game, as a batch sees them.
void OptimumAleatoire(benchmark::State &state)
{
    const std::vector<jeu::Tirage> tirages = jeu::TousLesTirages(jeu::Jeu::Plaques28);
    std::mt19937 generateur(1);
    std::vector<std::pair<jeu::Tirage, std::int32_t>> donnes;
    for (int i = 0; i < 1000; ++i) {
        const jeu::Tirage t = tirages[generateur() % tirages.size()];
        donnes.emplace_back(t, static_cast<std::int32_t>(100 + generateur() % 900));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[plaques, cible] = donnes[i++ % donnes.size()];
        benchmark::DoNotOptimize(analyse::ChercherOptimum(plaques, cible));
    }
}

void Toutes(benchmark::State &state, jeu::Tirage plaques, std::int32_t cible)
{
    std::int64_t nombre = 0;
    for (auto _ : state)
        nombre = analyse::ChercherToutes(plaques, cible).Nombre;
    state.counters["solutions"] = static_cast<double>(nombre);
}

void Carte(benchmark::State &state, jeu::Tirage plaques, bool compter)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse::DresserCarte(plaques, compter));
}

// The map with its solution counts (--carte --compter) of seeded random draws of a game, one
// after the other: the counts cost from a few to some twenty milliseconds a draw.
void CarteCompteeAleatoire(benchmark::State &state, jeu::Jeu jeu)
{
    const std::vector<jeu::Tirage> tirages = jeu::TousLesTirages(jeu);
    std::mt19937 generateur(1);
    std::vector<jeu::Tirage> choisis;
    for (int i = 0; i < 20; ++i)
        choisis.push_back(tirages[generateur() % tirages.size()]);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse::DresserCarte(choisis[i++ % choisis.size()], true));
}

// One draw of the atlas.
void Atteintes(benchmark::State &state, jeu::Tirage plaques)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse::CiblesAtteintes(plaques));
}

BENCHMARK_CAPTURE(Optimum, exact_1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100}, 423)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Optimum, approchant_1_1_2_2_3_3_cible_999, {1, 1, 2, 2, 3, 3}, 999)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OptimumAleatoire)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Toutes, _1_3_7_25_50_100_cible_423, {1, 3, 7, 25, 50, 100}, 423)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Toutes, _3_6_25_50_75_100_cible_952, {3, 6, 25, 50, 75, 100}, 952)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Carte, _1_3_7_25_50_100, {1, 3, 7, 25, 50, 100}, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Carte, compter_1_3_7_25_50_100, {1, 3, 7, 25, 50, 100}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Carte, compter_10_9_8_7_6_5, {10, 9, 8, 7, 6, 5}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CarteCompteeAleatoire, jeu28, jeu::Jeu::Plaques28)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CarteCompteeAleatoire, jeu24, jeu::Jeu::Plaques24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Atteintes, _1_3_7_25_50_100, {1, 3, 7, 25, 50, 100})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
