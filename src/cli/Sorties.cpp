/*
 * Writes a run's output through C stdio and settles its exit status. A caller may ignore what
 * EcrireSortie returns, because the stream keeps its error flag and Terminer looks at it last.
 */
#include "Sorties.h"

#include "Lecture.h"
#include "commandes/Commandes.h"

#include <cerrno>
#include <cstdio>
#include <new>

namespace cli {

bool EcrireSortie(std::string_view texte)
{
    return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

bool EcrireErreur(std::string_view ligne)
{
    const std::string texte = std::string(ligne) + '\n';
    return std::fwrite(texte.data(), 1, texte.size(), stderr) == texte.size();
}

int Terminer(int statut)
{
    // Output may still sit in the buffer, so a full disk can show only at this flush; ferror
    // catches a write that failed earlier.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        EcrireErreur("calcivore-solve : écriture impossible sur la sortie standard : "
            + TexteErreurSysteme(errno));
        return SortieErreur;
    }
    return std::ferror(stderr) ? SortieErreur : statut;
}

int Terminer(const Sortie &sortie)
{
    if (!sortie.Erreur.empty())
        EcrireErreur(sortie.Erreur);
    EcrireSortie(sortie.Texte);
    return Terminer(sortie.Statut);
}

int TerminerSurException()
{
    try {
        // Throws the current exception again to sort it by type; outside a catch clause this would
        // call std::terminate.
        throw;
    } catch (const std::bad_alloc &) {
        // Said as when the search's tables cannot be reserved, and without allocating.
        std::fwrite(commandes::MessageMemoire.data(), 1, commandes::MessageMemoire.size(), stderr);
        std::fputc('\n', stderr);
    } catch (...) {
        commandes::SignalerException("calcivore-solve");
    }
    return Terminer(SortieErreur);
}

} // namespace cli
