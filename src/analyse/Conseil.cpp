#include "Conseil.h"

#include "jeu/TextesTechniques.h"
#include "verification/Verification.h"

#include <algorithm>

namespace analyse {

namespace {

    // A step: its value and the plates beneath it, sorted.
    struct Pas
    {
        std::int64_t Valeur = 0;
        std::vector<std::int32_t> Plaques;
        bool operator==(const Pas &) const = default;
    };

    // Every operation of the lines read, in order, each with the plates beneath it.
    std::vector<Pas> PasDesLignes(const Tirage &plaques, std::string_view calcul)
    {
        using verification::Origine;
        std::vector<Pas> pas;
        std::vector<std::vector<std::int32_t>> sousLignes; // the plates beneath each line
        for (const verification::LigneLue &ligne : verification::Lire(plaques, calcul)) {
            const std::size_t premier = pas.size();
            const auto dessous = [&](const Origine &o) {
                const auto i = static_cast<std::size_t>(o.Indice);
                switch (o.Genre) {
                case Origine::Sorte::Plaque:
                    return std::vector<std::int32_t> {plaques[i]};
                case Origine::Sorte::Resultat:
                    return sousLignes[i];
                case Origine::Sorte::Operation:
                    break;
                }
                return pas[premier + i].Plaques;
            };
            for (const verification::OperationLue &o : ligne.Operations) {
                Pas p {o.Valeur, dessous(o.Gauche)};
                const std::vector<std::int32_t> droite = dessous(o.Droite);
                p.Plaques.insert(p.Plaques.end(), droite.begin(), droite.end());
                std::sort(p.Plaques.begin(), p.Plaques.end());
                pas.push_back(std::move(p));
            }
            if (!ligne.Operations.empty())
                sousLignes.push_back(pas.back().Plaques);
            else if (!ligne.Plaques.empty())
                sousLignes.push_back(dessous({Origine::Sorte::Plaque, ligne.Plaques.front()}));
            else
                sousLignes.push_back(dessous({Origine::Sorte::Resultat, ligne.Resultats.front()}));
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

    // Which of the solution's steps the player made too, each of the player's steps counted once.
    std::vector<bool> Communs(const std::vector<Pas> &solution, std::vector<Pas> joueur)
    {
        std::vector<bool> communs(solution.size(), false);
        for (std::size_t i = 0; i < solution.size(); ++i) {
            const auto it = std::find(joueur.begin(), joueur.end(), solution[i]);
            if (it != joueur.end()) {
                communs[i] = true;
                joueur.erase(it);
            }
        }
        return communs;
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
    std::vector<bool> communsMeilleure;
    int plusDeCommuns = -1;
    for (std::size_t i = 0; i < toutes.Solutions.size(); ++i) {
        const std::vector<Pas> pas = PasDesLignes(plaques, Texte(toutes.Solutions[i].Etapes));
        std::vector<bool> communs = Communs(pas, joueur);
        const int n = static_cast<int>(std::count(communs.begin(), communs.end(), true));
        // Ties go to the simpler, which comes first.
        if (n > plusDeCommuns) {
            plusDeCommuns = n;
            meilleure = i;
            communsMeilleure = std::move(communs);
        }
    }

    conseil.Proche = toutes.Solutions[meilleure];
    conseil.EtapesCommunes = plusDeCommuns;
    conseil.Finition = Classer(plaques, conseil.Proche.Etapes);
    const std::vector<std::string> &etapes = conseil.Proche.Etapes;
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        if (!communsMeilleure[i])
            conseil.Suite.push_back(etapes[i]);
    }
    const auto dernier = std::find(communsMeilleure.rbegin(), communsMeilleure.rend(), true);
    if (dernier != communsMeilleure.rend()) {
        const auto i = static_cast<std::size_t>(communsMeilleure.rend() - dernier) - 1;
        conseil.JusquA = PasDesLignes(plaques, Texte(etapes))[i].Valeur;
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
