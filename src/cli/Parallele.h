// Work items processed on several threads, their results written in the items' order.
//
// Items are read one after another, numbered from 0, processed on `nbFils` threads, and each
// result is handed to the writer as soon as it and every earlier one are ready, so that the output
// is the same, item for item, whatever the number of threads. At most `Fenetre(nbFils)` items are
// read and not yet written at any time: memory does not grow with the input.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cli {

// The number of threads to use when none is asked for: the processor's cores, at least one.
unsigned NbFilsParDefaut();

// How many items may be read and not yet written, for `nbFils` threads.
constexpr std::size_t Fenetre(unsigned nbFils)
{
    return 8 * std::size_t {nbFils};
}

// Reads items with `lire(item)` (false: no more items), turns each into a result with
// `traiter(item)` (no value: stop everything) and hands each result, in order, to
// `ecrire(resultat)` (false: stop everything). `lire` is called on one thread at a time and
// `ecrire` on the calling thread only, each while no lock is held; `traiter` runs on `nbFils`
// threads at once and must only touch what belongs to its item or to its thread. With one thread,
// everything runs on the calling thread, item after item. False when `traiter` or `ecrire` stopped
// the work.
template <typename Element, typename Resultat, typename Lire, typename Traiter, typename Ecrire>
bool TraiterDansLOrdre(unsigned nbFils, Lire &&lire, Traiter &&traiter, Ecrire &&ecrire)
{
    if (nbFils <= 1) {
        for (Element element; lire(element);) {
            std::optional<Resultat> resultat = traiter(element);
            if (!resultat || !ecrire(*resultat))
                return false;
        }
        return true;
    }

    const std::size_t fenetre = Fenetre(nbFils);
    std::vector<std::optional<Resultat>> prets(fenetre); // by item number modulo the window
    std::mutex verrou; // guards everything below and `prets`
    std::mutex verrouLecture;
    std::size_t nbLus = 0; // items read so far
    std::size_t nbEcrits = 0; // results written so far
    bool finLecture = false;
    bool arret = false;
    // Each side is woken only when it can go on: the writer when the result it waits for is
    // there or nothing more will come, a reader when the window has room. Waking everyone for
    // every item took a tenth of a small batch's time on two cores.
    std::condition_variable pretAEcrire;
    std::condition_variable placeLibre;
    const auto arreter = [&] { // under `verrou`
        arret = true;
        pretAEcrire.notify_all();
        placeLibre.notify_all();
    };

    const auto travailler = [&] {
        Element element;
        for (;;) {
            std::size_t numero;
            {
                // One reader at a time, and outside `verrou`: a read that waits for its input
                // must not hold back the writing of results already known.
                const std::lock_guard lecture(verrouLecture);
                {
                    std::unique_lock verrouille(verrou);
                    placeLibre.wait(verrouille,
                        [&] { return arret || finLecture || nbLus - nbEcrits < fenetre; });
                    if (arret || finLecture)
                        return;
                }
                const bool lu = lire(element);
                const std::lock_guard verrouille(verrou);
                if (!lu) {
                    finLecture = true;
                    pretAEcrire.notify_all();
                    placeLibre.notify_all();
                    return;
                }
                numero = nbLus++;
            }
            std::optional<Resultat> resultat = traiter(element);
            const std::lock_guard verrouille(verrou);
            if (!resultat) {
                arreter();
                return;
            }
            prets[numero % fenetre] = std::move(resultat);
            if (numero == nbEcrits)
                pretAEcrire.notify_one();
        }
    };

    std::vector<std::jthread> fils;
    bool complet = true;
    try {
        for (unsigned k = 0; k < nbFils; ++k)
            fils.emplace_back(travailler);
    } catch (...) {
        {
            const std::lock_guard verrouille(verrou);
            arreter();
        }
        throw; // the threads already started end at once and are joined on the way out
    }

    for (;;) {
        std::optional<Resultat> resultat;
        {
            std::unique_lock verrouille(verrou);
            pretAEcrire.wait(verrouille, [&] {
                return arret || prets[nbEcrits % fenetre].has_value()
                    || (finLecture && nbEcrits == nbLus);
            });
            if (arret) {
                complet = false;
                break;
            }
            if (!prets[nbEcrits % fenetre])
                break; // everything read has been written
            resultat = std::move(prets[nbEcrits % fenetre]);
            prets[nbEcrits % fenetre].reset();
        }
        const bool ecrit = ecrire(*resultat);
        const std::lock_guard verrouille(verrou);
        // A reader may be waiting only if the window was full.
        const bool etaitPleine = nbLus - nbEcrits >= fenetre;
        ++nbEcrits;
        if (!ecrit) {
            arreter();
            complet = false;
            break;
        }
        if (etaitPleine)
            placeLibre.notify_one();
    }
    return complet; // the threads are joined here
}

} // namespace cli
