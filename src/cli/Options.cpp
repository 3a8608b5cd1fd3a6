#include "Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>

namespace cli {

namespace {

    template <typename Type> bool Est(const CLI::ParseError &erreur)
    {
        return dynamic_cast<const Type *>(&erreur) != nullptr;
    }

} // namespace

std::optional<std::string> RefusValeurDrapeau(const CLI::App &app, std::span<char *const> arguments)
{
    for (const char *argument : arguments) {
        const std::string_view texte(argument);
        if (texte == "--")
            break;
        const std::size_t egal = texte.find('=');
        if (!texte.starts_with('-') || egal == std::string_view::npos)
            continue;
        const std::string nom(texte.substr(0, egal));
        const CLI::Option *option = app.get_option_no_throw(nom);
        if (option && option->get_expected_max() == 0)
            return "l'option " + nom + " ne prend pas de valeur : " + std::string(texte);
    }
    return std::nullopt;
}

std::string MessageErreurAnalyse(const CLI::ParseError &erreur)
{
    // CLI11's messages are English sentences around the names of the options ("Could not convert:
    // --jobs = abc"); only the name is kept.
    std::string option;
    const std::string_view message = erreur.what();
    for (std::size_t debut = 0; debut < message.size();) {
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
    return "arguments incorrects";
}

} // namespace cli
