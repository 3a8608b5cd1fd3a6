// The six-plate crossings, four pairs at a time with AVX2.
//
// A six-plate result is only counted and compared with the target, so four pairs can be examined
// at once: their results are formed in 64-bit lanes, counted, and tested for a chance to come
// closer than the best-so-far. A group in which some pair may come closer is then replayed pair by
// pair through the full record path, in order, so the answer, the tie-breaks, the totals and the
// early stop are those of the plain crossing. The code is compiled for AVX2 function by function
// and runs only on a processor that has it; elsewhere the plain crossing runs.
#include "Croisements.h"
#include "Resultats.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CALCIVORE_AVX2 1
#include <immintrin.h>
#endif

namespace solveur {
bool Avx2Permis = true;
} // namespace solveur

namespace solveur::stockage {

#ifndef CALCIVORE_AVX2

bool CroiserVersSixAvx2(int, int, std::int32_t)
{
    return false;
}

#else

namespace {

#define AVX2 __attribute__((target("avx2")))
#define AVX2_EN_LIGNE __attribute__((target("avx2"), always_inline)) inline

    // Inverses of the values up to the largest two-plate value, 100 * 100. When a left record of
    // four plates is the smaller operand, the right one is a two-plate record, so its inverse is
    // found here.
    constexpr std::int32_t MaxPetit = 10000;
    constexpr auto InversesPetits = [] {
        std::array<std::uint64_t, MaxPetit + 1> inverses {};
        for (std::int32_t d = 1; d <= MaxPetit; ++d)
            inverses[d] = ~std::uint64_t {0} / static_cast<std::uint64_t>(d) + 1;
        return inverses;
    }();

    // What the lane tests need of the target and the best-so-far (at least 1).
    struct Seuils
    {
        __m256i Decalage; // meilleure - 1 - cible
        __m256i Limite; // 2 * meilleure - 1, sign bit flipped
        __m256i Bas; // max(cible - meilleure, 0)
        __m256i Haut; // cible + meilleure
    };

    constexpr std::int64_t Signe = std::int64_t {-1} << 63;

    AVX2_EN_LIGNE Seuils Preparer(std::int64_t cible, std::int64_t meilleure)
    {
        return {_mm256_set1_epi64x(meilleure - 1 - cible),
            _mm256_set1_epi64x((2 * meilleure - 1) ^ Signe),
            _mm256_set1_epi64x(std::max<std::int64_t>(cible - meilleure, 0)),
            _mm256_set1_epi64x(cible + meilleure)};
    }

    // |v - cible| < meilleure, as an unsigned comparison.
    AVX2_EN_LIGNE __m256i Proche(__m256i v, const Seuils &seuils)
    {
        const __m256i signe = _mm256_set1_epi64x(Signe);
        return _mm256_cmpgt_epi64(
            seuils.Limite, _mm256_xor_si256(_mm256_add_epi64(v, seuils.Decalage), signe));
    }

    struct Examen
    {
        __m256i Formes; // results formed, per lane
        __m256i PeutAmeliorer; // all ones in a lane whose pair may come closer
    };

    // The four pairs (a, b), as `CombinerDeux` would form them: the sum, the difference, the
    // product and the exact quotient, each only when it is a positive 32-bit value. invA and invB
    // are the divisibility inverses of a and b; only the smaller operand's is used.
    AVX2_EN_LIGNE Examen Examiner(
        __m256i a, __m256i b, __m256i invA, __m256i invB, __m256i valide, const Seuils &seuils)
    {
        const __m256i signe = _mm256_set1_epi64x(Signe);
        const __m256i un = _mm256_set1_epi64x(1);
        const __m256i valeurMax = _mm256_set1_epi64x(ValeurMax);

        const __m256i echange = _mm256_cmpgt_epi64(b, a);
        const __m256i grand = _mm256_blendv_epi8(a, b, echange);
        const __m256i petit = _mm256_blendv_epi8(b, a, echange);
        const __m256i inverse = _mm256_blendv_epi8(invB, invA, echange);
        const __m256i somme = _mm256_add_epi64(a, b);
        const __m256i difference = _mm256_sub_epi64(grand, petit);
        const __m256i produit = _mm256_mul_epu32(a, b); // both below 2^31

        // grand * inverse modulo 2^64, grand being below 2^32.
        const __m256i reste = _mm256_add_epi64(_mm256_mul_epu32(grand, inverse),
            _mm256_slli_epi64(_mm256_mul_epu32(grand, _mm256_srli_epi64(inverse, 32)), 32));
        const __m256i nonExacte = _mm256_cmpgt_epi64(
            _mm256_xor_si256(reste, signe), _mm256_xor_si256(_mm256_sub_epi64(inverse, un), signe));
        const __m256i egales = _mm256_cmpeq_epi64(a, b);
        const __m256i sommeTrop = _mm256_cmpgt_epi64(somme, valeurMax);
        const __m256i produitTrop = _mm256_cmpgt_epi64(produit, valeurMax);

        // Each missing result is a lane of all ones, that is -1.
        const __m256i manquants = _mm256_add_epi64(
            _mm256_add_epi64(egales, nonExacte), _mm256_add_epi64(sommeTrop, produitTrop));
        const __m256i formes
            = _mm256_and_si256(valide, _mm256_add_epi64(_mm256_set1_epi64x(4), manquants));

        // An exact quotient is closer when grand lies strictly between petit * Bas and
        // petit * Haut.
        const __m256i quotientProche = _mm256_andnot_si256(nonExacte,
            _mm256_and_si256(_mm256_cmpgt_epi64(grand, _mm256_mul_epu32(petit, seuils.Bas)),
                _mm256_cmpgt_epi64(_mm256_mul_epu32(petit, seuils.Haut), grand)));
        const __m256i peutAmeliorer
            = _mm256_or_si256(_mm256_or_si256(Proche(somme, seuils),
                                  _mm256_andnot_si256(egales, Proche(difference, seuils))),
                _mm256_or_si256(Proche(produit, seuils), quotientProche));
        return {formes, _mm256_and_si256(valide, peutAmeliorer)};
    }

    AVX2_EN_LIGNE std::int32_t Somme(__m256i v)
    {
        alignas(32) std::int64_t voies[NbVoies];
        _mm256_store_si256(reinterpret_cast<__m256i *>(voies), v);
        return static_cast<std::int32_t>(voies[0] + voies[1] + voies[2] + voies[3]);
    }

    // Lanes 0 to n - 1 set, n clamped to 0..4.
    AVX2_EN_LIGNE __m256i Premieres(std::int32_t n)
    {
        return _mm256_cmpgt_epi64(_mm256_set1_epi64x(n), _mm256_setr_epi64x(0, 1, 2, 3));
    }

    // Takes one group's examination: while no pair of a group may come closer, its counts add up
    // in the lanes of `formes`; otherwise the counts so far are handed over and `rejouer` runs
    // the group's pairs one by one. False when that reached the target.
    // The counts go to `total`, and the distance to beat is `seuil()` (at least 1).
    template <typename Seuil, typename Rejouer>
    AVX2_EN_LIGNE bool Cumuler(const Examen &examen, __m256i &formes, Seuils &seuils,
        std::int64_t cible, std::int32_t &total, Seuil &&seuil, Rejouer &&rejouer)
    {
        if (_mm256_testz_si256(examen.PeutAmeliorer, examen.PeutAmeliorer)) {
            formes = _mm256_add_epi64(formes, examen.Formes);
            return true;
        }
        total += Somme(formes);
        formes = _mm256_setzero_si256();
        if (!rejouer())
            return false;
        seuils = Preparer(cible, seuil());
        return true;
    }

    // The functions compiled for AVX2 touch no thread-local variable themselves: the callers
    // below hand them what they need, and this one and `RejouerPaireSix` read the best-so-far and
    // replay a pair out of line (compiled with the sanitizers, such an access inside them is taken
    // for a null pointer).
    [[gnu::noinline]] std::int32_t MeilleureActuelle()
    {
        return MeilleureDifference;
    }

    // Crossing with several right records per left one (right level 2 or 3): the lanes are four
    // consecutive entries of the left record's list.
    // Left records `debut` to `fin` - 1 (0-based); `total`: the count of six-plate results.
    AVX2 void CroiserListes(int niveauGauche, int niveauDroite, const Memoire &tables,
        std::int32_t debut, std::int32_t fin, std::int32_t premier, std::int64_t cible,
        std::int32_t &total)
    {
        const ListesDisjointes &listes = tables.Listes;
        Seuils seuils = Preparer(cible, MeilleureActuelle());
        __m256i formes = _mm256_setzero_si256();
        for (std::int32_t i = debut; i < fin; ++i) {
            const EnsemblePlaques masque = tables.Masques[premier + i];
            const std::int32_t a = tables.Valeurs[premier + i];
            const std::uint64_t inverseA
                = niveauGauche <= 3 ? Inverse(a) : InversesPetits[std::min(a, MaxPetit)];
            const __m256i aVoies = _mm256_set1_epi64x(a);
            const __m256i invA = _mm256_set1_epi64x(static_cast<std::int64_t>(inverseA));
            const std::int32_t finListe = listes.Fin[masque];
            for (std::int32_t k = listes.Debut[masque]; k < finListe; k += NbVoies) {
                const __m256i b = _mm256_cvtepi32_epi64(
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(&listes.Valeur[k])));
                const __m256i invB
                    = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(&listes.Inverse[k]));
                const Examen examen
                    = Examiner(aVoies, b, invA, invB, Premieres(finListe - k), seuils);
                const auto rejouer = [&] {
                    for (std::int32_t j = k; j < std::min(k + NbVoies, finListe); ++j) {
                        RejouerPaireSix(niveauGauche, i, a, niveauDroite, j);
                        if (MeilleureActuelle() == 0)
                            return false;
                    }
                    return true;
                };
                if (!Cumuler(examen, formes, seuils, cible, total, MeilleureActuelle, rejouer))
                    return;
            }
        }
        total += Somme(formes);
    }

    bool ProcesseurAvx2()
    {
        static const bool avx2 = __builtin_cpu_supports("avx2");
        return avx2;
    }

} // namespace

bool CroiserVersSixAvx2(int niveauGauche, int niveauDroite, std::int32_t debut)
{
    if (!Avx2Permis || !ProcesseurAvx2())
        return false;
    // A left record of four plates takes its inverse from the table of small values, which holds
    // whenever the right values, which are larger than it when it is the divisor, lie within the
    // table. Plates of a real draw always do.
    if (niveauGauche > 3) {
        const ListesDisjointes &listes = Tables->Listes;
        for (std::int32_t k = 0; k < listes.Fin[NbEnsembles - 1]; ++k)
            if (listes.Valeur[k] > MaxPetit)
                return false;
    }
    CroiserListes(niveauGauche, niveauDroite, *Tables, debut, NbCombinaisons[niveauGauche],
        Position(niveauGauche, 1), NombreAAtteindre, NbCombinaisons[NiveauMax]);
    return true;
}

#endif

} // namespace solveur::stockage
