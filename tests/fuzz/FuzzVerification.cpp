// The reader of a player's calculation. Three properties beside "no crash, no leak, no undefined
// behaviour": blanks added between the tokens change nothing in the verdict; a calculation it
// accepts evaluates, line by line and operation by operation, to the value it reports, every
// operation giving a positive whole number; and the lines read one by one (Lire) are those the
// verdict accepted, each expression giving its value and taking each plate and result once.
#include "verification/Lignes.h"
#include "verification/Verification.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using verification::Verdict;

[[noreturn]] void Echec(const char *quoi)
{
    std::fprintf(stderr, "propriété violée : %s\n", quoi);
    std::abort();
}

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool FinDeLigne(char c)
{
    return c == '\n' || c == '\r';
}

// A blank before every token but the first of its line: never inside a number, a plate in
// brackets or a character of several bytes, nor beside a line end (nor between the CR and the LF
// of one).
std::string Espacer(std::string_view texte)
{
    std::string espace;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        const bool suite = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (i > 0 && !suite && !FinDeLigne(c) && !FinDeLigne(texte[i - 1])
            && !(Chiffre(c) && Chiffre(texte[i - 1])) && c != ']' && texte[i - 1] != '[')
            espace += ' ';
        espace += c;
    }
    return espace;
}

bool MemeVerdict(const Verdict &a, const Verdict &b)
{
    if (a.Valide() != b.Valide() || a.Valeur != b.Valeur || a.Difference != b.Difference
        || a.Points != b.Points)
        return false;
    if (a.Valide())
        return true;
    const auto &x = *a.Erreur;
    const auto &y = *b.Erreur;
    return x.Motif == y.Motif && x.Ligne == y.Ligne && x.Manque == y.Manque && x.Trouve == y.Trouve
        && x.Ecrit == y.Ecrit && x.Gauche == y.Gauche && x.Signe == y.Signe && x.Droite == y.Droite
        && x.ValeurJuste == y.ValeurJuste;
}

// A second evaluation of an accepted line, written from the notation alone: numbers, plates in
// brackets, + and - or − below ×, x, X, * and :, /, ÷, parentheses, and an optional "= result" at
// the end.
class Evaluation
{
public:
    explicit Evaluation(std::string_view ligne)
        : Reste(ligne)
    { }

    std::int64_t Ligne()
    {
        const std::int64_t valeur = Somme();
        if (Prendre("=") && Nombre() != valeur)
            Echec("résultat écrit accepté mais faux");
        Blancs();
        if (!Reste.empty())
            Echec("ligne acceptée avec un reste");
        return valeur;
    }

private:
    std::string_view Reste;

    void Blancs()
    {
        for (bool encore = true; encore;) {
            encore = false;
            for (const std::string_view blanc : {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"})
                if (Reste.starts_with(blanc)) {
                    Reste.remove_prefix(blanc.size());
                    encore = true;
                }
        }
    }

    bool Prendre(std::string_view signe)
    {
        Blancs();
        if (!Reste.starts_with(signe))
            return false;
        Reste.remove_prefix(signe.size());
        return true;
    }

    std::int64_t Nombre()
    {
        Blancs();
        std::int64_t valeur = 0;
        std::size_t n = 0;
        for (; n < Reste.size() && Chiffre(Reste[n]); ++n) {
            valeur = valeur * 10 + (Reste[n] - '0');
            if (valeur > (std::int64_t {1} << 50))
                Echec("nombre accepté plus grand que toute valeur d'un tirage");
        }
        if (n == 0)
            Echec("nombre attendu dans une ligne acceptée");
        Reste.remove_prefix(n);
        return valeur;
    }

    static std::int64_t Operer(std::int64_t a, char operation, std::int64_t b)
    {
        std::int64_t resultat = 0;
        switch (operation) {
        case '+':
            resultat = a + b;
            break;
        case '-':
            resultat = a - b;
            break;
        case '*':
            resultat = a * b;
            break;
        default:
            if (b == 0 || a % b != 0)
                Echec("division inexacte acceptée");
            resultat = a / b;
        }
        if (resultat <= 0)
            Echec("résultat non positif accepté");
        return resultat;
    }

    std::int64_t Somme()
    {
        std::int64_t valeur = Produit();
        for (;;) {
            if (Prendre("+"))
                valeur = Operer(valeur, '+', Produit());
            else if (Prendre("-") || Prendre("\xE2\x88\x92"))
                valeur = Operer(valeur, '-', Produit());
            else
                return valeur;
        }
    }

    std::int64_t Produit()
    {
        std::int64_t valeur = Facteur();
        for (;;) {
            if (Prendre("*") || Prendre("x") || Prendre("X") || Prendre("\xC3\x97"))
                valeur = Operer(valeur, '*', Facteur());
            else if (Prendre(":") || Prendre("/") || Prendre("\xC3\xB7"))
                valeur = Operer(valeur, ':', Facteur());
            else
                return valeur;
        }
    }

    std::int64_t Facteur()
    {
        if (Prendre("[")) {
            if (Reste.empty() || !Chiffre(Reste.front()))
                Echec("crochet accepté sans un nombre juste après");
            const std::int64_t valeur = Nombre();
            if (!Reste.starts_with(']'))
                Echec("crochet accepté sans fermeture juste après le nombre");
            Reste.remove_prefix(1);
            return valeur;
        }
        if (!Prendre("("))
            return Nombre();
        const std::int64_t valeur = Somme();
        if (!Prendre(")"))
            Echec("parenthèse non fermée acceptée");
        return valeur;
    }
};

std::int64_t Evaluer(std::string_view calcul)
{
    // The lines are cut as the checker cuts them: the property is about the evaluation.
    std::int64_t derniere = -1;
    verification::DecoupeurLignes decoupeur;
    for (bool encore = true; encore;) {
        const std::string_view ligne = decoupeur.Couper(calcul, encore);
        if (ligne.find_first_not_of(" \t") != std::string_view::npos)
            derniere = Evaluation(ligne).Ligne();
    }
    return derniere;
}

// The lines Lire reads: before the refused one, or all of them and ending on the verdict's value;
// what they took, each plate and each earlier result once at most.
void VerifierLecture(
    const verification::Tirage &plaques, std::string_view calcul, const Verdict &verdict)
{
    const std::vector<verification::LigneLue> lues = verification::Lire(plaques, calcul);
    if (verdict.Valide() && (lues.empty() || lues.back().Valeur != verdict.Valeur))
        Echec("lecture qui ne finit pas sur la valeur du verdict");
    std::vector<bool> plaquesPrises(plaques.size()), resultatsPris(lues.size());
    for (std::size_t i = 0; i < lues.size(); ++i) {
        const verification::LigneLue &lue = lues[i];
        if (!verdict.Valide() && lue.Ligne >= verdict.Erreur->Ligne)
            Echec("ligne lue au-delà du refus");
        if (Evaluation(lue.Expression).Ligne() != lue.Valeur)
            Echec("expression lue qui ne donne pas sa valeur");
        for (const int p : lue.Plaques) {
            if (p < 0 || std::size_t(p) >= plaques.size() || plaquesPrises[std::size_t(p)])
                Echec("plaque prise deux fois ou inconnue");
            plaquesPrises[std::size_t(p)] = true;
        }
        for (const int r : lue.Resultats) {
            if (r < 0 || std::size_t(r) >= i || resultatsPris[std::size_t(r)])
                Echec("résultat pris deux fois ou pas encore écrit");
            resultatsPris[std::size_t(r)] = true;
        }
        if (lue.Plaques.empty() && lue.Resultats.empty())
            Echec("ligne lue qui ne prend rien");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const std::string_view calcul(reinterpret_cast<const char *>(donnees), taille);
    struct Probleme
    {
        verification::Tirage Plaques;
        std::int32_t Cible;
    };
    static constexpr Probleme Problemes[]
        = {{{1, 3, 7, 25, 50, 100}, 423}, {{2, 2, 5, 10, 75, 100}, 999}};
    for (const Probleme &p : Problemes) {
        const Verdict verdict = verification::Verifier(p.Plaques, p.Cible, calcul);
        if (verdict.Valide()) {
            if (Evaluer(calcul) != verdict.Valeur)
                Echec("valeur annoncée différente de l'évaluation");
            const std::int64_t ecart
                = verdict.Valeur > p.Cible ? verdict.Valeur - p.Cible : p.Cible - verdict.Valeur;
            if (verdict.Difference != ecart
                || verdict.Points != verification::PointsTelevision(ecart))
                Echec("différence ou points faux");
        }
        VerifierLecture(p.Plaques, calcul, verdict);
        const std::string espace = Espacer(calcul);
        if (espace.size() <= verification::LongueurMax
            && !MemeVerdict(verdict, verification::Verifier(p.Plaques, p.Cible, espace)))
            Echec("verdict changé par des blancs entre les jetons");
    }
    return 0;
}
