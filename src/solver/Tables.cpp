// The combination store: the module-wide state, the fixed tables and the best-so-far.
#include "Stockage.h"

#include <cstdio>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace solveur {

std::array<std::int32_t, NbPositions + 1> Plaques {};
std::int32_t NombreAAtteindre = 0;
std::array<std::int32_t, NiveauMax + 1> NbCombinaisons {};
std::int32_t MeilleureDifference = 1000;
RefCombinaison MeilleureCombinaison {};

namespace stockage {

    namespace {

        // One block for the whole life of the process. It is aligned to, and asked to be backed
        // by, 2 MiB pages: a full search touches nearly all of it, and a few large pages fault in
        // much faster than thousands of small ones.
        Memoire &Reserver()
        {
            constexpr std::size_t GrandePage = std::size_t {2} << 20;
            constexpr std::size_t Taille
                = (sizeof(Memoire) + GrandePage - 1) / GrandePage * GrandePage;
            void *bloc = std::aligned_alloc(GrandePage, Taille);
            if (bloc == nullptr) {
                std::fputs("calcivore: not enough memory for the solver's tables\n", stderr);
                std::abort();
            }
#ifdef MADV_HUGEPAGE
            madvise(bloc, Taille, MADV_HUGEPAGE); // a hint: without it the tables work the same
#endif
            // Memoire is an aggregate of arrays, so the allocation itself begins its lifetime;
            // nothing is read before the search writes it.
            return *static_cast<Memoire *>(bloc);
        }

    } // namespace

    Memoire &Tables = Reserver();

} // namespace stockage

Combinaison LireCombinaison(RefCombinaison ref)
{
    return stockage::Tables.Enregistrements[stockage::Position(ref.Niveau, ref.Indice)];
}

int NombrePlaquesUtilisees(const Combinaison &c)
{
    int nombre = 0;
    for (int position = 1; position <= NbPositions; ++position)
        nombre += PlaqueUtilisee(c, position);
    return nombre;
}

void EnregistrerCombinaison(const Combinaison &c)
{
    const int niveau = NombrePlaquesUtilisees(c);
    if (niveau == NiveauMax)
        stockage::ExaminerSix(c);
    else if (niveau >= 1)
        stockage::Ranger(c, niveau);
}

} // namespace solveur
