/*
 * Turns the arguments into the one command they ask for, or into a Sortie holding a refusal, the
 * help or the version. LireCommande keeps a fixed order: CLI11 fills Valeurs with flags and raw
 * texts, LireEntiers converts the integer options, then Choisir checks which options go together
 * and builds the command. Choisir passes series, generation and code requests to Serie, Generation
 * and Code, and handles the analyses, the atlas, the batch, the check and the plain search itself.
 * The first problem met ends the work and is the only one reported.
 */
#include "Commande.h"

#include "Aide.h"
#include "Options.h"
#include "Tirage.h"
#include "analyse/Adversaire.h"
#include "analyse/Difficulte.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace cli {

namespace {

    // Upper bound of --jobs. The help text in Declarer writes the same number out, so the two must
    // change together.
    constexpr unsigned MaxFils = 256;
    constexpr unsigned DureeMax = 3600; // an hour

    // What the parser fills. The integer options are taken as texts and read after it
    // (LireEntierOption).
    struct Valeurs
    {
        bool Json = false, Lot = false, Progression = false, Verifier = false;
        bool Optimal = false, Toutes = false, Carte = false, Atlas = false, Compter = false;
        bool Generer = false, Unique = false, Six = false, Code = false, Difficulte = false;
        bool Serie = false, Creer = false, Conseil = false;
        std::string Max, Jeu, Jobs, Approche, Grandes, Graine, Niveau, Adversaire, Duree, Nombre;
        std::vector<std::string> Arguments;
    };

    // The integer options given, read.
    struct Entiers
    {
        // An empty value means the option was not given, which keeps --max 0 apart from no --max.
        // The seed is not among them because its range depends on the mode: 64 bits for --generer
        // and --adversaire, 32 bits for a series.
        std::optional<std::uint64_t> Max, Jeu, Jobs, Approche, Grandes, Niveau, Adversaire, Duree,
            Nombre;
    };

    // The failure side of the variants returned below. Most refusals give only the reason and keep
    // the default for Usage.
    struct Refus
    {
        std::string Raison;
        bool Usage = true; // false for a code refused, which is said as a refused draw
    };

    // The options after --help and --version, in the help's order.
    void Declarer(CLI::App &app, Valeurs &v)
    {
        // Unknown options are gathered and reported with the usage rather than by CLI11's own
        // message.
        app.allow_extras();
        // CLI11 keeps a reference to each field bound here, so v must stay alive and in place
        // until app.parse has run.
        app.add_flag("--json", v.Json, "Écrit la réponse en un objet JSON, sur une ligne");
        app.add_flag("--batch", v.Lot, "Lit les tirages sur l'entrée standard, un par ligne");
        app.add_flag(
            "--progress", v.Progression, "Écrit aussi la progression sur la sortie d'erreur");
        app.add_flag("--verifier", v.Verifier, "Vérifie le calcul lu sur l'entrée standard");
        app.add_flag("--conseil", v.Conseil, "Avec --verifier : ce que la réponse aurait pu être");
        app.add_flag("--code", v.Code, "Écrit le code du tirage, ou le tirage du code");
        app.add_flag(
            "--optimal", v.Optimal, "Le meilleur compte garanti, sa solution la plus simple");
        app.add_flag("--toutes", v.Toutes, "Toutes les solutions distinctes du meilleur compte");
        app.add_flag("--carte", v.Carte,
            jeu::Remplir(
                "La carte du tirage : chaque cible de %1 à %2", {jeu::CibleMin, jeu::CibleMax}));
        app.add_flag("--atlas", v.Atlas, "Tous les tirages du jeu et les cibles atteintes");
        app.add_flag("--difficulte", v.Difficulte, "Le niveau du problème, de 1 à 5");
        app.add_option("--adversaire", v.Adversaire,
               jeu::Remplir("Ce que répondrait l'ordinateur de force F (%1 à %2)",
                   {analyse::ForceMin, analyse::ForceMax}))
            ->option_text("F");
        app.add_option("--duree", v.Duree,
               jeu::Remplir("Avec --adversaire : la manche dure S secondes (défaut : %1)",
                   {SecondesAdversaire}))
            ->option_text("S");
        app.add_flag("--compter", v.Compter, "Avec --carte : compte les solutions distinctes");
        app.add_option(
               "--max", v.Max, "Avec --toutes : N solutions au plus (0 à 9223372036854775807)")
            ->option_text("N");
        app.add_option("--jeu", v.Jeu,
               jeu::Remplir("Le jeu : %1 (défaut) ou %2 plaques",
                   {jeu::NbPlaquesDu(jeu::Jeux[0]), jeu::NbPlaquesDu(jeu::Jeux[1])}))
            ->option_text("24|28");
        app.add_option(
               "--jobs", v.Jobs, "Fils de --batch et --atlas : 1 à 256 (défaut : un par cœur)")
            ->option_text("N");
        app.add_flag("--generer", v.Generer, "Écrit un problème qui a les propriétés demandées");
        app.add_flag("--unique", v.Unique, "Avec --generer : une seule solution distincte");
        app.add_flag("--six", v.Six,
            jeu::Remplir("Avec --generer : un compte exact qui prend %1 plaques",
                {jeu::MotDuNombre(jeu::NbPlaques)}));
        app.add_option("--approche", v.Approche, "Avec --generer : pas de compte exact, écart N")
            ->option_text("N");
        app.add_option("--grandes", v.Grandes, "Avec --generer : K grandes plaques")
            ->option_text("K");
        app.add_option("--niveau", v.Niveau, "Avec --generer : un problème de niveau N (1 à 5)")
            ->option_text("N");
        app.add_option(
               "--graine", v.Graine, "Avec --generer, --adversaire, --creer : la graine du hasard")
            ->option_text("S");
        app.add_flag("--serie", v.Serie, "Les problèmes d'une série, un par ligne");
        app.add_flag("--creer", v.Creer, "Avec --serie : le code d'une nouvelle série");
        app.add_option("--nombre", v.Nombre,
               jeu::Remplir(
                   "Avec --creer : N problèmes (%1 à %2)", {analyse::SerieMin, analyse::SerieMax}))
            ->option_text("N");
        // Gathers the plain arguments, whatever their number; the count is checked later, when the
        // mode is known. The empty group name keeps this entry out of the help.
        app.add_option("tirage", v.Arguments)->group("");
    }

    // Each integer option given, in this order: the first one refused is the one said.
    std::variant<Entiers, Refus> LireEntiers(const CLI::App &app, const Valeurs &v)
    {
        // One row ties an option to its text, its bounds and the field that receives it. Texte and
        // Valeur are references, so a row is valid only while v and entiers are.
        struct OptionEntiere
        {
            const char *Nom;
            const std::string &Texte;
            std::uint64_t Min, Max;
            bool DeuxValeurs; // Min or Max, nothing between
            std::optional<std::uint64_t> &Valeur;
        };
        Entiers entiers;
        for (const OptionEntiere &option :
            {
                // The bound is the largest signed 64-bit value although the result is held
                // unsigned; the help of --max quotes the same number.
                OptionEntiere {"--max", v.Max, 0,
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), false,
                    entiers.Max},
                OptionEntiere {"--jeu", v.Jeu, static_cast<int>(jeu::Jeu::Plaques24),
                    static_cast<int>(jeu::Jeu::Plaques28), true, entiers.Jeu},
                OptionEntiere {"--jobs", v.Jobs, 1, MaxFils, false, entiers.Jobs},
                OptionEntiere {"--approche", v.Approche, 1, jeu::CibleMax, false, entiers.Approche},
                OptionEntiere {"--grandes", v.Grandes, 0, jeu::NbPlaques, false, entiers.Grandes},
                OptionEntiere {"--niveau", v.Niveau, analyse::NiveauFacile, analyse::NiveauExpert,
                    false, entiers.Niveau},
                OptionEntiere {"--adversaire", v.Adversaire, analyse::ForceMin, analyse::ForceMax,
                    false, entiers.Adversaire},
                OptionEntiere {"--duree", v.Duree, 1, DureeMax, false, entiers.Duree},
                OptionEntiere {"--nombre", v.Nombre, analyse::SerieMin, analyse::SerieMax, false,
                    entiers.Nombre},
            }) {
            // Asks the parser and not the text: an option given with an empty value still has to
            // be read, while an absent one leaves its field empty.
            if (app.count(option.Nom) == 0)
                continue;
            const auto lue = LireEntierOption(
                option.Nom, option.Texte, option.Min, option.Max, option.DeuxValeurs);
            if (const auto *raison = std::get_if<std::string>(&lue))
                return Refus {*raison};
            // Writes into entiers through the reference, which works even though the row itself is
            // const.
            option.Valeur = std::get<std::uint64_t>(lue);
        }
        return entiers;
    }

    // The game that --jeu names (a number it has checked), 28 plates without it.
    jeu::Jeu Regles(std::optional<std::uint64_t> nombre)
    {
        if (!nombre)
            return jeu::Jeu::Plaques28;
        // LireEntiers lets only the two known numbers through, so the fallback is there to give
        // the expression a value and is not an answer to bad input.
        return jeu::JeuAPlaques(static_cast<std::int64_t>(*nombre)).value_or(jeu::Jeu::Plaques28);
    }

    // The narrowing cast loses nothing, because LireEntiers has already limited the number to
    // MaxFils.
    std::optional<unsigned> Fils(std::optional<std::uint64_t> jobs)
    {
        if (!jobs)
            return std::nullopt; // one per core
        return static_cast<unsigned>(*jobs);
    }

    // What the arguments of a draw are: its six plates, and its target when `cible`.
    std::string ArgumentsTirage(bool cible)
    {
        return jeu::Remplir(cible ? "les %1 plaques puis le nombre à atteindre" : "les %1 plaques",
            {jeu::MotDuNombre(jeu::NbPlaques)});
    }

    // The expected count also decides the wording: 5 arguments where the map wants 6 are told
    // about the plates only, while an expected count of NbChamps adds the target.
    Refus NombreArguments(std::size_t donnes, std::size_t attendus)
    {
        return {std::to_string(donnes) + " argument(s) au lieu de " + std::to_string(attendus)
            + " : " + ArgumentsTirage(attendus == NbChamps)};
    }

    // The seed --graine gives, or the refusal that says what a seed is.
    std::variant<std::uint64_t, Refus> Graine(const Valeurs &v)
    {
        const auto lue = LireGraine(v.Graine);
        if (const auto *raison = std::get_if<std::string>(&lue))
            return Refus {"--graine demande un entier de 0 à 18446744073709551615 : " + *raison};
        return std::get<std::uint64_t>(lue);
    }

    std::variant<Commande, Refus> Generation(
        const CLI::App &app, const Valeurs &v, const Entiers &e)
    {
        // Choisir also comes here when a generation option appears without --generer, so that the
        // refusal can name the mode that option needs.
        if (!v.Generer)
            return Refus {
                "--unique, --six, --approche et --grandes ne vont qu'avec --generer, --niveau "
                "qu'avec "
                "--generer ou --serie --creer, --graine qu'avec --generer, --adversaire ou --serie "
                "--creer"};
        // --serie, --creer and --nombre need no test here, since Choisir has already sent them to
        // Serie.
        if (v.Optimal || v.Toutes || v.Carte || v.Atlas || v.Lot || v.Progression || v.Compter
            || v.Verifier || v.Code || v.Difficulte || e.Max || e.Jobs || e.Adversaire || e.Duree
            || !v.Arguments.empty())
            return Refus {"--generer ne prend pas de tirage et ne va qu'avec --unique, --six, "
                          "--approche, --grandes, --niveau, --graine, --jeu et --json"};
        CommandeGeneration commande;
        commande.Exigences.Regles = Regles(e.Jeu);
        commande.Exigences.Unique = v.Unique;
        commande.Exigences.Six = v.Six;
        // Each requirement is set only when its option was given. --grandes 0 is thus a real
        // request, while leaving the option out keeps the field's default.
        if (e.Approche)
            commande.Exigences.Approche = static_cast<int>(*e.Approche);
        if (e.Grandes)
            commande.Exigences.Grandes = static_cast<int>(*e.Grandes);
        if (e.Niveau)
            commande.Exigences.Niveau = static_cast<int>(*e.Niveau);
        // An empty text means the requirements can hold together. The test has to follow the
        // assignments above, because it judges them as a whole.
        if (const std::string_view raison = Incoherence(commande.Exigences); !raison.empty())
            return Refus {std::string(raison)};
        // Counts the option instead of looking at its text, so an empty seed goes through
        // LireGraine and is not mistaken for no seed.
        if (app.count("--graine") > 0) {
            const auto graine = Graine(v);
            if (const auto *refus = std::get_if<Refus>(&graine))
                return *refus;
            commande.Graine = std::get<std::uint64_t>(graine);
        }
        commande.Json = v.Json;
        return commande;
    }

    // --serie CODE, or --serie --creer and the series' parameters.
    std::variant<Commande, Refus> Serie(const CLI::App &app, const Valeurs &v, const Entiers &e)
    {
        // --creer or --nombre alone leads here as well, and gets told which option is missing.
        if (!v.Serie)
            return Refus {"--creer et --nombre ne vont qu'avec --serie"};
        // --niveau and --duree are left out of this list because they are valid with --creer; the
        // branch below refuses them when a code is to be read.
        if (v.Optimal || v.Toutes || v.Carte || v.Atlas || v.Lot || v.Progression || v.Compter
            || v.Verifier || v.Code || v.Difficulte || v.Generer || v.Unique || v.Six || e.Max
            || e.Jobs || e.Approche || e.Grandes || e.Adversaire)
            return Refus {
                "--serie ne va qu'avec --creer, --nombre, --niveau, --duree, --jeu, --graine et "
                "--json"};
        // Kept as a flag because both branches need it: reading a series refuses a seed, creating
        // one accepts it.
        const bool graine = app.count("--graine") > 0;
        if (!v.Creer) {
            if (e.Nombre || e.Niveau || e.Duree || e.Jeu || graine)
                return Refus {
                    "--nombre, --niveau, --duree, --jeu et --graine ne vont qu'avec --creer"};
            if (v.Arguments.size() != 1)
                return Refus {std::to_string(v.Arguments.size())
                    + " argument(s) au lieu de 1 : le code de la série"};
            // A series given by its code leaves the parameters at their defaults and marks no seed
            // as given.
            return CommandeSerie {v.Arguments.front(), {}, false, v.Json};
        }
        if (!v.Arguments.empty())
            return Refus {"--serie --creer ne prend pas d'argument"};
        CommandeSerie commande;
        commande.Json = v.Json;
        analyse::ParametresSerie &p = commande.Parametres;
        // Options that are absent leave the defaults of ParametresSerie in place, and the check
        // below covers the mixture of both.
        if (e.Nombre)
            p.Nombre = static_cast<int>(*e.Nombre);
        if (e.Niveau)
            p.Niveau = static_cast<int>(*e.Niveau);
        if (e.Duree)
            p.Secondes = static_cast<int>(*e.Duree);
        p.Regle = Regles(e.Jeu);
        // The number and the level were already held to their ranges by LireEntiers, so the
        // message speaks of the duration alone: --duree accepts 1 to 3600 in general, but a series
        // takes only the values of DureesSerie. A new parameter checked there would need a message
        // of its own.
        if (!analyse::ParametresValides(p)) {
            return Refus {"--duree d'une série : " + Enumerer(analyse::DureesSerie, "ou")
                + " secondes, pas " + std::to_string(p.Secondes)};
        }
        if (graine) {
            // Read with its own bound and not by Graine, because the seed of a series has 32 bits:
            // 4294967296 is refused here but accepted with --generer.
            const auto lue = LireEntierOption(
                "--graine", v.Graine, 0, std::numeric_limits<std::uint32_t>::max());
            if (const auto *raison = std::get_if<std::string>(&lue))
                return Refus {*raison};
            p.Graine = static_cast<std::uint32_t>(std::get<std::uint64_t>(lue));
            // Lets a seed of 0 chosen by the user be told apart from no seed.
            commande.GraineDonnee = true;
        }
        return commande;
    }

    std::variant<Commande, Refus> Code(const Valeurs &v, const Entiers &e)
    {
        // The series and generation options are not tested here: Choisir looks for them before it
        // looks at --code.
        if (v.Optimal || v.Toutes || v.Carte || v.Atlas || v.Lot || v.Progression || v.Compter
            || v.Verifier || v.Difficulte || e.Max || e.Jobs || e.Adversaire || e.Duree)
            return Refus {"--code ne va qu'avec --jeu et --json"};
        // cli::Coder chooses between coding and decoding by this count and does not check it
        // again, so only 7 and 1 may pass.
        if (v.Arguments.size() != NbChamps && v.Arguments.size() != 1)
            return Refus {std::to_string(v.Arguments.size()) + " argument(s) au lieu de "
                + std::to_string(NbChamps) + " ou 1 : " + ArgumentsTirage(true) + ", ou un code"};
        // An absent --jeu stays empty instead of becoming 28. Coding then falls back to 28 by
        // itself, whereas decoding accepts a code of either game.
        return CommandeCode {
            v.Arguments, e.Jeu ? std::optional(Regles(e.Jeu)) : std::nullopt, v.Json};
    }

    // Options given together that do not go together, or nothing.
    std::string_view Incompatibilite(const Valeurs &v, const Entiers &e, int nbModes)
    {
        // The tests run in order and the first that fails gives the message. nbModes counts the
        // atlas among the modes, so analyse is true for it too.
        const bool analyse = nbModes > 0;
        if (v.Verifier && (v.Lot || v.Progression || analyse))
            return "--verifier ne va ni avec --batch, ni avec --progress, ni avec un mode "
                   "d'analyse";
        if (v.Conseil && !v.Verifier)
            return "--conseil ne va qu'avec --verifier";
        // Past this point at most one mode is set. The later tests and the choice of the mode in
        // Choisir rely on it.
        if (nbModes > 1)
            return "--optimal, --toutes, --carte, --difficulte, --adversaire et --atlas s'excluent";
        if (e.Max && !v.Toutes)
            return "--max ne va qu'avec --toutes";
        if (v.Compter && !v.Carte)
            return "--compter ne va qu'avec --carte";
        // From here on a given --jeu implies a mode, so the plain search and --verifier are
        // reached without one.
        if (e.Jeu && !analyse)
            return "--jeu ne va qu'avec --optimal, --toutes, --carte, --difficulte, --adversaire "
                   "ou --atlas";
        if (e.Duree && !e.Adversaire)
            return "--duree ne va qu'avec --adversaire ou --serie --creer";
        if (v.Atlas && v.Lot)
            return "--atlas ne lit pas de tirages et ne va pas avec --batch";
        if (e.Jobs && !v.Lot && !v.Atlas)
            return "--jobs ne va qu'avec --batch ou --atlas";
        // Progress remains allowed with the atlas and when no mode is asked for, in a batch or for
        // a single draw.
        if (v.Progression && analyse && !v.Atlas)
            return "--progress ne va qu'avec la recherche de la fenêtre ou --atlas";
        return {};
    }

    // The order of the branches matters, since some options serve several modes: the earlier
    // branch claims them, and the later ones can assume they are absent.
    std::variant<Commande, Refus> Choisir(const CLI::App &app, const Valeurs &v, const Entiers &e)
    {
        // Comes before the generation test because --niveau and --graine belong to both: --serie
        // --creer --niveau 3 would otherwise be taken for a generation and refused.
        if (v.Serie || v.Creer || e.Nombre)
            return Serie(app, v, e);
        // --graine counts as a generation option only without --adversaire, which has its own use
        // for it. Given alone, it goes to Generation to be refused there.
        if (v.Generer
            || app.count("--unique") + app.count("--six") + app.count("--approche")
                    + app.count("--grandes") + app.count("--niveau")
                    + (e.Adversaire ? 0 : app.count("--graine"))
                > 0)
            return Generation(app, v, e);
        if (v.Code)
            return Code(v, e);

        // Each flag becomes 0 or 1, so the sum is the number of modes asked for: 0 means the plain
        // search or the check.
        const int nbModes = int {v.Optimal} + int {v.Toutes} + int {v.Carte} + int {v.Atlas}
            + int {v.Difficulte} + int {e.Adversaire.has_value()};
        if (const std::string_view raison = Incompatibilite(v, e, nbModes); !raison.empty())
            return Refus {std::string(raison)};
        // Settled before the analysis options are built, because the atlas reads no draw and has
        // no value in ModeAnalyse.
        if (v.Atlas) {
            if (!v.Arguments.empty())
                return Refus {"--atlas ne prend pas de tirage"};
            return CommandeAtlas {Regles(e.Jeu), Fils(e.Jobs), v.Json, v.Progression};
        }

        OptionsAnalyse analyse;
        // The last branch is also taken when no mode was asked for. The value then means nothing,
        // which is why the code below tests nbModes before it puts these options into a command.
        analyse.Mode = v.Optimal ? ModeAnalyse::Optimal
            : v.Toutes           ? ModeAnalyse::Toutes
            : v.Difficulte       ? ModeAnalyse::Difficulte
            : e.Adversaire       ? ModeAnalyse::Adversaire
                                 : ModeAnalyse::Carte;
        if (e.Adversaire) {
            analyse.Force = static_cast<int>(*e.Adversaire);
            if (e.Duree)
                analyse.Secondes = static_cast<int>(*e.Duree);
            // Without a seed the option stays empty, and Analyser draws one when it needs it.
            if (app.count("--graine") > 0) {
                const auto graine = Graine(v);
                if (const auto *refus = std::get_if<Refus>(&graine))
                    return *refus;
                analyse.Graine = std::get<std::uint64_t>(graine);
            }
        }
        analyse.Jeu = Regles(e.Jeu);
        // Without --max the default remains, the largest std::size_t, which amounts to no limit.
        if (e.Max)
            analyse.Max = static_cast<std::size_t>(*e.Max);
        analyse.Compter = v.Compter;
        if (v.Lot) {
            if (!v.Arguments.empty())
                return Refus {
                    "--batch lit les tirages sur l'entrée standard et ne prend pas d'argument"};
            // analyse.Jeu holds 28 both by default and when --jeu 28 was given. This flag keeps
            // the two apart, so that a code of the other game is refused only in the second case.
            analyse.JeuDonne = e.Jeu.has_value();
            return CommandeLot {
                nbModes > 0 ? std::optional(analyse) : std::nullopt, Fils(e.Jobs), v.Progression};
        }
        // One argument is the code of a draw, read here for every mode: its seven numbers, and its
        // rule for the analyses.
        std::vector<std::string> tirage = v.Arguments;
        if (tirage.size() == 1) {
            // The rule is passed only when --jeu was given; otherwise the default 28 would refuse
            // the codes of the 24 game.
            const auto lu
                = LireCode(tirage.front(), e.Jeu ? std::optional(analyse.Jeu) : std::nullopt);
            // The false drops the usage from the message: the command was well formed and only its
            // code is refused.
            if (const auto *refus = std::get_if<std::string>(&lu))
                return Refus {*refus, false};
            // The rule found in the code replaces the default, so the analysis reads the plates
            // under the game they were coded for.
            analyse.Jeu = std::get<jeu::Enonce>(lu).Regle;
            tirage = TextesEnonce(std::get<jeu::Enonce>(lu));
            // A decoded puzzle gives seven texts; the map keeps the first six, and the counts
            // tested below then hold for codes and typed numbers alike.
            tirage.resize(nbModes > 0 ? NbChampsAnalyse(analyse) : NbChamps);
        }
        if (nbModes > 0) {
            // Analyser takes the number of texts on trust, so a wrong count has to stop here.
            if (tirage.size() != NbChampsAnalyse(analyse))
                return NombreArguments(tirage.size(), NbChampsAnalyse(analyse));
            return CommandeAnalyse {analyse, tirage, v.Json};
        }
        if (tirage.size() != NbChamps)
            return NombreArguments(tirage.size(), NbChamps);
        if (v.Verifier)
            return CommandeVerification {tirage, v.Json, v.Conseil};
        return CommandeTirage {tirage, v.Json, v.Progression};
    }

    Sortie Refuser(std::string_view raison)
    {
        return {SortieErreur, {}, TexteRefus(raison)};
    }

    // Chooses the form of the message: a reason about the options goes through TexteRefus, while a
    // refused code is written bare, as Analyser does for a refused draw. The status is the same in
    // both cases.
    Sortie Refuser(const Refus &refus)
    {
        return refus.Usage ? Refuser(refus.Raison) : Sortie {SortieErreur, {}, refus.Raison};
    }

} // namespace

std::variant<Commande, Sortie> LireCommande(std::span<const std::string> arguments)
{
    CLI::App app;
    // Called before Declarer, because the help lists the options in the order they are declared
    // and --help and --version come first.
    PreparerAide(app);
    Valeurs valeurs;
    Declarer(app, valeurs);

    // Looks at the raw arguments before the parser does, so that this refusal comes ahead of any
    // error from CLI11. It has to follow Declarer, since it works from the options of app.
    if (const auto refus = RefusValeurDrapeau(app, arguments))
        return Refuser(*refus);
    try {
        // CLI11 takes them last first.
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ParseError &erreur) {
        // CLI11 throws for --help and --version as well, with an exit code of 0; a nonzero code is
        // a real error.
        if (erreur.get_exit_code() != 0)
            return Refuser(MessageErreurAnalyse(erreur));
        std::ostringstream texte; // --help, --version
        // Given the stream, exit writes the requested text there and returns the status, so the
        // caller gets both in a Sortie.
        const int statut = app.exit(erreur, texte);
        return Sortie {statut, texte.str(), {}};
    }
    // Comes before the test for unknown arguments: when an integer is wrong and an argument is
    // unknown, the integer is the one reported.
    const auto entiers = LireEntiers(app, valeurs);
    if (const auto *refus = std::get_if<Refus>(&entiers))
        return Refuser(refus->Raison);
    // CLI11 keeps the -- mark among the remaining arguments, but does not count it.
    if (app.remaining_size() > 0) {
        std::string liste;
        for (const std::string &inconnu : app.remaining())
            if (inconnu != "--")
                liste += (liste.empty() ? "" : " ") + inconnu;
        return Refuser("argument non reconnu : " + liste);
    }
    // Everything left is known and every integer is within its range, which the casts in Choisir
    // and its helpers depend on.
    auto choix = Choisir(app, valeurs, std::get<Entiers>(entiers));
    if (const auto *refus = std::get_if<Refus>(&choix))
        return Refuser(*refus);
    // The refusal has returned above, so the variant holds a command here; it is not const so that
    // the command can be moved out.
    return std::get<Commande>(std::move(choix));
}

} // namespace cli
