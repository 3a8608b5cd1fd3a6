// The combination store: the module-wide state, the tables and the best-so-far.
#include "Stockage.h"

#include <cassert>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace solveur {

constinit thread_local std::array<std::int32_t, NbPositions + 1> Plaques {};
constinit thread_local std::int32_t NombreAAtteindre = 0;
constinit thread_local std::array<std::int32_t, NiveauMax + 1> NbCombinaisons {};
constinit thread_local std::int32_t MeilleureDifference = EcartAucun;
constinit thread_local RefCombinaison MeilleureCombinaison {};

namespace stockage {

    constinit thread_local Memoire *Tables = nullptr;
    constinit thread_local Combinaison MeilleureSix {};

    namespace {
        constexpr std::align_val_t AlignementPage {4096};

        struct Rendre
        {
            void operator()(Memoire *tables) const { ::operator delete(tables, AlignementPage); }
        };

        // Owns this thread's tables and gives them back when the thread ends.
        thread_local std::unique_ptr<Memoire, Rendre> Proprietaire;
        constinit thread_local bool PagesPreparees = false;
    } // namespace

    void PreparerPages()
    {
        if (PagesPreparees)
            return;
        PagesPreparees = true;
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        // The first touch of each page of fresh memory is a fault, 5 to 25 µs each on a virtual
        // machine: a search that goes past stage 3 touches some fifty pages of the tables (the
        // table of groups alone is sixteen), a full search all of them. One call maps them all
        // for a fraction of that; stage 2 touches too few to be worth it. Where the kernel lacks
        // it, the pages are faulted in as they are touched.
        madvise(Tables, sizeof(Memoire), MADV_POPULATE_WRITE);
#endif
    }

} // namespace stockage

bool ReserverTables()
{
    using stockage::Memoire;
    if (stockage::Tables != nullptr)
        return true;
    // Left uninitialised: nothing is read before the search writes it, and untouched pages cost
    // nothing, so a search that stops early pays only for what it fills. Page-aligned, so that
    // `PreparerPages` can map them in one call.
    static_assert(std::is_trivially_destructible_v<Memoire>);
    void *bloc = ::operator new(sizeof(Memoire), stockage::AlignementPage, std::nothrow);
    if (bloc == nullptr)
        return false;
    stockage::Proprietaire.reset(new (bloc) Memoire);
    stockage::Tables = stockage::Proprietaire.get();
    return true;
}

namespace {

    // The three fields of a stored record: from its table, or for level 5 from the records kept
    // for the write-out.
    stockage::ChampsStockes LireChamps(RefCombinaison ref)
    {
        const stockage::Memoire &tables = *stockage::Tables;
        if (ref.Niveau == stockage::NiveauCinq) {
            const stockage::EtatCinq &cinq = tables.Cinq;
            for (const stockage::ChampsStockes &garde : {cinq.Meilleur, cinq.GaucheSix})
                if (garde.Indice == ref.Indice)
                    return garde;
            assert(cinq.Dernier.Indice == ref.Indice);
            return cinq.Dernier;
        }
        return stockage::Garder(tables, ref.Indice, stockage::Position(ref.Niveau, ref.Indice));
    }

} // namespace

Combinaison LireCombinaison(RefCombinaison ref)
{
    if (ref.Niveau == NiveauMax)
        return stockage::MeilleureSix;
    namespace o = stockage::origine;
    const stockage::ChampsStockes champs = LireChamps(ref);
    const std::uint32_t origine = champs.Origine;
    const auto champ = [origine](int decalage, int bits) {
        return static_cast<std::int32_t>((origine >> decalage) & ((1U << bits) - 1));
    };
    const RefCombinaison haut {
        static_cast<std::uint8_t>(champ(o::DecalageNiveauHaut, 3)), champ(0, o::BitsHaut)};
    const RefCombinaison bas {static_cast<std::uint8_t>(champ(o::DecalageNiveauBas, 3)),
        champ(o::DecalageBas, o::BitsBas)};
    const bool echange = champ(o::DecalageEchange, 1) != 0;
    // A plate has no operands, and its operand values are never read: they are left 0.
    const auto valeur = [](RefCombinaison r) { return r.Indice == 0 ? 0 : LireChamps(r).Valeur; };

    Combinaison c;
    c.Gauche = echange ? bas : haut;
    c.Droite = echange ? haut : bas;
    c.Utilisees = champs.Masque;
    c.ValeurGauche = valeur(c.Gauche);
    c.Operation = static_cast<CodeOperation>(champ(o::DecalageOperation, 2));
    c.ValeurDroite = valeur(c.Droite);
    c.Valeur = champs.Valeur;
    return c;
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
