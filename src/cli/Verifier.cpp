/*
 * Checks a calculation read from a stream against a draw given as texts. Verifier refuses a bad
 * draw before reading any input, then gathers the verdict, the best difference possible and, on
 * request, advice, and returns them as one JSON object or as lines. It writes nothing itself:
 * Executer passes it standard input and hands the resulting Sortie to Terminer.
 */
#include "Verifier.h"

#include "Lecture.h"
#include "Reponse.h"
#include "analyse/Analyse.h"
#include "analyse/Conseil.h"
#include "verification/Verification.h"

#include <nlohmann/json.hpp>

#include <cerrno>

namespace cli {

namespace {

    using Json = nlohmann::ordered_json;

    // The text on `entree`, cut one byte past the longest calculation the checker reads. No value:
    // the input could not be read (errno says why).
    std::optional<std::string> LireCalcul(std::FILE *entree)
    {
        // The buffer has its full size from the start, so memory does not grow with the input.
        std::string texte(verification::LongueurMax + 1, '\0');
        std::size_t lus = 0;
        // fread may give less than asked, so reading goes on until the buffer is full or a call
        // brings nothing.
        while (lus < texte.size()) {
            const std::size_t n = std::fread(texte.data() + lus, 1, texte.size() - lus, entree);
            lus += n;
            if (n == 0)
                break;
        }
        // A read of nothing means either the end of the input or a failure, and only ferror tells
        // them apart.
        if (std::ferror(entree))
            return std::nullopt;
        // Drops the zero bytes that filled the buffer beyond what was read.
        texte.resize(lus);
        // A text saved on Windows may begin with a byte order mark.
        if (texte.starts_with("\xEF\xBB\xBF"))
            texte.erase(0, 3);
        return texte;
    }

} // namespace

Sortie Verifier(
    std::span<const std::string_view, NbChamps> textes, bool json, std::FILE *entree, bool conseil)
{
    const auto lecture = LireDonnees(textes, jeu::Jeu::Plaques28, RefusPlaques::Explique);
    if (const auto *refus = std::get_if<std::string>(&lecture))
        return {SortieErreur, {}, *refus};
    const Donnees &donnees = std::get<Donnees>(lecture);

    const auto calcul = LireCalcul(entree);
    if (!calcul)
        return {SortieErreur, {},
            "calcivore-solve : lecture impossible sur l'entrée standard : "
                + TexteErreurSysteme(errno)};

    const verification::Verdict verdict
        = verification::Verifier(donnees.Plaques, donnees.Cible, *calcul);
    // Searched whatever the verdict, since both forms of the output give the best possible result
    // even for a calculation in error.
    const analyse::Optimum optimum = analyse::ChercherOptimum(donnees.Plaques, donnees.Cible);
    // An invalid calculation gives 1, the value of SortieRefus; a bad draw or unreadable input has
    // already returned 2.
    const int statut = verdict.Valide() ? 0 : 1;
    std::vector<std::string> lignesConseil;
    // Made an array at once, so that advice without any technique prints as [] and not as null.
    Json techniques = Json::array();
    if (conseil) {
        const analyse::Conseil c = analyse::Conseiller(donnees.Plaques, donnees.Cible, *calcul);
        lignesConseil = analyse::LignesConseil(c);
        for (const analyse::Technique t : analyse::ListeTechniques(c.Finition))
            techniques.push_back(analyse::CodeTechnique(t));
    }

    if (json) {
        Json objet;
        objet["valide"] = verdict.Valide();
        // These three start as null so that they are present in every object. ordered_json keeps a
        // key where it was first inserted, so the assignments below change the values and not the
        // order.
        objet["erreur"] = nullptr;
        objet["valeur"] = nullptr;
        objet["difference"] = nullptr;
        if (verdict.Erreur)
            objet["erreur"] = Json {{"ligne", verdict.Erreur->Ligne},
                {"motif", verification::CodeRaison(verdict.Erreur->Motif)},
                {"raison", verification::Expliquer(*verdict.Erreur)}};
        else {
            objet["valeur"] = verdict.Valeur;
            objet["difference"] = verdict.Difference;
        }
        objet["points"] = verdict.Points;
        objet["meilleure_difference"] = optimum.Difference;
        if (conseil) {
            objet["conseil"] = lignesConseil;
            objet["conseil_techniques"] = std::move(techniques);
        }
        return {statut, EcrireJson(objet) + '\n', {}};
    }

    std::vector<std::string> lignes = verification::LignesVerdict(verdict);
    lignes.push_back(jeu::MeilleurPossible(optimum.Difference, optimum.LaPlusSimple.NbPlaques));
    // Without `conseil` the list is empty and this adds nothing.
    lignes.insert(lignes.end(), lignesConseil.begin(), lignesConseil.end());
    return {statut, EnLignes(lignes), {}};
}

int Executer(const CommandeVerification &commande)
{
    // The texts stay owned by commande, which must hold at least NbChamps of them.
    const std::vector<std::string_view> textes(commande.Textes.begin(), commande.Textes.end());
    return Terminer(Verifier(std::span<const std::string_view, NbChamps>(textes.data(), NbChamps),
        commande.Json, stdin, commande.Conseil));
}

} // namespace cli
