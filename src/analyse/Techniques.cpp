#include "Techniques.h"

#include "jeu/TextesTechniques.h"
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

    static_assert(jeu::phrases::NomsTechniques.size() == NbTechniques);
    static_assert(jeu::phrases::ExplicationsTechniques.size() == NbTechniques);

    // Short calculations, each the simplest of its deal, easy to follow on the board.
    const std::array<ExempleTechnique, NbTechniques> Exemples {{
        {{1, 2, 6, 7, 9, 25}, 184, {"25 * 7 = 175", "175 + 9 = 184"}},
        {{4, 7, 7, 9, 9, 100}, 164, {"9 + 7 = 16", "16 * 4 = 64", "64 + 100 = 164"}},
        {{3, 4, 7, 9, 25, 75}, 500, {"75 * 7 = 525", "525 - 25 = 500"}},
        {{1, 4, 6, 7, 8, 75}, 483, {"75 - 6 = 69", "69 * 7 = 483"}},
        {{3, 4, 8, 9, 10, 25}, 425, {"9 + 8 = 17", "17 * 25 = 425"}},
        {{3, 5, 9, 10, 50, 75}, 904,
            {"75 * 10 = 750", "50 * 3 = 150", "750 + 150 = 900", "900 + 9 = 909", "909 - 5 = 904"}},
        {{2, 3, 4, 8, 50, 100}, 125, {"50 : 2 = 25", "25 + 100 = 125"}},
    }};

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

    // The chains of the lines read, each operation's built on those of its operands.
    std::vector<Chaine> Chaines(
        const jeu::Tirage &plaques, const std::vector<verification::LigneLue> &lignes)
    {
        using verification::Origine;
        std::vector<Chaine> chaines;
        for (const verification::LigneLue &ligne : lignes) {
            std::vector<Chaine> operations;
            const auto chaine = [&](const Origine &o) {
                const auto i = static_cast<std::size_t>(o.Indice);
                switch (o.Genre) {
                case Origine::Sorte::Plaque:
                    return Plaque(plaques[i]);
                case Origine::Sorte::Resultat:
                    return chaines[i];
                case Origine::Sorte::Operation:
                    break;
                }
                return operations[i];
            };
            for (const verification::OperationLue &o : ligne.Operations) {
                const bool somme
                    = o.Op == jeu::Operation::Addition || o.Op == jeu::Operation::Soustraction;
                const bool retrait
                    = o.Op == jeu::Operation::Soustraction || o.Op == jeu::Operation::Division;
                Chaine c {somme ? Sorte::Somme : Sorte::Produit, o.Valeur, {}, {}};
                Joindre(c, chaine(o.Gauche), false);
                Joindre(c, chaine(o.Droite), retrait);
                operations.push_back(std::move(c));
            }
            if (!operations.empty())
                chaines.push_back(std::move(operations.back()));
            else if (!ligne.Plaques.empty())
                chaines.push_back(chaine({Origine::Sorte::Plaque, ligne.Plaques.front()}));
            else
                chaines.push_back(chaine({Origine::Sorte::Resultat, ligne.Resultats.front()}));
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

    // Each side's terms sorted by their own forms, so that the order of writing is lost.
    std::string Forme(const Chaine &c)
    {
        if (c.Genre == Sorte::Plaque)
            return std::to_string(c.Valeur);
        const auto cote = [](const std::vector<Chaine> &termes) {
            std::vector<std::string> formes;
            for (const Chaine &t : termes)
                formes.push_back(Forme(t));
            std::sort(formes.begin(), formes.end());
            std::string texte;
            for (const std::string &f : formes)
                texte += ' ' + f;
            return texte;
        };
        const bool somme = c.Genre == Sorte::Somme;
        return std::string(somme ? "(+" : "(*") + cote(c.Plus) + (somme ? " -" : " :")
            + cote(c.Moins) + ')';
    }

} // namespace

std::string FormeDistincte(const jeu::Tirage &plaques, std::string_view calcul)
{
    const std::vector<verification::LigneLue> lignes = verification::Lire(plaques, calcul);
    return lignes.empty() ? std::string() : Forme(Chaines(plaques, lignes).back());
}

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

std::string NomTechnique(Technique technique, jeu::Traduction traduction)
{
    return traduction(jeu::phrases::NomsTechniques[static_cast<std::size_t>(technique)]);
}

std::string ExplicationTechnique(Technique technique, jeu::Traduction traduction)
{
    return traduction(jeu::phrases::ExplicationsTechniques[static_cast<std::size_t>(technique)]);
}

const ExempleTechnique &Exemple(Technique technique)
{
    return Exemples[static_cast<std::size_t>(technique)];
}

std::vector<Technique> ListeTechniques(const Techniques &techniques)
{
    std::vector<Technique> liste;
    for (const Technique t : ToutesLesTechniques)
        if (Utilise(techniques, t))
            liste.push_back(t);
    return liste;
}

Techniques Classer(const jeu::Tirage &plaques, std::string_view calcul, Portee portee)
{
    const std::vector<verification::LigneLue> lignes = verification::Lire(plaques, calcul);
    Techniques techniques;
    if (lignes.empty())
        return techniques;
    const std::vector<Chaine> chaines = Chaines(plaques, lignes);
    if (portee != Portee::Fin)
        ClasserDedans(chaines.back(), techniques);
    if (portee != Portee::Dedans)
        ClasserRacine(chaines.back(), techniques);
    return techniques;
}

Techniques Classer(
    const jeu::Tirage &plaques, const std::vector<std::string> &etapes, Portee portee)
{
    std::string calcul;
    for (const std::string &etape : etapes)
        calcul += etape + '\n';
    return Classer(plaques, std::string_view(calcul), portee);
}

} // namespace analyse
