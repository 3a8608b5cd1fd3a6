#include "Conseil.h"

#include "jeu/TextesTechniques.h"
#include "verification/Verification.h"

#include <algorithm>

namespace analyse {

namespace {

    // A step: its value and the plates beneath it, sorted; two steps are the same when these are.
    struct Pas
    {
        std::int64_t Valeur = 0;
        std::vector<std::int32_t> Plaques;
        std::vector<std::size_t> Dessous; // the earlier steps it takes
        bool operator==(const Pas &autre) const
        {
            return Valeur == autre.Valeur && Plaques == autre.Plaques;
        }
    };

    // Every operation of the lines read, in order, each with the plates and the steps beneath it.
    std::vector<Pas> PasDesLignes(const Tirage &plaques, std::string_view calcul)
    {
        using verification::Origine;
        std::vector<Pas> pas;
        // For each line, the plates beneath it and the step that gives it, if any.
        std::vector<std::pair<std::vector<std::int32_t>, std::optional<std::size_t>>> lignes;
        for (const verification::LigneLue &ligne : verification::Lire(plaques, calcul)) {
            const std::size_t premier = pas.size();
            const auto dessous = [&](const Origine &o) {
                const auto i = static_cast<std::size_t>(o.Indice);
                switch (o.Genre) {
                case Origine::Sorte::Plaque:
                    return std::pair(
                        std::vector<std::int32_t> {plaques[i]}, std::optional<std::size_t>());
                case Origine::Sorte::Resultat:
                    return lignes[i];
                case Origine::Sorte::Operation:
                    break;
                }
                return std::pair(pas[premier + i].Plaques, std::optional(premier + i));
            };
            for (const verification::OperationLue &o : ligne.Operations) {
                Pas p {o.Valeur, {}, {}};
                for (const Origine &cote : {o.Gauche, o.Droite}) {
                    const auto [sous, etape] = dessous(cote);
                    p.Plaques.insert(p.Plaques.end(), sous.begin(), sous.end());
                    if (etape)
                        p.Dessous.push_back(*etape);
                }
                std::sort(p.Plaques.begin(), p.Plaques.end());
                pas.push_back(std::move(p));
            }
            if (!ligne.Operations.empty())
                lignes.emplace_back(pas.back().Plaques, pas.size() - 1);
            else if (!ligne.Plaques.empty())
                lignes.push_back(dessous({Origine::Sorte::Plaque, ligne.Plaques.front()}));
            else
                lignes.push_back(dessous({Origine::Sorte::Resultat, ligne.Resultats.front()}));
        }
        return pas;
    }

    std::string Texte(const std::vector<std::string> &etapes)
    {
        std::string texte;
        for (const std::string &e : etapes)
            texte += e + '\n';
        return texte;
    }

    // Which of the solution's steps the player made too, each of the player's steps counted once,
    // and which the player's calculation accounts for: those made, and those beneath them, which
    // the player reached another way ("6 - 1 = 5", "5 + 75 = 80" stand for "75 + 6 = 81",
    // "81 - 1 = 80").
    struct Partage
    {
        std::vector<bool> Faits;
        std::vector<bool> Couverts;
        int NbCouverts = 0;
    };

    Partage Communs(const std::vector<Pas> &solution, std::vector<Pas> joueur)
    {
        Partage partage {std::vector<bool>(solution.size()), std::vector<bool>(solution.size()), 0};
        for (std::size_t i = 0; i < solution.size(); ++i) {
            const auto it = std::find(joueur.begin(), joueur.end(), solution[i]);
            if (it != joueur.end()) {
                partage.Faits[i] = true;
                joueur.erase(it);
            }
        }
        partage.Couverts = partage.Faits;
        for (std::size_t i = solution.size(); i-- > 0;)
            if (partage.Couverts[i])
                for (const std::size_t j : solution[i].Dessous)
                    partage.Couverts[j] = true;
        partage.NbCouverts
            = static_cast<int>(std::count(partage.Couverts.begin(), partage.Couverts.end(), true));
        return partage;
    }

    // The techniques of what is left to do: those of the chain that makes the value, and those
    // inside it but for what the player has done: a technique met in the steps the player made
    // (an adjusted factor, a built multiplier) is no longer to do.
    Techniques CeQuiFinit(const Tirage &plaques, const std::vector<std::string> &etapes,
        const std::vector<Pas> &pas, const std::vector<bool> &couverts)
    {
        Techniques faites;
        std::vector<bool> pris(pas.size(), false);
        for (std::size_t i = pas.size(); i-- > 0;) {
            if (!couverts[i] || pris[i])
                continue;
            // A step the player made that no step made takes: it and the steps beneath it.
            std::vector<bool> dessous(pas.size(), false);
            dessous[i] = true;
            for (std::size_t j = i + 1; j-- > 0;)
                if (dessous[j])
                    for (const std::size_t k : pas[j].Dessous)
                        dessous[k] = pris[k] = true;
            std::vector<std::string> lignes;
            for (std::size_t j = 0; j <= i; ++j)
                if (dessous[j])
                    lignes.push_back(etapes[j]);
            faites |= Classer(plaques, lignes);
        }
        return Classer(plaques, etapes, Portee::Fin)
            | (Classer(plaques, etapes, Portee::Dedans) & ~faites);
    }

    // Solutions beyond these are seldom closer than the simplest ones, and the search stays short.
    constexpr std::size_t SolutionsLues = 2000;

} // namespace

Conseil Conseiller(const Tirage &plaques, std::int32_t cible, std::string_view calcul)
{
    Conseil conseil;
    const verification::Verdict verdict = verification::Verifier(plaques, cible, calcul);
    conseil.ReponseExacte = verdict.Valide() && verdict.Difference == 0;
    const std::vector<Pas> joueur = PasDesLignes(plaques, calcul);

    const Toutes toutes = ChercherToutes(plaques, cible, SolutionsLues);
    if (toutes.Solutions.empty())
        return conseil;
    std::size_t meilleure = 0;
    Partage partageMeilleure;
    int plusDeCommuns = -1;
    for (std::size_t i = 0; i < toutes.Solutions.size(); ++i) {
        Partage partage = Communs(PasDesLignes(plaques, Texte(toutes.Solutions[i].Etapes)), joueur);
        // Ties go to the simpler, which comes first.
        if (partage.NbCouverts > plusDeCommuns) {
            plusDeCommuns = partage.NbCouverts;
            meilleure = i;
            partageMeilleure = std::move(partage);
        }
    }

    conseil.Proche = toutes.Solutions[meilleure];
    conseil.EtapesCommunes = plusDeCommuns;
    conseil.Finition = Classer(plaques, conseil.Proche.Etapes);
    // One step a line in the engine's solutions.
    const std::vector<std::string> &etapes = conseil.Proche.Etapes;
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        if (!partageMeilleure.Couverts[i])
            conseil.Suite.push_back(etapes[i]);
    }
    const std::vector<Pas> pas = PasDesLignes(plaques, Texte(etapes));
    const auto &faits = partageMeilleure.Faits;
    const auto dernier = std::find(faits.rbegin(), faits.rend(), true);
    if (dernier != faits.rend()) {
        const auto i = static_cast<std::size_t>(faits.rend() - dernier) - 1;
        conseil.JusquA = pas[i].Valeur;
        if (!conseil.Suite.empty())
            conseil.Finition = CeQuiFinit(plaques, etapes, pas, partageMeilleure.Couverts);
    }

    if (conseil.ReponseExacte) {
        const Solution &simple = toutes.Solutions.front();
        // Another writing of the simplest (8 + 4 + 6 for 8 + 6 + 4) is the simplest too.
        conseil.DejaLaPlusSimple
            = FormeDistincte(plaques, calcul) == FormeDistincte(plaques, Texte(simple.Etapes));
        if (!conseil.DejaLaPlusSimple)
            conseil.PlusSimple = simple;
        conseil.Finition = Classer(plaques, simple.Etapes);
    }
    return conseil;
}

std::vector<std::string> LignesConseil(
    const Conseil &conseil, jeu::Traduction traduction, const EcritureEtape &ecrire)
{
    namespace ph = jeu::phrases;
    const auto suite = [&](const std::vector<std::string> &etapes, std::int64_t valeur) {
        if (etapes.empty())
            return std::to_string(valeur); // a plate alone
        std::string texte;
        for (const std::string &e : etapes) {
            if (!texte.empty())
                texte += traduction(ph::SeparateurEtapes);
            texte += ecrire ? ecrire(e) : e;
        }
        return texte;
    };
    std::vector<std::string> lignes;
    if (conseil.DejaLaPlusSimple)
        lignes.push_back(traduction(ph::EstLaPlusSimple));
    else if (conseil.PlusSimple)
        lignes.push_back(jeu::Dire(traduction, ph::LaPlusSimple,
            {suite(conseil.PlusSimple->Etapes, conseil.PlusSimple->Valeur)}));
    else if (conseil.EtapesCommunes == 0)
        lignes.push_back(jeu::Dire(
            traduction, ph::UneVoie, {suite(conseil.Proche.Etapes, conseil.Proche.Valeur)}));
    else if (conseil.Suite.empty())
        lignes.push_back(jeu::Dire(traduction, ph::CommeVousJusquauBout, {conseil.JusquA}));
    else
        lignes.push_back(jeu::Dire(traduction, ph::CommeVous,
            {conseil.JusquA, suite(conseil.Suite, conseil.Proche.Valeur)}));

    const std::vector<Technique> techniques = ListeTechniques(conseil.Finition);
    if (!techniques.empty()) {
        std::string noms;
        for (const Technique t : techniques) {
            if (!noms.empty())
                noms += traduction(ph::SeparateurNoms);
            noms += NomTechnique(t, traduction);
        }
        lignes.push_back(jeu::Dire(traduction,
            techniques.size() == 1 ? ph::TechniqueUtilisee : ph::TechniquesUtilisees, {noms}));
    }
    return lignes;
}

} // namespace analyse
