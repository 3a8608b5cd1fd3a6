#include "Formes.h"

#include <algorithm>
#include <cstring>

namespace analyse::detail {

namespace {

    void Ajouter(std::string &cle, std::uint32_t n)
    {
        char octets[sizeof n];
        std::memcpy(octets, &n, sizeof n);
        cle.append(octets, sizeof n);
    }

} // namespace

std::uint32_t Catalogue::Plaque(std::int32_t valeur)
{
    Forme f;
    f.Valeur = valeur;
    return Interner(std::move(f));
}

std::uint32_t Catalogue::Combiner(Operation op, std::uint32_t gauche, std::uint32_t droite)
{
    const Genre sorte = op >= Multiplication ? Genre::Produit : Genre::Somme;
    const bool inverse = op == Soustraction || op == Division;
    Forme f;
    f.Sorte = sorte;
    // A chain of the same kind is opened up; any other form is one term of it. The right operand
    // of - or : has its terms swapped between the two sides.
    const auto verser = [&](std::uint32_t n, bool cote) {
        const Forme &o = Formes_[n];
        auto &plus = cote ? f.Moins : f.Plus;
        auto &moins = cote ? f.Plus : f.Moins;
        if (o.Sorte == sorte) {
            plus.insert(plus.end(), o.Plus.begin(), o.Plus.end());
            moins.insert(moins.end(), o.Moins.begin(), o.Moins.end());
        } else {
            plus.push_back(n);
        }
    };
    verser(gauche, false);
    verser(droite, inverse);
    std::sort(f.Plus.begin(), f.Plus.end());
    std::sort(f.Moins.begin(), f.Moins.end());

    const std::int64_t g = Formes_[gauche].Valeur, d = Formes_[droite].Valeur;
    f.Valeur = static_cast<std::int32_t>(op == Addition ? g + d
            : op == Soustraction                        ? g - d
            : op == Multiplication                      ? g * d
                                                        : g / d);
    f.NbPlaques = Formes_[gauche].NbPlaques + Formes_[droite].NbPlaques;
    const int poids = sorte == Genre::Somme ? PoidsSomme : PoidsProduit;
    f.Cout = poids * static_cast<int>(f.Plus.size() + f.Moins.size() - 1);
    for (const auto *cote : {&f.Plus, &f.Moins})
        for (const std::uint32_t n : *cote)
            f.Cout += Formes_[n].Cout
                + (sorte == Genre::Somme ? PoidsTerme(Formes_[n].Valeur)
                                         : PoidsFacteur(Formes_[n].Valeur));
    return Interner(std::move(f));
}

std::uint32_t Catalogue::Interner(Forme forme)
{
    std::string cle(1, static_cast<char>(forme.Sorte));
    if (forme.Sorte == Genre::Plaque)
        Ajouter(cle, static_cast<std::uint32_t>(forme.Valeur));
    // The number of terms added comes first: the key then reads one way only.
    Ajouter(cle, static_cast<std::uint32_t>(forme.Plus.size()));
    for (const std::uint32_t n : forme.Plus)
        Ajouter(cle, n);
    for (const std::uint32_t n : forme.Moins)
        Ajouter(cle, n);
    const auto [place, nouvelle] = Index_.try_emplace(std::move(cle), Formes_.size());
    if (nouvelle)
        Formes_.push_back(std::move(forme));
    return place->second;
}

std::vector<std::string> Catalogue::Etapes(std::uint32_t numero) const
{
    std::vector<std::string> etapes;
    std::vector<std::int64_t> libres;
    Ecrire(numero, etapes, libres);
    return etapes;
}

std::int64_t Catalogue::Ecrire(
    std::uint32_t numero, std::vector<std::string> &etapes, std::vector<std::int64_t> &libres) const
{
    const Forme &f = Formes_[numero];
    if (f.Sorte == Genre::Plaque)
        return f.Valeur;
    // Worked-out terms first, then plates, each largest first: a result is then used at once, and
    // seldom stands beside a plate of the same value, which would let the lines read two ways.
    const auto plusGrand = [this](std::uint32_t a, std::uint32_t b) {
        const Forme &fa = Formes_[a], &fb = Formes_[b];
        const bool plaqueA = fa.Sorte == Genre::Plaque, plaqueB = fb.Sorte == Genre::Plaque;
        if (plaqueA != plaqueB)
            return plaqueB;
        return fa.Valeur != fb.Valeur ? fa.Valeur > fb.Valeur : a < b;
    };
    std::vector<std::uint32_t> plus = f.Plus, moins = f.Moins;
    std::sort(plus.begin(), plus.end(), plusGrand);
    std::sort(moins.begin(), moins.end(), plusGrand);
    const bool somme = f.Sorte == Genre::Somme;
    // Adding (multiplying) first, then subtracting (dividing), keeps every step a positive whole
    // number: the running total only falls to the final value at the end.
    std::int64_t total = Ecrire(plus.front(), etapes, libres);
    bool totalPlaque = Formes_[plus.front()].Sorte == Genre::Plaque;
    // Each operand written by itself is a plate; a worked-out one is the latest free result, or
    // the one before it when both operands are worked out. Those leave the free results, the
    // step's own result joins them.
    const auto operande = [&libres](std::int64_t valeur, bool plaque) {
        const bool marquee
            = plaque && std::find(libres.begin(), libres.end(), valeur) != libres.end();
        return marquee ? '[' + std::to_string(valeur) + ']' : std::to_string(valeur);
    };
    const auto etape = [&](std::uint32_t terme, bool retrait) {
        const std::int64_t v = Ecrire(terme, etapes, libres);
        const bool plaque = Formes_[terme].Sorte == Genre::Plaque;
        const std::int64_t suivant
            = somme ? (retrait ? total - v : total + v) : (retrait ? total / v : total * v);
        const char *signe = somme ? (retrait ? " - " : " + ") : (retrait ? " : " : " * ");
        etapes.push_back(operande(total, totalPlaque) + signe + operande(v, plaque) + " = "
            + std::to_string(suivant));
        libres.resize(libres.size() - (plaque ? 0 : 1) - (totalPlaque ? 0 : 1));
        libres.push_back(suivant);
        total = suivant;
        totalPlaque = false;
    };
    for (std::size_t i = 1; i < plus.size(); ++i)
        etape(plus[i], false);
    for (const std::uint32_t terme : moins)
        etape(terme, true);
    return total;
}

const std::vector<std::uint32_t> &Repertoire::FormesDe(int masque, std::int32_t valeur)
{
    const std::uint64_t cle
        = (static_cast<std::uint64_t>(masque) << 32) | static_cast<std::uint32_t>(valeur);
    if (const auto trouve = Memoire_.find(cle); trouve != Memoire_.end())
        return trouve->second;
    std::vector<std::uint32_t> formes;
    if (NbPlaquesDe(masque) == 1) {
        if (Ensembles_.Valeurs(masque).front() == valeur)
            formes.push_back(Catalogue_.Plaque(valeur));
    } else {
        for (const Voie &v : Voies(Ensembles_, masque, valeur)) {
            // The references stay valid while other entries are added.
            const auto &gauches = FormesDe(v.MasqueGauche, static_cast<std::int32_t>(v.Gauche));
            const auto &droites = FormesDe(v.MasqueDroite, static_cast<std::int32_t>(v.Droite));
            for (const std::uint32_t a : gauches)
                for (const std::uint32_t b : droites)
                    formes.push_back(Catalogue_.Combiner(v.Op, a, b));
        }
        std::sort(formes.begin(), formes.end());
        formes.erase(std::unique(formes.begin(), formes.end()), formes.end());
    }
    return Memoire_.emplace(cle, std::move(formes)).first->second;
}

} // namespace analyse::detail
