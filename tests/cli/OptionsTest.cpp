// The option parser's own errors, raised by CLI11 itself on options of each kind, come out in
// French and name the option concerned; so do the system's reasons for a failed read or write.
#include "cli/Options.h"
#include "cli/Lecture.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <limits>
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

// The values at the edges that are read, not refused: the refusals are run on the program itself.
TEST(EntierOption, ReadsEveryValueWithinTheBounds)
{
    struct Cas
    {
        const char *Texte;
        std::uint64_t Min, Max;
        bool DeuxValeurs;
        std::uint64_t Valeur;
    };
    constexpr std::uint64_t Plus = std::numeric_limits<std::uint64_t>::max();
    for (const Cas &cas :
        {Cas {"0", 0, 6, false, 0}, Cas {"6", 0, 6, false, 6}, Cas {"-0", 0, 6, false, 0},
            Cas {"007", 0, 9, false, 7}, Cas {"18446744073709551615", 0, Plus, false, Plus},
            Cas {"24", 24, 28, true, 24}, Cas {"28", 24, 28, true, 28}}) {
        const auto lue = cli::LireEntierOption("--n", cas.Texte, cas.Min, cas.Max, cas.DeuxValeurs);
        ASSERT_TRUE(std::holds_alternative<std::uint64_t>(lue)) << cas.Texte;
        EXPECT_EQ(std::get<std::uint64_t>(lue), cas.Valeur) << cas.Texte;
    }
    EXPECT_EQ(std::get<std::string>(cli::LireEntierOption("--n", "18446744073709551616", 0, Plus)),
        "valeur hors des limites permises pour l'option --n : 18446744073709551616 n'est pas entre "
        "0 et 18446744073709551615");
}

TEST(EnFrancais, AnErrorOfAnotherKindGetsAFrenchMessage)
{
    EXPECT_EQ(cli::MessageErreurAnalyse(CLI::HorribleError("Something went wrong")),
        "arguments incorrects");
}

// Those the process tests cannot bring about, and a number the table does not know.
TEST(EnFrancais, SystemErrors)
{
    EXPECT_EQ(cli::TexteErreurSysteme(EBADF), "descripteur de fichier fermé ou invalide");
    EXPECT_EQ(cli::TexteErreurSysteme(EFBIG), "fichier trop grand");
    EXPECT_EQ(cli::TexteErreurSysteme(EPIPE), "tube fermé à l'autre bout");
    EXPECT_EQ(cli::TexteErreurSysteme(0x7fff), "erreur système n° 32767");
}

} // namespace
