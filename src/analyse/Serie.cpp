/*
 * Turns a series' parameters into a short code and back, and into the puzzles themselves. The code
 * is one whole number with a digit of its own base for each field: CoderSerie multiplies and adds
 * from the number of puzzles down to the seed, and DecoderSerie divides in the opposite order, so
 * the two must change together. SerieDe expands parameters into a list of levels, from which
 * EpreuvesDe draws the puzzles.
 */
#include "Serie.h"

#include <algorithm>

namespace analyse {

namespace {

    constexpr std::size_t NbChiffres = LongueurCodeSerie - 1;
    constexpr std::uint64_t Base = jeu::AlphabetCode.size();
    constexpr std::uint64_t NbGraines = std::uint64_t {1} << 32;

    // The fields a code writes, each as an index from 0, the first one weightiest: the number of
    // puzzles, the level (NiveauxCroissants first), the countdown, the rule, then the seed.
    constexpr std::uint64_t NbNombres = SerieMax - SerieMin + 1;
    constexpr std::uint64_t NbNiveaux = NiveauExpert + 1;
    constexpr std::uint64_t NbDurees = DureesSerie.size();
    constexpr std::uint64_t NbRegles = 2;
    constexpr std::uint64_t NbSeries = NbNombres * NbNiveaux * NbDurees * NbRegles * NbGraines;
    // The fields take 16 × 6 × 6 × 2 = 1152 combinations for each seed, and nine base-32 digits
    // have room for 8192.
    static_assert([] {
        std::uint64_t capacite = 1;
        for (std::size_t i = 0; i < NbChiffres; ++i)
            capacite *= Base;
        return NbSeries <= capacite;
    }());

    // A countdown that is not in the list gives NbDurees, which ParametresValides relies on to
    // refuse it.
    std::uint64_t IndiceDuree(int secondes)
    {
        return static_cast<std::uint64_t>(
            std::find(DureesSerie.begin(), DureesSerie.end(), secondes) - DureesSerie.begin());
    }

} // namespace

bool ParametresValides(const ParametresSerie &p)
{
    return p.Nombre >= SerieMin && p.Nombre <= SerieMax && p.Niveau >= NiveauxCroissants
        && p.Niveau <= NiveauExpert && IndiceDuree(p.Secondes) < NbDurees
        && (p.Regle == jeu::Jeu::Plaques28 || p.Regle == jeu::Jeu::Plaques24);
}

std::vector<EpreuveSerie> EpreuvesDe(const Serie &serie)
{
    // One generator serves the whole series, so each puzzle depends on the draws made before it:
    // changing or reordering a level changes the puzzles that follow.
    std::mt19937 generateur(serie.Graine);
    std::vector<EpreuveSerie> epreuves;
    for (const int niveau : serie.Niveaux)
        epreuves.push_back(
            {TirerDuNiveau(generateur, serie.Regle, GrandesAuHasard, niveau), niveau});
    return epreuves;
}

// Rising levels rely on whole division: 7 puzzles get 1, 1, 2, 3, 3, 4, 5, and 5 puzzles get each
// level once.
Serie SerieDe(const ParametresSerie &parametres)
{
    Serie serie {parametres.Regle, {}, parametres.Secondes, parametres.Graine};
    for (int k = 0; k < parametres.Nombre; ++k)
        // Rising: the puzzles split into five runs of levels as even as can be.
        serie.Niveaux.push_back(parametres.Niveau != NiveauxCroissants
                ? parametres.Niveau
                : NiveauFacile + k * NiveauExpert / parametres.Nombre);
    return serie;
}

std::string CoderSerie(const ParametresSerie &p)
{
    // A field out of its range would spill into the next one and give the code of another series.
    if (!ParametresValides(p))
        return {};
    // Ten rising puzzles of 60 seconds with 28 plates: 5, then 5 × 6 + 0 = 30, 30 × 6 + 3 = 183,
    // 183 × 2 + 0 = 366, before the seed.
    std::uint64_t nombre = static_cast<std::uint64_t>(p.Nombre - SerieMin);
    nombre = nombre * NbNiveaux + static_cast<std::uint64_t>(p.Niveau - NiveauxCroissants);
    nombre = nombre * NbDurees + IndiceDuree(p.Secondes);
    nombre = nombre * NbRegles + (p.Regle == jeu::Jeu::Plaques24 ? 1 : 0);
    nombre = nombre * NbGraines + p.Graine;
    return jeu::EcrireNombreCode(nombre, LongueurCodeSerie);
}

std::variant<ParametresSerie, jeu::RefusCode> DecoderSerie(std::string_view code)
{
    const auto lu = jeu::LireNombreCode(code, LongueurCodeSerie);
    if (const auto *refus = std::get_if<jeu::RefusCode>(&lu))
        return *refus;
    std::uint64_t nombre = std::get<std::uint64_t>(lu);
    // Nine digits can write more than there are series; past this bound the number of puzzles
    // would come out above SerieMax.
    if (nombre >= NbSeries)
        return jeu::RefusCode::AucunTirage;
    ParametresSerie p;
    p.Graine = static_cast<std::uint32_t>(nombre % NbGraines);
    nombre /= NbGraines;
    p.Regle = nombre % NbRegles == 1 ? jeu::Jeu::Plaques24 : jeu::Jeu::Plaques28;
    nombre /= NbRegles;
    p.Secondes = DureesSerie[nombre % NbDurees];
    nombre /= NbDurees;
    p.Niveau = NiveauxCroissants + static_cast<int>(nombre % NbNiveaux);
    p.Nombre = SerieMin + static_cast<int>(nombre / NbNiveaux);
    return p;
}

std::string ExpliquerRefusSerie(
    jeu::RefusCode motif, std::string_view code, jeu::Traduction traduction)
{
    switch (motif) {
    case jeu::RefusCode::Longueur:
        return jeu::Dire(
            traduction, jeu::phrases::CodeLongueur, {code, std::to_string(LongueurCodeSerie)});
    case jeu::RefusCode::AucunTirage:
        return jeu::Dire(traduction, jeu::phrases::CodeSerie, {code});
    case jeu::RefusCode::Caractere:
    case jeu::RefusCode::Controle:
        break;
    }
    return jeu::ExpliquerRefusCode(motif, code, traduction);
}

// Built without ParametresSerie: its three puzzles are fewer than SerieMin, so no code can write
// it. Month and day take two digits each, so two dates never share a seed.
Serie SerieDuJour(int annee, int mois, int jour)
{
    return {RegleDuJour, {NiveauxDuJour.begin(), NiveauxDuJour.end()}, SecondesDuJour,
        static_cast<std::uint32_t>(100000000 + annee * 10000 + mois * 100 + jour)};
}

} // namespace analyse
