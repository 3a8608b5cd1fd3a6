/*
 * Checks values given on the command line and words their refusals in French. LireEntier does the
 * numeric work and returns a RefusEntier that separates a number outside the limits from text that
 * is no number; LireEntierOption adds the option's name to that reason. Errors raised by CLI11 go
 * through MessageErreurAnalyse instead, and RefusValeurDrapeau looks at the raw arguments for
 * flags written with a value.
 */
#include "Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace cli {

namespace {

    // Casting a pointer gives null on a mismatch, where casting a reference would throw. Types
    // derived from Type match as well.
    template <typename Type> bool Est(const CLI::ParseError &erreur)
    {
        return dynamic_cast<const Type *>(&erreur) != nullptr;
    }

} // namespace

std::optional<std::string> RefusValeurDrapeau(
    const CLI::App &app, std::span<const std::string> arguments)
{
    for (const std::string &argument : arguments) {
        const std::string_view texte(argument);
        // After "--" the arguments are positional, so a later "-x=1" is not an option.
        if (texte == "--")
            break;
        const std::size_t egal = texte.find('=');
        if (!texte.starts_with('-') || egal == std::string_view::npos)
            continue;
        const std::string nom(texte.substr(0, egal));
        // An unknown name gives null and is passed over here. A maximum of zero expected values
        // marks a flag: if --json is one, "--json=1" is refused with the name "--json".
        const CLI::Option *option = app.get_option_no_throw(nom);
        if (option && option->get_expected_max() == 0)
            return "l'option " + nom + " ne prend pas de valeur : " + std::string(texte);
    }
    return std::nullopt;
}

std::variant<std::uint64_t, RefusEntier> LireEntier(
    std::string_view texte, std::uint64_t min, std::uint64_t max, bool deuxValeurs)
{
    // A minus sign is read so that "-1" is a number out of range rather than a word.
    const bool negatif = texte.starts_with('-');
    // Only one sign is removed: "--5" leaves "-5", which from_chars rejects for an unsigned type,
    // as it does an empty text.
    const std::string_view chiffres = texte.substr(negatif ? 1 : 0);
    std::uint64_t valeur = 0;
    const auto [fin, erreur]
        = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
    // from_chars takes no sign and no blank for an unsigned type; a number too large for it is
    // still read to its last digit.
    if (erreur == std::errc::invalid_argument || fin != chiffres.data() + chiffres.size())
        return RefusEntier {false, "« " + std::string(texte) + " » n'est pas un nombre entier"};
    // The error must be tested as well as the bounds: on overflow from_chars leaves `valeur` at 0,
    // which would pass when `min` is 0. "-0" counts as 0, but "-5" is refused whatever the bounds.
    // With `deuxValeurs`, only the bounds themselves pass: for 2 and 4, 3 is refused.
    const bool dedans = erreur == std::errc {} && (!negatif || valeur == 0) && valeur >= min
        && valeur <= max && (!deuxValeurs || valeur == min || valeur == max);
    if (!dedans)
        return RefusEntier {true,
            std::string(texte)
                + (deuxValeurs ? " n'est ni " + std::to_string(min) + " ni " + std::to_string(max)
                               : " n'est pas entre " + std::to_string(min) + " et "
                            + std::to_string(max))};
    return valeur;
}

std::variant<std::uint64_t, std::string> LireEntierOption(std::string_view nom,
    std::string_view texte, std::uint64_t min, std::uint64_t max, bool deuxValeurs)
{
    auto lu = LireEntier(texte, min, max, deuxValeurs);
    if (const auto *refus = std::get_if<RefusEntier>(&lu))
        return std::string(refus->Nombre ? "valeur hors des limites permises" : "valeur illisible")
            + " pour l'option " + std::string(nom) + " : " + refus->Raison;
    return std::get<std::uint64_t>(lu);
}

std::string Enumerer(std::span<const std::int32_t> nombres, std::string_view conjonction)
{
    std::string texte;
    // The conjunction replaces the last comma: 1, 2, 3 with "et" give "1, 2 et 3". A single number
    // stands alone, and an empty list gives an empty text.
    for (std::size_t i = 0; i < nombres.size(); ++i)
        texte += (i == 0                          ? std::string()
                         : i + 1 < nombres.size() ? std::string(", ")
                                                  : ' ' + std::string(conjonction) + ' ')
            + std::to_string(nombres[i]);
    return texte;
}

std::string MessageErreurAnalyse(const CLI::ParseError &erreur)
{
    // CLI11's messages are English sentences around the names of the options ("Could not convert:
    // --jobs = abc"); only the name is kept.
    std::string option;
    const std::string_view message = erreur.what();
    // Goes through the message word by word and keeps the first that starts with a dash and is
    // longer than one character. In "Could not convert: --jobs = abc" that is "--jobs".
    for (std::size_t debut = 0; debut < message.size();) {
        // Without a further separator find_first_of gives npos; bringing it down to the size makes
        // the last word end with the message, and the loop with it.
        const std::size_t fin = std::min(message.find_first_of(" :,[]", debut), message.size());
        const std::string_view mot = message.substr(debut, fin - debut);
        if (mot.size() > 1 && mot.starts_with('-')) {
            option = mot;
            break;
        }
        debut = fin + 1;
    }
    const std::string de = option.empty() ? " pour une option" : " pour l'option " + option;

    // By type: CLI11 names some errors after the application rather than after their kind.
    if (Est<CLI::ConversionError>(erreur))
        return "valeur illisible" + de;
    if (Est<CLI::ValidationError>(erreur))
        return "valeur hors des limites permises" + de;
    if (Est<CLI::ArgumentMismatch>(erreur))
        return "nombre de valeurs incorrect" + de;
    // RequiredError is a mandatory option left out; RequiresError, below, is an option that was
    // given without another it depends on.
    if (Est<CLI::RequiredError>(erreur))
        return option.empty() ? "argument obligatoire manquant" : "option obligatoire : " + option;
    if (Est<CLI::RequiresError>(erreur))
        return (option.empty() ? "une option" : "l'option " + option)
            + " en demande une autre qui manque";
    if (Est<CLI::ExcludesError>(erreur))
        return (option.empty() ? "une option" : "l'option " + option)
            + " exclut une autre option donnée";
    if (Est<CLI::ExtrasError>(erreur))
        return "argument non reconnu" + (option.empty() ? "" : " : " + option);
    // Any other kind of parse error gets this general text, so the caller never receives an empty
    // message.
    return "arguments incorrects";
}

} // namespace cli
