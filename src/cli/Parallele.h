// Work items processed on several threads, their results written in the items' order.
//
// Items are read one after another, numbered from 0, processed on `nbFils` threads, and each
// result is handed to the writer as soon as it and every earlier one are ready, so that the output
// is the same, item for item, whatever the number of threads. At most `Fenetre(nbFils)` items are
// read and not yet written at any time: memory does not grow with the input.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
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
// or when no thread can be started, everything runs on the calling thread, item after item. False
// when `traiter` or `ecrire` stopped the work; what any of the three throws stops the work too and
// is thrown again on the calling thread.
template <typename Element, typename Resultat, typename Lire, typename Traiter, typename Ecrire>
bool TraiterDansLOrdre(unsigned nbFils, Lire &&lire, Traiter &&traiter, Ecrire &&ecrire)
{
    const auto unParUn = [&] {
        for (Element element; lire(element);) {
            std::optional<Resultat> resultat = traiter(element);
            if (!resultat || !ecrire(*resultat))
                return false;
        }
        return true;
    };
    if (nbFils <= 1)
        return unParUn();

    const std::size_t fenetre = Fenetre(nbFils);
    std::vector<std::optional<Resultat>> prets(fenetre); // by item number modulo the window
    std::mutex verrou; // guards everything below and `prets`
    std::mutex verrouLecture;
    std::size_t nbLus = 0; // items read so far
    std::size_t nbEcrits = 0; // results written so far
    bool finLecture = false;
    bool arret = false;
    std::exception_ptr erreur; // what a thread threw first, thrown again on the calling thread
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

    const auto traiterLesElements = [&] {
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

    // An exception thrown on a thread, such as std::bad_alloc, stops everything and is thrown
    // again on the calling thread once the threads are joined, rather than ending the process.
    const auto travailler = [&] {
        try {
            traiterLesElements();
        } catch (...) {
            const std::lock_guard verrouille(verrou);
            if (!erreur)
                erreur = std::current_exception();
            arreter();
        }
    };

    // The results in order, on the calling thread. False when the work was stopped.
    const auto ecrireDansLOrdre = [&] {
        for (;;) {
            std::optional<Resultat> resultat;
            {
                std::unique_lock verrouille(verrou);
                pretAEcrire.wait(verrouille, [&] {
                    return arret || prets[nbEcrits % fenetre].has_value()
                        || (finLecture && nbEcrits == nbLus);
                });
                if (arret)
                    return false;
                if (!prets[nbEcrits % fenetre])
                    return true; // everything read has been written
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
                return false;
            }
            if (etaitPleine)
                placeLibre.notify_one();
        }
    };

    // A thread the system refuses (no memory for its stack, too many threads) leaves the items to
    // those already started; without any, nothing has been read and the calling thread does it
    // all. The output is the same.
    std::vector<std::jthread> fils;
    try {
        fils.reserve(nbFils);
        while (fils.size() < nbFils)
            fils.emplace_back(travailler);
    } catch (const std::system_error &) {
    } catch (const std::bad_alloc &) { }
    if (fils.empty())
        return unParUn();

    bool complet = false;
    try {
        complet = ecrireDansLOrdre();
    } catch (...) {
        const std::lock_guard verrouille(verrou);
        arreter();
        throw; // the threads end at once and are joined on the way out
    }
    fils.clear(); // joins them
    if (erreur)
        std::rethrow_exception(erreur);
    return complet;
}

} // namespace cli
