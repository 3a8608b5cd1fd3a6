#include "Techniques.h"

#include "verification/Verification.h"

#include <algorithm>
#include <numeric>

namespace analyse {

namespace {

    constexpr std::array<std::string_view, NbTechniques> Codes {
        "multiplier_puis_ajuster",
        "centaines_et_reste",
        "depasser_puis_retrancher",
        "ajuster_puis_multiplier",
        "multiplicateur_construit",
        "deux_produits",
        "diviser",
    };

    enum class Sorte { Plaque, Somme, Produit };

    // A plate, or a chain: a sum (Plus added, Moins taken away) or a product (Plus multiplied,
    // Moins divided). The terms of a sum are never sums, those of a product never products.
    struct Chaine
    {
        Sorte Genre = Sorte::Plaque;
        std::int64_t Valeur = 0;
        std::vector<Chaine> Plus;
        std::vector<Chaine> Moins;
    };

    // The operation of a line of one operation, from its sign. A line of several operations
    // ("(3 + 4) * 25") has several signs: it is read as the first, and it then makes a chain
    // whose terms are all its numbers, which is near enough for a player's line.
    std::optional<jeu::Operation> Operation(std::string_view expression)
    {
        // After the first number, so that nothing is taken for a sign inside it.
        const std::size_t debut = expression.find_first_of("0123456789");
        const std::size_t apres = expression.find_first_not_of("0123456789[]() ", debut);
        if (apres == std::string_view::npos)
            return std::nullopt;
        const std::string_view reste = expression.substr(apres);
        if (reste.starts_with("+"))
            return jeu::Operation::Addition;
        if (reste.starts_with("-") || reste.starts_with("\u2212"))
            return jeu::Operation::Soustraction;
        if (reste.starts_with("*") || reste.starts_with("x") || reste.starts_with("X")
            || reste.starts_with("\u00D7"))
            return jeu::Operation::Multiplication;
        return jeu::Operation::Division;
    }

    Chaine Plaque(std::int64_t valeur)
    {
        return {Sorte::Plaque, valeur, {}, {}};
    }

    // Adds `terme` to the chain on the side `retrait` says, taking in its own terms when it is a
    // chain of the same kind (a - (b - c) is a - b + c).
    void Joindre(Chaine &chaine, Chaine terme, bool retrait)
    {
        if (terme.Genre != chaine.Genre) {
            (retrait ? chaine.Moins : chaine.Plus).push_back(std::move(terme));
            return;
        }
        auto &memeCote = retrait ? chaine.Moins : chaine.Plus;
        auto &autreCote = retrait ? chaine.Plus : chaine.Moins;
        for (Chaine &t : terme.Plus)
            memeCote.push_back(std::move(t));
        for (Chaine &t : terme.Moins)
            autreCote.push_back(std::move(t));
    }

    // The chains of the lines read, each line's built on those of the lines it takes.
    std::vector<Chaine> Chaines(
        const jeu::Tirage &plaques, const std::vector<verification::LigneLue> &lignes)
    {
        std::vector<Chaine> chaines;
        for (const verification::LigneLue &ligne : lignes) {
            std::vector<Chaine> operandes;
            for (const int p : ligne.Plaques)
                operandes.push_back(Plaque(plaques[static_cast<std::size_t>(p)]));
            for (const int r : ligne.Resultats)
                operandes.push_back(chaines[static_cast<std::size_t>(r)]);
            const auto op = Operation(ligne.Expression);
            if (operandes.size() < 2 || !op) {
                // A line that only copies a number ("450") is that number.
                chaines.push_back(operandes.empty() ? Plaque(ligne.Valeur) : operandes.front());
                continue;
            }
            // The larger operand first: it is the one subtracted from, or divided.
            std::stable_sort(operandes.begin(), operandes.end(),
                [](const Chaine &a, const Chaine &b) { return a.Valeur > b.Valeur; });
            const bool somme
                = *op == jeu::Operation::Addition || *op == jeu::Operation::Soustraction;
            const bool retrait
                = *op == jeu::Operation::Soustraction || *op == jeu::Operation::Division;
            Chaine chaine {somme ? Sorte::Somme : Sorte::Produit, ligne.Valeur, {}, {}};
            Joindre(chaine, std::move(operandes.front()), false);
            for (std::size_t i = 1; i < operandes.size(); ++i)
                Joindre(chaine, std::move(operandes[i]), retrait);
            chaines.push_back(std::move(chaine));
        }
        return chaines;
    }

    // Made of small plates alone: a plate of 10 or less, or a chain of such.
    bool DePetites(const Chaine &c)
    {
        if (c.Genre == Sorte::Plaque)
            return c.Valeur <= jeu::PlusGrandePetite;
        return std::all_of(c.Plus.begin(), c.Plus.end(), DePetites)
            && std::all_of(c.Moins.begin(), c.Moins.end(), DePetites);
    }

    // Some of the terms added, not all the terms, make a whole number of hundreds within 100 of
    // the value.
    bool CentainesDansLaSomme(const Chaine &somme)
    {
        const std::size_t n = somme.Plus.size();
        const std::size_t tous = somme.Moins.empty() ? (std::size_t {1} << n) - 1 : 0;
        for (std::size_t choix = 1; choix < (std::size_t {1} << n); ++choix) {
            if (choix == tous)
                continue;
            std::int64_t total = 0;
            for (std::size_t i = 0; i < n; ++i)
                if ((choix >> i) & 1)
                    total += somme.Plus[i].Valeur;
            if (total % 100 == 0 && std::abs(somme.Valeur - total) < 100)
                return true;
        }
        return false;
    }

    // What a product's factor that is a sum says: a large number adjusted, or a multiplier made
    // of small plates.
    void ClasserFacteur(const Chaine &facteur, Techniques &techniques)
    {
        if (facteur.Genre != Sorte::Somme)
            return;
        if (DePetites(facteur)) {
            techniques.set(static_cast<std::size_t>(Technique::MultiplicateurConstruit));
            return;
        }
        // The largest term, at least a large plate, stands near the factor: the rest adjusts it.
        const auto plusGrand = std::max_element(facteur.Plus.begin(), facteur.Plus.end(),
            [](const Chaine &a, const Chaine &b) { return a.Valeur < b.Valeur; });
        if (plusGrand->Valeur >= 25 && 2 * plusGrand->Valeur >= facteur.Valeur)
            techniques.set(static_cast<std::size_t>(Technique::AjusterPuisMultiplier));
    }

    // The techniques of every chain inside `chaine`, wherever they stand.
    void ClasserDedans(const Chaine &chaine, Techniques &techniques)
    {
        if (chaine.Genre == Sorte::Produit) {
            if (!chaine.Moins.empty())
                techniques.set(static_cast<std::size_t>(Technique::Diviser));
            for (const Chaine &facteur : chaine.Plus)
                ClasserFacteur(facteur, techniques);
            for (const Chaine &facteur : chaine.Moins)
                ClasserFacteur(facteur, techniques);
        }
        for (const Chaine &terme : chaine.Plus)
            ClasserDedans(terme, techniques);
        for (const Chaine &terme : chaine.Moins)
            ClasserDedans(terme, techniques);
    }

    // The techniques of the chain that makes the value, which tell how the value is reached.
    void ClasserRacine(const Chaine &racine, Techniques &techniques)
    {
        if (racine.Genre != Sorte::Somme)
            return;
        const auto produit = [](const Chaine &c) { return c.Genre == Sorte::Produit; };
        const bool grandProduit = std::any_of(racine.Plus.begin(), racine.Plus.end(),
            [&](const Chaine &c) { return produit(c) && 2 * c.Valeur >= racine.Valeur; });
        if (grandProduit)
            techniques.set(static_cast<std::size_t>(Technique::MultiplierPuisAjuster));
        if (CentainesDansLaSomme(racine))
            techniques.set(static_cast<std::size_t>(Technique::CentainesEtReste));
        if (!racine.Moins.empty())
            techniques.set(static_cast<std::size_t>(Technique::DepasserPuisRetrancher));
        const auto nbProduits = std::count_if(racine.Plus.begin(), racine.Plus.end(), produit)
            + std::count_if(racine.Moins.begin(), racine.Moins.end(), produit);
        if (nbProduits >= 2)
            techniques.set(static_cast<std::size_t>(Technique::DeuxProduits));
    }

} // namespace

std::string_view CodeTechnique(Technique technique)
{
    return Codes[static_cast<std::size_t>(technique)];
}

std::optional<Technique> TechniqueDuCode(std::string_view code)
{
    const auto it = std::find(Codes.begin(), Codes.end(), code);
    if (it == Codes.end())
        return std::nullopt;
    return static_cast<Technique>(it - Codes.begin());
}

std::vector<Technique> ListeTechniques(const Techniques &techniques)
{
    std::vector<Technique> liste;
    for (const Technique t : ToutesLesTechniques)
        if (Utilise(techniques, t))
            liste.push_back(t);
    return liste;
}

Techniques Classer(const jeu::Tirage &plaques, std::string_view calcul)
{
    const std::vector<verification::LigneLue> lignes = verification::Lire(plaques, calcul);
    Techniques techniques;
    if (lignes.empty())
        return techniques;
    const std::vector<Chaine> chaines = Chaines(plaques, lignes);
    ClasserDedans(chaines.back(), techniques);
    ClasserRacine(chaines.back(), techniques);
    return techniques;
}

Techniques Classer(const jeu::Tirage &plaques, const std::vector<std::string> &etapes)
{
    std::string calcul;
    for (const std::string &etape : etapes)
        calcul += etape + '\n';
    return Classer(plaques, std::string_view(calcul));
}

} // namespace analyse
