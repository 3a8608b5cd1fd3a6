/*
 * Keeps a calculation as lines of text and works the tiles and steps out of them anew whenever the
 * steps change. A move on the board becomes a line that Prendre gives to verification::Lire; typed
 * text goes through the same reader in SuivreTexte, which sets apart what could not be read. Both
 * hand the reading to Construire, where tiles and steps are made. Lignes, Reste and ARefaire are
 * the state behind it all, and Commencer, which sets the plates, comes before the other calls.
 */
#include "Construction.h"

#include "verification/Lignes.h"

#include <algorithm>
#include <string>

namespace atelier {

namespace {

    // The signs as the player reads them: "75 × 6", "12 ÷ 4", "8 − 3"; a plate's brackets, which
    // only tell the checker it is no result, are left out.
    QString Typographier(const QString &expression)
    {
        QString texte;
        for (const QChar c : expression) {
            switch (c.unicode()) {
            case '*':
            case 'x':
            case 'X':
                texte += QChar(0x00D7);
                break;
            case ':':
            case '/':
                texte += QChar(0x00F7);
                break;
            case '-':
                texte += QChar(0x2212);
                break;
            case '[':
            case ']':
                break;
            default:
                texte += c;
            }
        }
        return texte;
    }

    // The lines of `texte`, cut where the checker cuts them, so that its line numbers apply.
    QStringList Decouper(const std::string &texte)
    {
        // The loop runs at least once, so an empty text still gives one line.
        QStringList lignes;
        verification::DecoupeurLignes decoupeur;
        std::string_view reste = texte;
        for (bool encore = true; encore;) {
            const std::string_view ligne = decoupeur.Couper(reste, encore);
            lignes << QString::fromUtf8(ligne.data(), static_cast<qsizetype>(ligne.size()));
        }
        return lignes;
    }

} // namespace

void Construction::Commencer(const jeu::Tirage &plaques)
{
    // Set before Prendre, which reads against these plates and lays them out as the first tiles.
    Plaques = plaques;
    Reste.clear();
    ARefaire.clear();
    Prendre({});
}

std::vector<int> Construction::Libres() const
{
    std::vector<int> libres;
    for (std::size_t i = 0; i < LesTuiles.size(); ++i)
        if (LesTuiles[i].Libre)
            libres.push_back(static_cast<int>(i));
    return libres;
}

std::optional<jeu::Resultat> Construction::Appliquer(
    int gauche, jeu::Operation operation, int droite)
{
    // The bounds are tested first, so that an index out of range is refused rather than read.
    const auto libre = [&](int tuile) {
        return tuile >= 0 && tuile < static_cast<int>(LesTuiles.size())
            && LesTuiles[static_cast<std::size_t>(tuile)].Libre;
    };
    if (gauche == droite || !libre(gauche) || !libre(droite))
        return std::nullopt;
    const jeu::Resultat resultat = jeu::Calculer(LesTuiles[static_cast<std::size_t>(gauche)].Valeur,
        operation, LesTuiles[static_cast<std::size_t>(droite)].Valeur);
    // A refusal goes back with its reason before any line is written: steps and redo list stay as
    // they were.
    if (resultat.Motif != jeu::Refus::Aucun)
        return resultat;
    const QString ligne = QStringLiteral("%1 %2 %3 = %4")
                              .arg(Operande(gauche, droite), QString(QChar(jeu::Signe(operation))),
                                  Operande(droite, gauche), QString::number(resultat.Valeur));
    // Prendre works on a copy of Lignes, so a line the checker does not accept leaves the steps
    // and the redo list untouched.
    if (!Prendre(QStringList(Lignes) << ligne))
        return std::nullopt;
    ARefaire.clear();
    return resultat;
}

bool Construction::Annuler()
{
    if (Lignes.isEmpty())
        return false;
    QStringList lignes = Lignes;
    ARefaire << lignes.takeLast();
    return Prendre(lignes);
}

bool Construction::Refaire()
{
    // The line leaves the redo list only once Prendre has accepted it; a failed redo can be tried
    // again.
    if (ARefaire.isEmpty() || !Prendre(QStringList(Lignes) << ARefaire.last()))
        return false;
    ARefaire.removeLast();
    return true;
}

bool Construction::Recommencer()
{
    if (Lignes.isEmpty() && Reste.isEmpty())
        return false;
    // Taken from the end, as repeated undoing would: steps A, B, C are added as C, B, A, and
    // Refaire, which reads the last one, starts with A.
    for (qsizetype i = Lignes.size() - 1; i >= 0; --i)
        ARefaire << Lignes[i];
    Reste.clear();
    return Prendre({});
}

QString Construction::Texte() const
{
    QStringList lignes = Lignes;
    if (!Reste.isEmpty())
        lignes << Reste;
    return lignes.join('\n');
}

bool Construction::SuivreTexte(const QString &texte)
{
    const std::string utf8 = texte.toStdString();
    const std::vector<verification::LigneLue> lues = verification::Lire(Plaques, utf8);
    const QStringList toutes = Decouper(utf8);
    QStringList lignes;
    // The checker counts lines from 1 and the list from 0, hence the step back by one.
    for (const verification::LigneLue &lue : lues)
        lignes << toutes[lue.Ligne - 1].trimmed();
    QStringList reste = toutes.mid(lues.empty() ? 0 : lues.back().Ligne);
    while (!reste.isEmpty() && reste.front().trimmed().isEmpty())
        reste.removeFirst();
    // Kept even when the steps are the same, since the player may have changed only the unread
    // part; the redo list then survives.
    Reste = reste.join('\n');
    if (lignes == Lignes)
        return false;
    Construire(lignes, lues);
    ARefaire.clear();
    return true;
}

bool Construction::Prendre(const QStringList &lignes)
{
    const std::vector<verification::LigneLue> lues
        = verification::Lire(Plaques, lignes.join('\n').toStdString());
    // The checker stops at the first line it refuses, so fewer readings than lines means that one
    // was wrong, and nothing is changed.
    if (lues.size() != static_cast<std::size_t>(lignes.size()))
        return false;
    Construire(lignes, lues);
    return true;
}

void Construction::Construire(
    const QStringList &lignes, const std::vector<verification::LigneLue> &lues)
{
    Lignes = lignes;
    LesTuiles.clear();
    LesEtapes.clear();
    for (const std::int32_t plaque : Plaques)
        LesTuiles.push_back({plaque, -1, true});
    for (std::size_t k = 0; k < lues.size(); ++k) {
        const verification::LigneLue &lue = lues[k];
        Etape etape {lue.Valeur, lignes[static_cast<qsizetype>(k)],
            Typographier(QString::fromStdString(lue.Expression)), {}};
        for (const int plaque : lue.Plaques)
            etape.Operandes.push_back(plaque);
        // Results are numbered from 0 and their tiles follow the six plates: the first step's
        // result is tile 6, the second's tile 7.
        for (const int resultat : lue.Resultats)
            etape.Operandes.push_back(jeu::NbPlaques + resultat);
        for (const int tuile : etape.Operandes)
            LesTuiles[static_cast<std::size_t>(tuile)].Libre = false;
        LesTuiles.push_back({lue.Valeur, static_cast<int>(k), true});
        LesEtapes.push_back(std::move(etape));
    }
}

// With a plate of 50 and a free result of 50, the plate is written "[50]". When that result is
// `autre`, no brackets are needed: the line takes both tiles, whichever is read first.
QString Construction::Operande(int tuile, int autre) const
{
    const Tuile &celle = LesTuiles[static_cast<std::size_t>(tuile)];
    const QString nombre = QString::number(celle.Valeur);
    if (celle.Etape >= 0)
        return nombre;
    // The checker takes a free result before a plate of the same value: a plate taken beside one
    // is written in brackets, which name a plate only.
    for (std::size_t i = jeu::NbPlaques; i < LesTuiles.size(); ++i)
        if (static_cast<int>(i) != autre && LesTuiles[i].Libre
            && LesTuiles[i].Valeur == celle.Valeur)
            return '[' + nombre + ']';
    return nombre;
}

} // namespace atelier
