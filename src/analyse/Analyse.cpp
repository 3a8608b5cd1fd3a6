// A plain exhaustive walk: combine any two numbers of the current multiset, in every way, until
// one is left, watching every number formed on the way.
#include "Analyse.h"

#include <algorithm>
#include <limits>

namespace analyse {

namespace {

    constexpr std::int64_t ValeurMax = std::numeric_limits<std::int32_t>::max();

    struct Nombre
    {
        std::int32_t Valeur;
        int NbPlaques;
        int Cout;
        std::vector<std::string> Etapes;
    };

    struct Recherche
    {
        std::int32_t Cible;
        Optimum Meilleur;
        bool Trouve = false;

        bool MieuxQue(const Nombre &n, std::int32_t difference) const
        {
            if (!Trouve || difference != Meilleur.Difference)
                return !Trouve || difference < Meilleur.Difference;
            const Solution &s = Meilleur.LaPlusSimple;
            return n.NbPlaques != s.NbPlaques ? n.NbPlaques < s.NbPlaques : n.Cout < s.Cout;
        }

        void Examiner(const Nombre &n)
        {
            const std::int32_t difference = n.Valeur > Cible ? n.Valeur - Cible : Cible - n.Valeur;
            if (!MieuxQue(n, difference))
                return;
            Trouve = true;
            Meilleur.Difference = difference;
            Meilleur.LaPlusSimple = {n.Etapes, n.Valeur, n.NbPlaques, n.Cout};
        }

        void Parcourir(std::vector<Nombre> &nombres)
        {
            for (std::size_t i = 0; i < nombres.size(); ++i)
                for (std::size_t j = i + 1; j < nombres.size(); ++j) {
                    const Nombre a
                        = nombres[i].Valeur >= nombres[j].Valeur ? nombres[i] : nombres[j];
                    const Nombre b
                        = nombres[i].Valeur >= nombres[j].Valeur ? nombres[j] : nombres[i];
                    const std::int64_t x = a.Valeur, y = b.Valeur;
                    const std::int64_t valeurs[4] = {x + y, x - y, x * y, x % y == 0 ? x / y : 0};
                    static constexpr const char *Signes[4] = {" + ", " - ", " * ", " : "};
                    static constexpr int Couts[4] = {1, 1, 3, 3};
                    std::vector<Nombre> reste;
                    for (std::size_t k = 0; k < nombres.size(); ++k)
                        if (k != i && k != j)
                            reste.push_back(nombres[k]);
                    for (int op = 0; op < 4; ++op) {
                        if (valeurs[op] <= 0 || valeurs[op] > ValeurMax)
                            continue;
                        Nombre n {static_cast<std::int32_t>(valeurs[op]), a.NbPlaques + b.NbPlaques,
                            a.Cout + b.Cout + Couts[op], a.Etapes};
                        n.Etapes.insert(n.Etapes.end(), b.Etapes.begin(), b.Etapes.end());
                        n.Etapes.push_back(std::to_string(x) + Signes[op] + std::to_string(y)
                            + " = " + std::to_string(valeurs[op]));
                        Examiner(n);
                        reste.push_back(std::move(n));
                        Parcourir(reste);
                        reste.pop_back();
                    }
                }
        }
    };

} // namespace

bool TiragePossible(const Tirage &plaques, Jeu jeu)
{
    for (const std::int32_t valeur : plaques) {
        const bool grande = valeur == 25 || valeur == 50 || valeur == 75 || valeur == 100;
        if (!grande && (valeur < 1 || valeur > 10))
            return false;
        const auto fois = std::count(plaques.begin(), plaques.end(), valeur);
        if (fois > (grande && jeu == Jeu::Plaques24 ? 1 : 2))
            return false;
    }
    return true;
}

Optimum ChercherOptimum(const Tirage &plaques, std::int32_t cible)
{
    Recherche recherche {cible, {}, false};
    recherche.Meilleur.Cible = cible;
    std::vector<Nombre> nombres;
    for (const std::int32_t valeur : plaques) {
        nombres.push_back({valeur, 1, 0, {}});
        recherche.Examiner(nombres.back());
    }
    recherche.Parcourir(nombres);
    return recherche.Meilleur;
}

} // namespace analyse
