// The atlas of the game: the targets every distinct draw reaches, the draws shared out among
// threads by index so that the result is the same whatever their number.
#include "Analyse.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace analyse {

std::vector<LigneAtlas> DresserAtlas(Jeu jeu, int nbFils, const Avancement &avancement)
{
    return DresserAtlas(jeu::TousLesTirages(jeu), nbFils, avancement);
}

std::vector<LigneAtlas> DresserAtlas(
    const std::vector<Tirage> &tirages, int nbFils, const Avancement &avancement)
{
    std::vector<LigneAtlas> atlas(tirages.size());
    // Small slices keep every thread busy to the end.
    constexpr std::size_t Tranche = 16;
    const std::size_t nbTranches = (tirages.size() + Tranche - 1) / Tranche;
    constexpr auto Periode = std::chrono::milliseconds(200);
    std::atomic<std::size_t> prochain {0};
    std::atomic<std::size_t> faits {0};
    std::atomic<bool> arret {false};
    std::mutex verrou;
    std::condition_variable termine;
    std::size_t nbTermines = 0; // threads started here that are done, under `verrou`
    std::exception_ptr erreur; // the first failure, under `verrou`

    const auto avancer = [&] {
        if (avancement)
            avancement(faits.load(), tirages.size());
    };
    const auto echouer = [&] {
        arret = true;
        const std::lock_guard garde(verrou);
        if (!erreur)
            erreur = std::current_exception();
    };
    // The calling thread works too, and reports progress between its slices.
    const auto travailler = [&](bool appelant) {
        try {
            auto suivant = std::chrono::steady_clock::now() + Periode;
            while (!arret) {
                const std::size_t debut = prochain.fetch_add(Tranche);
                if (debut >= tirages.size())
                    break;
                const std::size_t fin = std::min(debut + Tranche, tirages.size());
                for (std::size_t i = debut; i < fin; ++i)
                    atlas[i] = {tirages[i], CiblesAtteintes(tirages[i])};
                faits += fin - debut;
                if (appelant && std::chrono::steady_clock::now() >= suivant) {
                    avancer();
                    suivant = std::chrono::steady_clock::now() + Periode;
                }
            }
        } catch (...) {
            echouer();
        }
        if (appelant)
            return;
        const std::lock_guard garde(verrou);
        ++nbTermines;
        termine.notify_one();
    };

    // No more threads than slices: the others would only start and stop. A thread the system
    // refuses (no memory for its stack, too many threads) leaves the work to those already
    // started, the calling thread at least, and the result is the same.
    const std::size_t voulus = std::min(
        static_cast<std::size_t>(std::max(nbFils, 1)), std::max<std::size_t>(nbTranches, 1));
    std::vector<std::jthread> fils;
    try {
        fils.reserve(voulus - 1);
        while (fils.size() + 1 < voulus)
            fils.emplace_back(travailler, false);
    } catch (const std::system_error &) {
    } catch (const std::bad_alloc &) { }
    travailler(true);
    try {
        std::unique_lock attente(verrou);
        while (!termine.wait_for(attente, Periode, [&] { return nbTermines == fils.size(); })) {
            attente.unlock();
            avancer();
            attente.lock();
        }
    } catch (...) {
        echouer();
    }
    fils.clear(); // joins them
    if (erreur)
        std::rethrow_exception(erreur);
    avancer();
    return atlas;
}

} // namespace analyse
