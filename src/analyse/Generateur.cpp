// The puzzle setter (see Generateur.h for the rule a seed follows).
#include "Generateur.h"

#include "Difficulte.h"
#include "Hasard.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

namespace analyse {

namespace {

    int NbGrandes(const Tirage &plaques)
    {
        return static_cast<int>(std::count_if(plaques.begin(), plaques.end(), jeu::EstGrande));
    }

    // Draws chosen one at a time without repetition, each with a chance proportional to its
    // weight, through a Fenwick tree of the weights.
    class Urne
    {
    public:
        explicit Urne(const std::vector<std::uint64_t> &poids)
            : m_arbre(poids.size() + 1, 0)
        {
            for (std::size_t i = 0; i < poids.size(); ++i)
                Ajouter(i, poids[i]);
            m_total = std::accumulate(poids.begin(), poids.end(), std::uint64_t {0});
            m_poids = poids;
        }

        bool Vide() const { return m_total == 0; }

        std::size_t Tirer(Hasard &hasard)
        {
            std::uint64_t rang = hasard.Sous(m_total);
            // The first index whose running total passes `rang`.
            std::size_t position = 0;
            std::size_t pas = std::bit_floor(m_arbre.size() - 1);
            for (; pas > 0; pas /= 2)
                if (position + pas < m_arbre.size() && m_arbre[position + pas] <= rang) {
                    position += pas;
                    rang -= m_arbre[position];
                }
            Retirer(position);
            return position;
        }

    private:
        void Ajouter(std::size_t i, std::uint64_t valeur)
        {
            for (std::size_t k = i + 1; k < m_arbre.size(); k += k & (0 - k))
                m_arbre[k] += valeur;
        }

        void Retirer(std::size_t i)
        {
            const std::uint64_t valeur = m_poids[i];
            for (std::size_t k = i + 1; k < m_arbre.size(); k += k & (0 - k))
                m_arbre[k] -= valeur;
            m_total -= valeur;
            m_poids[i] = 0;
        }

        std::vector<std::uint64_t> m_arbre;
        std::vector<std::uint64_t> m_poids;
        std::uint64_t m_total = 0;
    };

    bool CarteNecessaire(const Exigences &e)
    {
        return e.Unique || e.Six || e.Approche.has_value();
    }

    // The targets of the draw worth checking: those whose map point has the property, or may have
    // it when only the distinct solutions can tell.
    std::vector<std::int32_t> Candidates(const Exigences &e, const Tirage &plaques)
    {
        std::vector<std::int32_t> cibles;
        if (!CarteNecessaire(e)) {
            cibles.resize(NbCibles);
            std::iota(cibles.begin(), cibles.end(), CibleMin);
            return cibles;
        }
        // The exact counts' solutions are counted for the whole map at once; the approaching ones,
        // rare in a draw, one target at a time.
        const bool compter = e.Unique && !e.Approche;
        for (const PointCarte &p : DresserCarte(plaques, compter)) {
            bool garde
                = e.Approche ? p.Difference >= 1 && p.Difference <= *e.Approche : p.Difference == 0;
            if (e.Six)
                garde = garde && p.PlaquesMin == NbPlaques;
            if (compter)
                garde = garde && p.NbSolutions == 1;
            if (garde)
                cibles.push_back(p.Cible);
        }
        return cibles;
    }

    bool Convient(const Exigences &e, const Tirage &plaques, std::int32_t cible)
    {
        if (e.Unique && e.Approche && ChercherToutes(plaques, cible, 0).Nombre != 1)
            return false;
        return !e.Niveau || EvaluerDifficulte(plaques, cible, e.Regles).Niveau == *e.Niveau;
    }

} // namespace

Generation Generer(const Exigences &exigences, std::uint64_t graine, const Arret &arret)
{
    std::vector<Tirage> tirages = jeu::TousLesTirages(exigences.Regles);
    if (exigences.Grandes)
        std::erase_if(
            tirages, [n = *exigences.Grandes](const Tirage &t) { return NbGrandes(t) != n; });
    std::vector<std::uint64_t> poids;
    poids.reserve(tirages.size());
    for (const Tirage &t : tirages)
        poids.push_back(jeu::FaconsDeTirer(t, exigences.Regles));

    Hasard hasard(graine);
    Urne urne(poids);
    Generation generation;
    while (!urne.Vide()) {
        if (arret && arret()) {
            generation.Issue = IssueGeneration::Interrompu;
            return generation;
        }
        const Tirage &plaques = tirages[urne.Tirer(hasard)];
        ++generation.TiragesEssayes;
        std::vector<std::int32_t> cibles = Candidates(exigences, plaques);
        // Fisher-Yates, drawn lazily: only the targets visited are placed.
        for (std::size_t i = 0; i < cibles.size(); ++i) {
            const std::size_t j = i + static_cast<std::size_t>(hasard.Sous(cibles.size() - i));
            std::swap(cibles[i], cibles[j]);
            if (Convient(exigences, plaques, cibles[i])) {
                generation.Issue = IssueGeneration::Trouve;
                generation.Resultat = {plaques, cibles[i]};
                return generation;
            }
        }
    }
    generation.Issue = IssueGeneration::Aucun;
    return generation;
}

} // namespace analyse
