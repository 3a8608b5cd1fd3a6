/*
 * Finds the distinct forms that make a value from a set of plates, by recursion with a memory.
 * Liste looks the pair up in a hash table; on a miss, Calculer takes the splits from VoiesDe,
 * calls Liste for both operands, composes their forms pair by pair and lets Retenir drop the
 * repeats. A finished list is appended to Numeros_ and keeps its index, while a pointer into the
 * growing arrays may not outlast the next call.
 */
#include "Repertoire.h"

#include <algorithm>

namespace analyse::detail {

Repertoire::Repertoire(const Ensembles &ensembles)
    : Ensembles_(ensembles)
{
    Petites_.fill(NonMarque);
}

bool Repertoire::ContientHorsBits(int masque, std::int64_t valeur)
{
    if (!Ensembles_.Stocke(masque))
        return Ensembles_.Contient(masque, valeur);
    // The values are in increasing order, so the last one rules out a larger value without a
    // search.
    if (valeur >= BornePetites)
        return valeur <= Ensembles_.Valeurs(masque).back() && Ensembles_.Contient(masque, valeur);
    constexpr std::size_t NbMots = BornePetites / 64;
    std::uint32_t &debut = Petites_[static_cast<std::size_t>(masque)];
    if (debut == NonMarque) {
        debut = static_cast<std::uint32_t>(Bits_.size());
        Bits_.resize(Bits_.size() + NbMots, 0);
        for (const std::int32_t v : Ensembles_.Valeurs(masque)) {
            if (v >= BornePetites)
                break;
            // Word v / 64, bit v mod 64: 100 sets bit 36 of word 1 among the mask's 64 words.
            Bits_[debut + static_cast<std::size_t>(v >> 6)] |= std::uint64_t {1} << (v & 63);
        }
    }
    return (Bits_[debut + static_cast<std::size_t>(valeur >> 6)] >> (valeur & 63) & 1) != 0;
}

std::span<const std::uint32_t> Repertoire::FormesDe(int masque, std::int32_t valeur)
{
    const Plage liste = Listes_[Liste(masque, valeur)];
    return {Numeros_.data() + liste.Debut, liste.Nombre};
}

namespace {

    std::size_t Place(std::uint64_t cle, std::size_t masque)
    {
        // `masque` is the table's size less one here, not a set of plates: as the size is a power
        // of two, the & is a modulo.
        return static_cast<std::size_t>(Melanger(cle)) & masque;
    }

} // namespace

std::uint32_t Repertoire::Liste(int masque, std::int32_t valeur)
{
    const std::uint64_t cle
        = (static_cast<std::uint64_t>(masque) << 32) | static_cast<std::uint32_t>(valeur);
    // An empty place ends the probe; there is always one, since the table is at most half full.
    for (std::size_t i = Place(cle, Cles_.size() - 1); Cles_[i] != 0;
         i = (i + 1) & (Cles_.size() - 1))
        if (Cles_[i] == cle)
            return Indices_[i];
    // Working it out adds other lists and may grow the table: its place is sought afresh.
    const std::uint32_t indice = Calculer(masque, valeur);
    std::size_t i = Place(cle, Cles_.size() - 1);
    while (Cles_[i] != 0)
        i = (i + 1) & (Cles_.size() - 1);
    Cles_[i] = cle;
    Indices_[i] = indice;
    // Each list has its key by now, so counting lists counts keys: the 513th (1026 > 1024) doubles
    // the first table.
    if (2 * Listes_.size() > Cles_.size())
        Agrandir();
    return indice;
}

void Repertoire::Agrandir()
{
    std::vector<std::uint64_t> cles(2 * Cles_.size(), 0);
    std::vector<std::uint32_t> indices(cles.size(), 0);
    for (std::size_t j = 0; j < Cles_.size(); ++j)
        if (Cles_[j] != 0) {
            std::size_t i = Place(Cles_[j], cles.size() - 1);
            while (cles[i] != 0)
                i = (i + 1) & (cles.size() - 1);
            cles[i] = Cles_[j];
            indices[i] = Indices_[j];
        }
    Cles_ = std::move(cles);
    Indices_ = std::move(indices);
}

void Repertoire::OuvrirFenetre(std::int32_t bas, std::int32_t haut)
{
    Trouvees6_.clear();
    ParcourirCoupes(Ensembles_, MasquePlein, bas, haut,
        [this](std::int64_t r, Operation op, int mg, std::int64_t g, int md, std::int64_t d) {
            Trouvees6_.push_back({r, {op, mg, g, md, d}});
        });
    // Each value's ways in the order of Voies, so that the forms come in the same order.
    std::sort(Trouvees6_.begin(), Trouvees6_.end());
    Trouvees6_.erase(std::unique(Trouvees6_.begin(), Trouvees6_.end()), Trouvees6_.end());
    FenetreBas_ = bas;
    FenetreHaut_ = haut;
    VoiesFenetre_.clear();
    // Counts go one place further than their value, so that the running sums become beginnings:
    // for the window [100, 102] with 2, 0 and 3 ways, {0, 2, 0, 3} becomes {0, 2, 2, 5}, and 101
    // gets the empty range from 2 to 2.
    DebutsFenetre_.assign(static_cast<std::size_t>(haut - bas) + 2, 0);
    for (const auto &[valeur, voie] : Trouvees6_) {
        ++DebutsFenetre_[static_cast<std::size_t>(valeur - bas) + 1];
        VoiesFenetre_.push_back(voie);
    }
    for (std::size_t i = 1; i < DebutsFenetre_.size(); ++i)
        DebutsFenetre_[i] += DebutsFenetre_[i - 1];
}

std::span<const Voie> Repertoire::VoiesDe(int masque, std::int32_t valeur)
{
    if (masque == MasquePlein && LargeurFenetre_ > 0) {
        // The first window, [1, 0], is empty, so the first request opens one. With a width of 100,
        // asking for 250 opens [250, 349]; 300 is then served from it, but going back to 200 scans
        // again. The sum is made in 64 bits so that it cannot overflow before the cap.
        if (valeur < FenetreBas_ || valeur > FenetreHaut_)
            OuvrirFenetre(valeur,
                static_cast<std::int32_t>(std::min<std::int64_t>(
                    std::int64_t {valeur} + LargeurFenetre_ - 1, ValeurMax)));
        const auto i = static_cast<std::size_t>(valeur - FenetreBas_);
        return std::span(VoiesFenetre_)
            .subspan(DebutsFenetre_[i], DebutsFenetre_[i + 1] - DebutsFenetre_[i]);
    }
    std::vector<Voie> &voies = Voies_[static_cast<std::size_t>(NbPlaquesDe(masque))];
    Voies(
        Ensembles_, masque, valeur, [this](int m, std::int64_t y) { return Contient(m, y); },
        voies);
    return voies;
}

void Repertoire::Retenir(std::size_t n, const Forme &forme)
{
    std::vector<std::uint32_t> &formes = Trouvees_[n];
    std::vector<std::uint32_t> &places = Places_[n];
    std::vector<std::uint32_t> &prises = Prises_[n];
    const auto placer = [&](std::uint32_t numero, std::uint64_t hachage) {
        std::size_t i = static_cast<std::size_t>(hachage) & (places.size() - 1);
        while (places[i] != 0)
            i = (i + 1) & (places.size() - 1);
        places[i] = numero + 1;
        prises.push_back(static_cast<std::uint32_t>(i));
    };
    // Room is made before probing, so an empty place remains: 64 places at first, 128 when the
    // list already has 32 forms. The recorded places are those of the old size, so they are
    // dropped and written again by `placer`.
    if (2 * (formes.size() + 1) > places.size()) {
        places.assign(std::max<std::size_t>(64, 2 * places.size()), 0);
        prises.clear();
        for (const std::uint32_t numero : formes)
            placer(numero, Hachage(Catalogue_[numero]));
    }
    const std::uint64_t hachage = Hachage(forme);
    for (std::size_t i = static_cast<std::size_t>(hachage) & (places.size() - 1); places[i] != 0;
         i = (i + 1) & (places.size() - 1))
        if (MemeForme(Catalogue_[places[i] - 1], forme))
            return;
    formes.push_back(Catalogue_.Ajouter(forme));
    placer(formes.back(), hachage);
}

std::uint32_t Repertoire::Calculer(int masque, std::int32_t valeur)
{
    const auto n = static_cast<std::size_t>(NbPlaquesDe(masque));
    std::vector<std::uint32_t> &formes = Trouvees_[n];
    formes.clear();
    if (n == 1) {
        // A single plate makes only its own value; for another value the list is stored empty, so
        // it is not worked out again.
        if (Ensembles_.Valeurs(masque).front() == valeur) {
            Forme plaque;
            plaque.Valeur = valeur;
            formes.push_back(Catalogue_.Ajouter(plaque));
        }
    } else {
        for (const Voie &v : VoiesDe(masque, valeur)) {
            // Indices are kept, not references: the second call may add lists and move Listes_.
            // The ways being walked stay put, since the operands have fewer plates and use other
            // buffers.
            const std::uint32_t g = Liste(v.MasqueGauche, static_cast<std::int32_t>(v.Gauche));
            const std::uint32_t d = Liste(v.MasqueDroite, static_cast<std::int32_t>(v.Droite));
            // Combining adds no list: the lists stay in place meanwhile.
            const Plage gauches = Listes_[g], droites = Listes_[d];
            for (std::uint32_t a = gauches.Debut; a < gauches.Debut + gauches.Nombre; ++a)
                for (std::uint32_t b = droites.Debut; b < droites.Debut + droites.Nombre; ++b)
                    Retenir(n, Catalogue_.Composer(v.Op, Numeros_[a], Numeros_[b]));
        }
        // Numbered as they came: in increasing order.
        for (const std::uint32_t place : Prises_[n])
            Places_[n][place] = 0;
        // Only the places taken were zeroed, which costs as much as the forms kept, not the
        // table's size. The next list on `n` plates relies on finding the table all zero.
        Prises_[n].clear();
    }
    // The beginning is read before the forms are appended. The operands' lists were appended in
    // full earlier, so this one lies in one piece.
    Listes_.push_back(
        {static_cast<std::uint32_t>(Numeros_.size()), static_cast<std::uint32_t>(formes.size())});
    Numeros_.insert(Numeros_.end(), formes.begin(), formes.end());
    return static_cast<std::uint32_t>(Listes_.size() - 1);
}

} // namespace analyse::detail
