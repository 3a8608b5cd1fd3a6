// The option parser's own errors, raised by CLI11 itself on options of each kind, come out in
// French and name the option concerned.
#include "cli/Options.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ErreurAnalyse
{
    const char *Nom;
    std::vector<std::string> Arguments;
    std::string Message;
};

const ErreurAnalyse Erreurs[] = {
    {"NumberThatIsNotOne", {"--nombre", "abc"}, "valeur illisible pour l'option --nombre"},
    {"MissingValue", {"--nombre"}, "nombre de valeurs incorrect pour l'option --nombre"},
    {"ValueOutOfRange", {"--nombre", "1", "--borne", "12"},
        "valeur hors des limites permises pour l'option --borne"},
    {"RequiredOptionMissing", {}, "option obligatoire : --nombre"},
    {"OptionsThatExcludeEachOther", {"--nombre", "1", "--court", "--long"},
        "l'option --court exclut une autre option donnée"},
    {"UnknownOption", {"--nombre", "1", "--inconnue"}, "argument non reconnu : --inconnue"},
};

void PrintTo(const ErreurAnalyse &e, std::ostream *os)
{
    *os << e.Nom;
}

class EnFrancais : public testing::TestWithParam<ErreurAnalyse>
{
};

TEST_P(EnFrancais, NamesTheOption)
{
    CLI::App app;
    int nombre = 0;
    int borne = 0;
    app.add_option("--nombre", nombre)->required();
    app.add_option("--borne", borne)->check(CLI::Range(1, 10));
    auto *court = app.add_flag("--court");
    auto *long_ = app.add_flag("--long");
    court->excludes(long_);

    std::vector<std::string> arguments = GetParam().Arguments;
    std::reverse(arguments.begin(), arguments.end()); // CLI11 takes a vector in reverse order
    try {
        app.parse(arguments);
        FAIL() << "no error";
    } catch (const CLI::ParseError &erreur) {
        EXPECT_EQ(cli::MessageErreurAnalyse(erreur), GetParam().Message) << erreur.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Parser, EnFrancais, testing::ValuesIn(Erreurs),
    [](const testing::TestParamInfo<ErreurAnalyse> &info) { return info.param.Nom; });

TEST(EnFrancais, AnErrorOfAnotherKindGetsAFrenchMessage)
{
    EXPECT_EQ(cli::MessageErreurAnalyse(CLI::HorribleError("Something went wrong")),
        "arguments incorrects");
}

} // namespace
