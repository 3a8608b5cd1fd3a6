/*
 * Turns a puzzle into a short checked code and back, by way of a single integer. Coder packs the
 * rule, the plates and the target into that integer, and EcrireNombreCode writes its base-32
 * digits and their check. Decoder goes the other way through LireNombreCode, then takes the fields
 * off in the reverse order of their packing. The two directions share the radices, the alphabet
 * and the check's arithmetic, so a change to one must be matched in the other, and codes already
 * given out would then read differently.
 */
#include "Code.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace jeu {

namespace {

    constexpr std::uint64_t NbValeurs = Valeurs.size();
    constexpr std::size_t NbChiffres = LongueurCode - 1;

    // How many numbers the seven characters write, and how many of them would be puzzles if
    // every sequence of six plate values were a draw.
    constexpr std::uint64_t Capacite = [] {
        std::uint64_t n = 1;
        for (std::size_t i = 0; i < NbChiffres; ++i)
            n *= AlphabetCode.size();
        return n;
    }();
    constexpr std::uint64_t NbNombres = [] {
        std::uint64_t n = 2 * static_cast<std::uint64_t>(NbCibles);
        for (int p = 0; p < NbPlaques; ++p)
            n *= NbValeurs;
        return n;
    }();
    // 13,553,164,800 numbers against 34,359,738,368: the seven characters have room to spare, so a
    // code with a correct check can still write no puzzle, which Decoder has to test.
    static_assert(AlphabetCode.size() == 32 && NbNombres <= Capacite);

    // The value of each byte as a character of a code, -1 for a byte that is none.
    constexpr std::array<std::int8_t, 256> ValeursSymboles = [] {
        std::array<std::int8_t, 256> valeurs {};
        valeurs.fill(-1);
        for (std::size_t v = 0; v < AlphabetCode.size(); ++v) {
            const auto c = static_cast<unsigned char>(AlphabetCode[v]);
            valeurs[c] = static_cast<std::int8_t>(v);
            if (c >= 'A' && c <= 'Z')
                valeurs[c - 'A' + 'a'] = static_cast<std::int8_t>(v);
        }
        for (const char c : {'O', 'o'})
            valeurs[static_cast<unsigned char>(c)] = 0;
        for (const char c : {'I', 'i', 'L', 'l'})
            valeurs[static_cast<unsigned char>(c)] = 1;
        return valeurs;
    }();

    // x·α in GF(32) = GF(2)[x] / (x⁵ + x² + 1), whose root α is primitive.
    constexpr unsigned FoisAlpha(unsigned x)
    {
        // Adding in GF(32) is XOR. When the shift sets bit 5, the XOR with 0x25 clears it and adds
        // x² + 1 in its place: 16 becomes 32, then 5.
        x <<= 1;
        return (x & 0x20U) != 0 ? x ^ 0x25U : x;
    }

    // α has order 31, so that the eight weights α⁰ ... α⁷ are distinct: what the check relies on.
    static_assert([] {
        unsigned puissance = 1;
        for (int k = 1; k < 31; ++k)
            if ((puissance = FoisAlpha(puissance)) == 1)
                return false;
        return FoisAlpha(puissance) == 1;
    }());

    // Σ αⁱ·xᵢ with xᵢ the i-th value from the end, by Horner's rule: the last value weighs α⁰.
    unsigned SommeControle(std::span<const unsigned> valeurs)
    {
        unsigned somme = 0;
        for (const unsigned v : valeurs)
            somme = FoisAlpha(somme) ^ v;
        return somme;
    }

    // Gives 0 for plate 1 and 10 for plate 25. A value that is no plate would give 14, which is no
    // digit in base 14, so Coder checks the puzzle first.
    std::size_t IndiceValeur(std::int32_t valeur)
    {
        return static_cast<std::size_t>(
            std::find(Valeurs.begin(), Valeurs.end(), valeur) - Valeurs.begin());
    }

} // namespace

int ValeurSymbole(char caractere)
{
    // The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
    return ValeursSymboles[static_cast<unsigned char>(caractere)];
}

unsigned Controle(std::span<const unsigned> valeurs)
{
    // With the check last at 0, the sum is α times what the check must cancel.
    return FoisAlpha(SommeControle(valeurs));
}

bool ControleJuste(std::span<const unsigned> valeurs)
{
    return SommeControle(valeurs) == 0;
}

bool EnonceValide(const Enonce &enonce)
{
    return (enonce.Regle == Jeu::Plaques28 || enonce.Regle == Jeu::Plaques24)
        && CibleValide(enonce.Cible) && TiragePossible(enonce.Plaques, enonce.Regle);
}

std::string Coder(const Enonce &enonce)
{
    if (!EnonceValide(enonce))
        return {};
    std::uint64_t nombre = enonce.Regle == Jeu::Plaques24 ? 1 : 0;
    // Each step shifts the earlier fields up by one digit in base 14. Plates 1, 1, 2, 2, 3, 3 have
    // indices 0, 0, 1, 1, 2, 2 and give 2970; with rule 0 and target 100 the number is 2970 × 900
    // = 2,673,000.
    for (const std::int32_t plaque : enonce.Plaques)
        nombre = nombre * NbValeurs + IndiceValeur(plaque);
    nombre = nombre * NbCibles + static_cast<std::uint64_t>(enonce.Cible - CibleMin);

    return EcrireNombreCode(nombre, LongueurCode);
}

std::string EcrireNombreCode(std::uint64_t nombre, std::size_t longueur)
{
    std::vector<unsigned> valeurs(longueur);
    // Fills from the place before the last back to the first, leaving the last for the check.
    // Digits beyond those places would be dropped without notice, hence the bound on `nombre`.
    for (std::size_t i = longueur - 1; i-- > 0; nombre /= AlphabetCode.size())
        valeurs[i] = static_cast<unsigned>(nombre % AlphabetCode.size());
    valeurs.back() = Controle(std::span(valeurs).first(longueur - 1));
    std::string code(longueur, '\0');
    for (std::size_t i = 0; i < longueur; ++i)
        code[i] = AlphabetCode[valeurs[i]];
    return code;
}

std::variant<std::uint64_t, RefusCode> LireNombreCode(std::string_view code, std::size_t longueur)
{
    std::vector<unsigned> valeurs(longueur);
    // Reads the whole text, even past `longueur`, so that a bad character is reported before a
    // wrong length; the test on i keeps the extra ones out of `valeurs`.
    for (std::size_t i = 0; i < code.size(); ++i) {
        const int v = ValeurSymbole(code[i]);
        if (v < 0)
            return RefusCode::Caractere;
        if (i < longueur)
            valeurs[i] = static_cast<unsigned>(v);
    }
    if (code.size() != longueur)
        return RefusCode::Longueur;
    if (!ControleJuste(valeurs))
        return RefusCode::Controle;
    std::uint64_t nombre = 0;
    for (std::size_t i = 0; i + 1 < longueur; ++i)
        nombre = nombre * AlphabetCode.size() + valeurs[i];
    return nombre;
}

std::variant<Enonce, RefusCode> Decoder(std::string_view code)
{
    const auto lu = LireNombreCode(code, LongueurCode);
    if (const auto *refus = std::get_if<RefusCode>(&lu))
        return *refus;
    std::uint64_t nombre = std::get<std::uint64_t>(lu);
    // Below this bound, what remains once the target and six plates are taken off is 0 or 1, the
    // rule.
    if (nombre >= NbNombres)
        return RefusCode::AucunTirage;
    Enonce enonce;
    enonce.Cible = CibleMin + static_cast<std::int32_t>(nombre % NbCibles);
    nombre /= NbCibles;
    for (std::size_t p = enonce.Plaques.size(); p-- > 0; nombre /= NbValeurs)
        enonce.Plaques[p] = Valeurs[nombre % NbValeurs];
    enonce.Regle = nombre == 1 ? Jeu::Plaques24 : Jeu::Plaques28;
    if (!TiragePossible(enonce.Plaques, enonce.Regle))
        return RefusCode::AucunTirage;
    return enonce;
}

std::string ExpliquerRefusCode(RefusCode motif, std::string_view code, Traduction traduction)
{
    switch (motif) {
    case RefusCode::Caractere:
        return Dire(traduction, phrases::CodeCaractere, {code});
    case RefusCode::Longueur:
        return Dire(traduction, phrases::CodeLongueur, {code, std::to_string(LongueurCode)});
    case RefusCode::Controle:
        return Dire(traduction, phrases::CodeControle, {code});
    case RefusCode::AucunTirage:
        break;
    }
    // AucunTirage leaves the switch to end here.
    return Dire(traduction, phrases::CodeTirage, {code});
}

} // namespace jeu
