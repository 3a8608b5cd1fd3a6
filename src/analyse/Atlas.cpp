// The atlas of the game: the targets every distinct draw reaches, the draws shared out among
// threads by index so that the result is the same whatever their number.
#include "Analyse.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace analyse {

namespace {

    constexpr std::array<std::int32_t, 14> Valeurs {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100};

    void Tirer(Jeu jeu, std::size_t depuis, Tirage &tirage, int place, std::vector<Tirage> &tous)
    {
        if (place == NbPlaques) {
            tous.push_back(tirage);
            return;
        }
        for (std::size_t i = depuis; i < Valeurs.size(); ++i) {
            const std::int32_t v = Valeurs[i];
            const int fois
                = static_cast<int>(std::count(tirage.begin(), tirage.begin() + place, v));
            const int permis = v > 10 && jeu == Jeu::Plaques24 ? 1 : 2;
            if (fois >= permis)
                continue;
            tirage[static_cast<std::size_t>(place)] = v;
            Tirer(jeu, i, tirage, place + 1, tous);
        }
    }

} // namespace

std::vector<Tirage> TousLesTirages(Jeu jeu)
{
    std::vector<Tirage> tous;
    Tirage tirage {};
    Tirer(jeu, 0, tirage, 0, tous);
    return tous;
}

std::vector<LigneAtlas> DresserAtlas(Jeu jeu, int nbFils, const Avancement &avancement)
{
    return DresserAtlas(TousLesTirages(jeu), nbFils, avancement);
}

std::vector<LigneAtlas> DresserAtlas(
    const std::vector<Tirage> &tirages, int nbFils, const Avancement &avancement)
{
    std::vector<LigneAtlas> atlas(tirages.size());
    // Small slices keep both threads busy to the end.
    constexpr std::size_t Tranche = 16;
    std::atomic<std::size_t> prochain {0};
    std::atomic<std::size_t> faits {0};
    std::mutex verrou;
    std::condition_variable fini;
    std::size_t actifs = static_cast<std::size_t>(std::max(nbFils, 1));

    const auto travailler = [&] {
        for (;;) {
            const std::size_t debut = prochain.fetch_add(Tranche);
            if (debut >= tirages.size())
                break;
            const std::size_t fin = std::min(debut + Tranche, tirages.size());
            for (std::size_t i = debut; i < fin; ++i)
                atlas[i] = {tirages[i], CiblesAtteintes(tirages[i])};
            faits += fin - debut;
        }
        const std::lock_guard garde(verrou);
        if (--actifs == 0)
            fini.notify_all();
    };
    // The calling thread only reports progress while the workers run.
    std::vector<std::thread> fils;
    for (std::size_t n = 0; n < actifs; ++n)
        fils.emplace_back(travailler);
    {
        std::unique_lock attente(verrou);
        while (!fini.wait_for(attente, std::chrono::milliseconds(200), [&] { return actifs == 0; }))
            if (avancement)
                avancement(faits.load(), tirages.size());
    }
    if (avancement)
        avancement(faits.load(), tirages.size());
    for (std::thread &f : fils)
        f.join();
    return atlas;
}

} // namespace analyse
