// The calculation is read line by line with a recursive descent (expression, term, factor) that
// evaluates as it reads: each number is taken from the pool of what is still free (the plates, then
// the results of earlier lines) the moment it is read, so the first fault met in reading order is
// the one reported. Only parentheses nest, and their depth is capped, so the stack stays shallow.
//
// Values cannot overflow: a value made from a set of plates is at most the product of (plate + 1)
// over the set, below 101^6 < 2^41, and a number written larger than any such value is read as
// "too large" without being converted.
#include "Lecture.h"

#include "Lignes.h"

#include <algorithm>
#include <vector>

namespace verification {

namespace {

    // Above any value six plates can make; a longer number is never converted.
    constexpr std::int64_t NombreMax = 1'000'000'000'000'000;
    constexpr std::size_t ChiffresMax = 15;
    constexpr std::size_t EcritMax = 24; // the part of a refused number that a message quotes

    // Plaque: a number in brackets, "[9]", which names a plate and never an earlier result.
    enum class Jeton {
        Fin,
        Nombre,
        Plaque,
        Plus,
        Moins,
        Fois,
        Divise,
        Ouvrante,
        Fermante,
        Egal,
        Autre
    };

    // The length of the UTF-8 character at the start of `texte`, 0 if the bytes are not one.
    std::size_t LongueurCaractere(std::string_view texte)
    {
        const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
        const unsigned char premier = octet(0);
        std::size_t longueur = 0;
        if (premier < 0x80)
            return 1;
        if (premier >= 0xC2 && premier <= 0xDF)
            longueur = 2;
        else if (premier >= 0xE0 && premier <= 0xEF)
            longueur = 3;
        else if (premier >= 0xF0 && premier <= 0xF4)
            longueur = 4;
        else
            return 0;
        if (texte.size() < longueur)
            return 0;
        for (std::size_t i = 1; i < longueur; ++i)
            if ((octet(i) & 0xC0) != 0x80)
                return 0;
        // Overlong forms, surrogates and code points beyond U+10FFFF.
        if ((premier == 0xE0 && octet(1) < 0xA0) || (premier == 0xED && octet(1) >= 0xA0)
            || (premier == 0xF0 && octet(1) < 0x90) || (premier == 0xF4 && octet(1) >= 0x90))
            return 0;
        return longueur;
    }

    // A value read on a line, with how it was written, so that a refusal can show where an
    // operand comes from.
    struct Operande
    {
        enum class Sorte { Nombre, Groupe, Operation }; // "8" or "[8]", "(8 - 5)", "8 - 5"

        std::int64_t Valeur;
        std::string Ecrit;
        Sorte Genre = Sorte::Nombre;
        Origine Source {};

        // As an operand of a wider step: an operation is put in parentheses.
        std::string Groupe() const { return Genre == Sorte::Operation ? '(' + Ecrit + ')' : Ecrit; }
    };

    struct Element
    {
        std::int64_t Valeur;
        bool Plaque;
        bool Utilise;
    };

    // What the calculation may still use: the plates, then each line's result once it is read.
    class Reserve
    {
    public:
        explicit Reserve(const Tirage &plaques)
        {
            for (const std::int32_t plaque : plaques)
                Elements.push_back({plaque, true, false});
        }

        void AjouterResultat(std::int64_t valeur) { Elements.push_back({valeur, false, false}); }

        // The positions taken, in order: the plates from 0, then the results after them.
        std::vector<std::size_t> Pris;

        // Takes a free element of that value, an earlier result before a plate (the more recent
        // first), or only a plate with `plaqueSeule`. Equal values are interchangeable, so the
        // choice changes no verdict. Without one, the reason it is refused.
        std::optional<Raison> Prendre(std::int64_t valeur, bool plaqueSeule)
        {
            const auto libre
                = std::find_if(Elements.rbegin(), Elements.rend(), [&](const Element &e) {
                      return !plaqueSeule && !e.Utilise && !e.Plaque && e.Valeur == valeur;
                  });
            if (libre != Elements.rend()) {
                libre->Utilise = true;
                Pris.push_back(static_cast<std::size_t>(Elements.rend() - libre) - 1);
                return std::nullopt;
            }
            const auto plaque = std::find_if(Elements.begin(), Elements.end(),
                [&](const Element &e) { return !e.Utilise && e.Plaque && e.Valeur == valeur; });
            if (plaque != Elements.end()) {
                plaque->Utilise = true;
                Pris.push_back(static_cast<std::size_t>(plaque - Elements.begin()));
                return std::nullopt;
            }
            const bool resultat = !plaqueSeule
                && std::any_of(Elements.begin(), Elements.end(),
                    [&](const Element &e) { return !e.Plaque && e.Valeur == valeur; });
            if (resultat)
                return Raison::ResultatDejaUtilise;
            const bool deUnePlaque = std::any_of(Elements.begin(), Elements.end(),
                [&](const Element &e) { return e.Plaque && e.Valeur == valeur; });
            return deUnePlaque ? Raison::PlaqueDejaUtilisee : Raison::NombreInconnu;
        }

    private:
        std::vector<Element> Elements;
    };

    // Reads and evaluates one line. Every routine returns no value once a fault is recorded.
    class Lecture
    {
    public:
        Lecture(std::string_view texte, int ligne, Reserve &reserve)
            : Texte(texte)
            , NumeroLigne(ligne)
            , Pool(reserve)
        { }

        std::optional<Refus> Erreur;
        std::vector<OperationLue> Operations; // those done, in order
        std::string_view ExpressionEcrite; // once read: the line up to "=", without blanks around

        // The whole line: an expression, then optionally "=" and the result it should give.
        std::optional<std::int64_t> Ligne()
        {
            Regarder();
            const std::size_t debut = Position;
            const auto lu = Expression();
            if (!lu)
                return std::nullopt;
            const std::int64_t valeur = lu->Valeur;
            ExpressionEcrite = Texte.substr(debut, FinJeton - debut);
            const Jeton suivant = Regarder();
            if (suivant == Jeton::Egal) {
                Avancer();
                if (Regarder() != Jeton::Nombre)
                    return Refuser(Attendu::Nombre);
                const auto [ecrit, texte] = LireNombre();
                if (Regarder() != Jeton::Fin)
                    return Refuser(Attendu::FinDeLigne);
                if (ecrit != valeur) {
                    Refus refus = Nouveau(Raison::ResultatFaux);
                    refus.Ecrit = texte;
                    refus.ValeurJuste = valeur;
                    Erreur = refus;
                    return std::nullopt;
                }
            } else if (suivant != Jeton::Fin) {
                return Refuser(Attendu::Operation);
            }
            return valeur;
        }

    private:
        std::string_view Texte;
        std::size_t Position = 0;
        std::size_t LongueurJeton = 0;
        std::size_t FinJeton = 0; // just after the last token read
        int NumeroLigne;
        int Profondeur = 0;
        Reserve &Pool;

        Refus Nouveau(Raison motif) const
        {
            Refus refus;
            refus.Motif = motif;
            refus.Ligne = NumeroLigne;
            return refus;
        }

        std::nullopt_t Refuser(Attendu manque)
        {
            Refus refus = Nouveau(Raison::Syntaxe);
            refus.Manque = manque;
            const Jeton jeton = Regarder();
            const std::string_view reste = Texte.substr(Position);
            if (jeton == Jeton::Nombre)
                refus.Trouve = std::string(reste.substr(0, std::min(LongueurJeton, EcritMax)));
            else if (jeton != Jeton::Fin) {
                const std::size_t longueur = LongueurCaractere(reste);
                refus.Trouve = longueur > 0 ? std::string(reste.substr(0, longueur))
                                            : std::string("\xEF\xBF\xBD"); // U+FFFD
            }
            Erreur = refus;
            return std::nullopt;
        }

        bool Blanc()
        {
            const std::string_view reste = Texte.substr(Position);
            if (reste.starts_with(' ') || reste.starts_with('\t')) {
                ++Position;
                return true;
            }
            // No-break spaces, as French typing puts before ":" and "=".
            for (const std::string_view espace : {"\xC2\xA0", "\xE2\x80\xAF"})
                if (reste.starts_with(espace)) {
                    Position += espace.size();
                    return true;
                }
            return false;
        }

        // Skips blanks and says what comes next; LongueurJeton is its length in bytes.
        Jeton Regarder()
        {
            while (Blanc()) { }
            const std::string_view reste = Texte.substr(Position);
            LongueurJeton = 1;
            if (reste.empty()) {
                LongueurJeton = 0;
                return Jeton::Fin;
            }
            const char c = reste.front();
            const auto chiffres = [](std::string_view texte) {
                return static_cast<std::size_t>(std::find_if(texte.begin(), texte.end(),
                                                    [](char d) { return d < '0' || d > '9'; })
                    - texte.begin());
            };
            if (c >= '0' && c <= '9') {
                LongueurJeton = chiffres(reste);
                return Jeton::Nombre;
            }
            if (c == '[') {
                const std::size_t n = chiffres(reste.substr(1));
                if (n > 0 && reste.substr(1 + n).starts_with(']')) {
                    LongueurJeton = n + 2;
                    return Jeton::Plaque;
                }
            }
            switch (c) {
            case '+':
                return Jeton::Plus;
            case '-':
                return Jeton::Moins;
            case '*':
            case 'x':
            case 'X':
                return Jeton::Fois;
            case ':':
            case '/':
                return Jeton::Divise;
            case '(':
                return Jeton::Ouvrante;
            case ')':
                return Jeton::Fermante;
            case '=':
                return Jeton::Egal;
            default:
                break;
            }
            LongueurJeton = 2;
            if (reste.starts_with("\xC3\x97")) // ×
                return Jeton::Fois;
            if (reste.starts_with("\xC3\xB7")) // ÷
                return Jeton::Divise;
            LongueurJeton = 3;
            if (reste.starts_with("\xE2\x88\x92")) // − (U+2212), the minus sign of typeset text
                return Jeton::Moins;
            LongueurJeton = std::max<std::size_t>(1, LongueurCaractere(reste));
            return Jeton::Autre;
        }

        void Avancer()
        {
            Position += LongueurJeton;
            FinJeton = Position;
        }

        // The number at the current position (Regarder has said Jeton::Nombre or Jeton::Plaque):
        // its value, or NombreMax when it is longer than any value the plates can make, and its
        // text, brackets included.
        std::pair<std::int64_t, std::string> LireNombre()
        {
            const std::string_view jeton = Texte.substr(Position, LongueurJeton);
            const std::string_view chiffres
                = jeton.starts_with('[') ? jeton.substr(1, jeton.size() - 2) : jeton;
            Avancer();
            std::int64_t valeur = 0;
            const std::string_view utiles
                = chiffres.substr(std::min(chiffres.find_first_not_of('0'), chiffres.size()));
            if (utiles.size() > ChiffresMax)
                valeur = NombreMax;
            else
                for (const char c : utiles)
                    valeur = valeur * 10 + (c - '0');
            std::string texte(jeton.substr(0, EcritMax));
            if (jeton.size() > EcritMax)
                texte += "\xE2\x80\xA6"; // …
            return {valeur, texte};
        }

        // Operands joined by the two operations of one priority, taken from left to right.
        std::optional<Operande> Suite(
            Jeton une, Jeton autre, std::optional<Operande> (Lecture::*operande)())
        {
            auto gauche = (this->*operande)();
            while (gauche) {
                const Jeton operation = Regarder();
                if (operation != une && operation != autre)
                    break;
                Avancer();
                const auto droite = (this->*operande)();
                if (!droite)
                    return std::nullopt;
                gauche = Appliquer(*gauche, operation, *droite);
            }
            return gauche;
        }

        std::optional<Operande> Expression()
        {
            return Suite(Jeton::Plus, Jeton::Moins, &Lecture::Terme);
        }

        std::optional<Operande> Terme()
        {
            return Suite(Jeton::Fois, Jeton::Divise, &Lecture::Facteur);
        }

        std::optional<Operande> Facteur()
        {
            const Jeton jeton = Regarder();
            if (jeton == Jeton::Ouvrante) {
                if (++Profondeur > ProfondeurMax) {
                    Erreur = Nouveau(Raison::TropDeParentheses);
                    return std::nullopt;
                }
                Avancer();
                const auto dedans = Expression();
                if (!dedans)
                    return std::nullopt;
                if (Regarder() != Jeton::Fermante)
                    return Refuser(Attendu::ParentheseFermante);
                Avancer();
                --Profondeur;
                return Operande {dedans->Valeur, '(' + dedans->Ecrit + ')', Operande::Sorte::Groupe,
                    dedans->Source};
            }
            if (jeton != Jeton::Nombre && jeton != Jeton::Plaque)
                return Refuser(Attendu::Nombre);
            const auto [valeur, texte] = LireNombre();
            if (const auto raison = Pool.Prendre(valeur, jeton == Jeton::Plaque)) {
                Refus refus = Nouveau(*raison);
                refus.Ecrit = texte;
                Erreur = refus;
                return std::nullopt;
            }
            const int pris = static_cast<int>(Pool.Pris.back());
            const Origine source = pris < jeu::NbPlaques
                ? Origine {Origine::Sorte::Plaque, pris}
                : Origine {Origine::Sorte::Resultat, pris - jeu::NbPlaques};
            return Operande {valeur, texte, Operande::Sorte::Nombre, source};
        }

        std::optional<Operande> Appliquer(const Operande &a, Jeton operation, const Operande &b)
        {
            const jeu::Operation op = operation == Jeton::Plus ? jeu::Operation::Addition
                : operation == Jeton::Fois                     ? jeu::Operation::Multiplication
                : operation == Jeton::Moins                    ? jeu::Operation::Soustraction
                                                               : jeu::Operation::Division;
            const jeu::Resultat resultat = jeu::Calculer(a.Valeur, op, b.Valeur);
            switch (resultat.Motif) {
            case jeu::Refus::Aucun:
                Operations.push_back({a.Source, op, b.Source, resultat.Valeur});
                return Operande {resultat.Valeur, a.Ecrit + ' ' + jeu::Signe(op) + ' ' + b.Ecrit,
                    Operande::Sorte::Operation,
                    {Origine::Sorte::Operation, static_cast<int>(Operations.size()) - 1}};
            case jeu::Refus::NonPositif:
                return Inexact(Raison::ResultatNonPositif, a, jeu::Signe(op), b);
            case jeu::Refus::Inexacte:
                break;
            }
            return Inexact(Raison::DivisionInexacte, a, jeu::Signe(op), b);
        }

        std::nullopt_t Inexact(Raison motif, const Operande &a, char signe, const Operande &b)
        {
            Refus refus = Nouveau(motif);
            refus.Gauche = a.Valeur;
            refus.Signe = signe;
            refus.Droite = b.Valeur;
            if (a.Genre != Operande::Sorte::Nombre || b.Genre != Operande::Sorte::Nombre) {
                refus.Etape = a.Ecrit + ' ' + signe + ' ' + b.Ecrit;
                refus.EtapeGroupee = a.Groupe() + ' ' + signe + ' ' + b.Groupe();
            }
            Erreur = refus;
            return std::nullopt;
        }
    };

    bool LigneBlanche(std::string_view ligne)
    {
        return ligne.find_first_not_of(" \t") == std::string_view::npos;
    }

} // namespace

std::optional<Refus> LireLignes(
    const Tirage &plaques, std::string_view calcul, std::vector<LigneLue> &lues)
{
    Reserve reserve(plaques);
    int numero = 0;
    DecoupeurLignes decoupeur;
    std::string_view reste = calcul;
    for (bool encore = true; encore;) {
        const std::string_view ligne = decoupeur.Couper(reste, encore);
        ++numero;
        if (LigneBlanche(ligne))
            continue;
        Lecture lecture(ligne, numero, reserve);
        const auto valeur = lecture.Ligne();
        if (!valeur)
            return lecture.Erreur;
        LigneLue lue {numero, *valeur, std::string(lecture.ExpressionEcrite), {}, {},
            std::move(lecture.Operations)};
        for (const std::size_t pris : reserve.Pris) {
            const int position = static_cast<int>(pris);
            if (position < jeu::NbPlaques)
                lue.Plaques.push_back(position);
            else
                lue.Resultats.push_back(position - jeu::NbPlaques);
        }
        reserve.Pris.clear();
        reserve.AjouterResultat(*valeur);
        lues.push_back(std::move(lue));
    }
    return std::nullopt;
}

} // namespace verification
