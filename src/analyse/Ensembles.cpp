#include "Ensembles.h"

namespace analyse::detail {

namespace {

    // Values below this bound are sorted and freed of duplicates by marking them in a bit table,
    // read back in order; the few above it by sorting. Every five-plate value lies below it.
    constexpr std::int64_t BorneMarquage = 1 << 18;

} // namespace

// The bit table that sorts a subset's values and removes their duplicates, one per Ensembles: a
// table per thread would need a destructor registered in each thread, which the C library
// cannot do without memory, and aborts.
class Marquage
{
public:
    void Ajouter(std::int64_t v)
    {
        if (v < BorneMarquage) {
            const auto mot = static_cast<std::size_t>(v >> 6);
            if (Mots_[mot] == 0)
                Touches_.push_back(static_cast<std::uint32_t>(mot));
            Mots_[mot] |= std::uint64_t {1} << (v & 63);
        } else {
            Grands_.push_back(static_cast<std::int32_t>(v));
        }
    }

    // The values added, sorted, each once; the table is left empty for the next set.
    void Vider(std::vector<std::int32_t> &valeurs)
    {
        std::sort(Touches_.begin(), Touches_.end());
        for (const std::uint32_t mot : Touches_) {
            for (std::uint64_t bits = Mots_[mot]; bits != 0; bits &= bits - 1)
                valeurs.push_back(
                    static_cast<std::int32_t>((std::int64_t {mot} << 6) + std::countr_zero(bits)));
            Mots_[mot] = 0;
        }
        Touches_.clear();
        std::sort(Grands_.begin(), Grands_.end());
        Grands_.erase(std::unique(Grands_.begin(), Grands_.end()), Grands_.end());
        valeurs.insert(valeurs.end(), Grands_.begin(), Grands_.end());
        Grands_.clear();
    }

private:
    std::vector<std::uint64_t> Mots_ = std::vector<std::uint64_t>(BorneMarquage / 64, 0);
    std::vector<std::uint32_t> Touches_; // words that were empty, in the order first marked
    std::vector<std::int32_t> Grands_;
};

Ensembles::Ensembles(const Tirage &plaques, int niveauStocke)
    : Plaques_(plaques)
    , NiveauStocke_(std::min(niveauStocke, NbPlaques - 1))
{
    Marquage marquage;
    for (unsigned m = 0; m < NbMasques; ++m)
        Canonique_[m] = static_cast<std::uint8_t>(jeu::MasqueCanonique(plaques, m));
    for (int n = 1; n <= NbPlaques; ++n)
        for (int m = 1; m < NbMasques; ++m)
            if (NbPlaquesDe(m) == n && Canonique(m) == m)
                ListeCanoniques_.push_back(m);

    for (const int m : ListeCanoniques_) {
        auto &coupes = Coupes_[static_cast<std::size_t>(m)];
        const int bas = m & -m;
        for (int a = (m - 1) & m; a > 0; a = (a - 1) & m)
            if (a & bas) {
                const int ca = Canonique(a), cb = Canonique(m ^ a);
                coupes.emplace_back(std::min(ca, cb), std::max(ca, cb));
            }
        std::sort(coupes.begin(), coupes.end());
        coupes.erase(std::unique(coupes.begin(), coupes.end()), coupes.end());
        if (Stocke(m))
            Construire(m, marquage);
    }
}

std::vector<std::int64_t> ResultatsNonStockes(
    const Ensembles &e, int masque, std::int64_t bas, std::int64_t haut)
{
    std::vector<std::int64_t> resultats;
    ParcourirCoupes(e, masque, bas, haut,
        [&resultats](std::int64_t r, Operation, int, std::int64_t, int, std::int64_t) {
            resultats.push_back(r);
        });
    return resultats;
}

bool Ensembles::Contient(int masque, std::int64_t valeur) const
{
    if (Stocke(masque)) {
        const auto &v = Valeurs(masque);
        return std::binary_search(v.begin(), v.end(), valeur);
    }
    bool trouve = false;
    ParcourirValeurs(*this, masque, valeur, valeur, [&trouve](std::int64_t) { trouve = true; });
    return trouve;
}

void Ensembles::Construire(int masque, Marquage &marquage)
{
    auto &valeurs = Valeurs_[static_cast<std::size_t>(masque)];
    if (NbPlaquesDe(masque) == 1) {
        valeurs.push_back(
            Plaques_[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(masque)))]);
        return;
    }
    // A five-plate value is only ever combined with the one plate left, and the results worth
    // anything are below BorneUtile.
    std::int64_t plafond = ValeurMax;
    if (NbPlaquesDe(masque) == NbPlaques - 1) {
        const std::int64_t reste = Plaques_[static_cast<std::size_t>(
            std::countr_zero(static_cast<unsigned>(MasquePlein ^ masque)))];
        plafond = std::max<std::int64_t>(BorneUtile + reste, BorneUtile * reste);
    }
    const auto garder = [&marquage, plafond](std::int64_t v) {
        if (v > 0 && v <= plafond)
            marquage.Ajouter(v);
    };
    for (const auto &[ma, mb] : Coupes(masque))
        for (const std::int32_t xi : Valeurs(ma))
            for (const std::int32_t yi : Valeurs(mb)) {
                const auto x = static_cast<std::uint32_t>(std::max(xi, yi));
                const auto y = static_cast<std::uint32_t>(std::min(xi, yi));
                garder(std::int64_t {x} + y);
                garder(std::int64_t {x} - y);
                garder(std::int64_t {x} * y);
                // 32-bit division: several times cheaper than the 64-bit one.
                if (x % y == 0)
                    garder(x / y);
            }
    marquage.Vider(valeurs);
}

} // namespace analyse::detail
