/*
 * Lays out the end-of-round screen once, then refills its labels for each round. Afficher writes
 * everything from the Bilan and hands the optimum to AfficherMeilleur, which can be called again
 * alone when the solution comes later and touches only its own label. Texte joins what the labels
 * hold at that moment, so it follows the latest of these calls. Focaliser relies on the button
 * visibility that Afficher sets, and so belongs after it.
 */
#include "EcranFinDeManche.h"

#include "Apparence.h"
#include "Elements.h"
#include "TextesVerdict.h"
#include "vues/TraductionVues.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A wrapped label whose text the mouse can select. It starts at the top left so that the two
// columns begin level however long each is; the constructor centres the labels above them.
QLabel *Zone(const char *nom)
{
    auto *etiquette = new QLabel;
    etiquette->setObjectName(QLatin1String(nom));
    etiquette->setWordWrap(true);
    etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiquette;
}

} // namespace

EcranFinDeManche::EcranFinDeManche(QAction *suivante, QAction *defi, QWidget *parent)
    : QWidget(parent)
{
    setObjectName("FinDeManche");
    auto *pile = new QVBoxLayout(this);
    Titre = Zone("TitreFin");
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setAccessibleName(tr("Fin de la manche"));
    pile->addWidget(Titre);
    Points = Zone("PointsFin");
    Points->setAlignment(Qt::AlignCenter);
    Points->setAccessibleName(tr("Points de la manche"));
    pile->addWidget(Points);
    Probleme = Zone("ProblemeFin");
    Probleme->setAlignment(Qt::AlignCenter);
    Probleme->setAccessibleName(tr("Le problème"));
    pile->addWidget(Probleme);
    // Equal stretches share the width between the two results, and the stretch given to this
    // layout in the pile sends the spare height here rather than to the title or the buttons.
    auto *colonnes = new QHBoxLayout;
    Resultat = Zone("ResultatFin");
    Resultat->setAccessibleName(tr("Votre résultat"));
    Meilleur = Zone("MeilleurFin");
    Meilleur->setAccessibleName(tr("La meilleure solution"));
    colonnes->addWidget(Resultat, 1);
    colonnes->addWidget(Meilleur, 1);
    pile->addLayout(colonnes, 1);
    BoutonSuivante = atelier::Bouton(
        "BoutonSuivante", tr("&Manche suivante"), tr("Manche suivante"), suivante);
    BoutonDefi
        = atelier::Bouton("BoutonSuiteDefi", tr("&Suite du défi"), tr("Suite du défi"), defi);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BoutonSuivante);
    boutons->addWidget(BoutonDefi);
    boutons->addStretch(1);
    pile->addLayout(boutons);
    // Needs Titre and Points to exist, so it comes after both are made.
    AgrandirTitre();
}

void EcranFinDeManche::Afficher(const Bilan &bilan, const std::optional<analyse::Optimum> &meilleur)
{
    switch (bilan.Fin) {
    case FinManche::TempsEcoule:
        Titre->setText(tr("Temps écoulé"));
        break;
    case FinManche::Validee:
        Titre->setText(tr("Manche terminée"));
        break;
    case FinManche::Arretee:
        Titre->setText(tr("Manche arrêtée"));
        break;
    }
    QStringList lignes {tr("Votre calcul")};
    // A calculation left blank adds nothing, and the verdict comes straight under the heading;
    // otherwise an empty line parts the two.
    if (!bilan.Calcul.trimmed().isEmpty())
        lignes << bilan.Calcul.trimmed() << QString();
    lignes << TextesVerdict::TexteJugement(bilan.Verdict);
    lignes << QString()
           << tr("Indices : %1 (coût : %2)")
                  .arg(bilan.NbIndices)
                  .arg(verification::CoutIndices(bilan.NbIndices))
           << tr("Points de la manche : %1").arg(bilan.Points)
           << tr("Temps : %1 s").arg(TextesVerdict::TexteSecondes(double(bilan.UtiliseMs)));
    Resultat->setText(lignes.join('\n'));
    Points->setText(TextesVerdict::TextePoints(bilan.Points));
    // Only the parts that are known enter the list, so the separator never stands at either end: a
    // level and a code without a challenge give two parts and one dot, and nothing known gives an
    // empty label.
    QStringList probleme;
    if (!bilan.Defi.isEmpty())
        probleme << bilan.Defi;
    if (bilan.Niveau)
        probleme << tr("Niveau %1").arg(TextesVerdict::TexteNiveau(*bilan.Niveau));
    if (!bilan.Code.isEmpty())
        probleme << tr("Code %1").arg(bilan.Code);
    Probleme->setText(probleme.join(QStringLiteral(" · ")));
    // After a puzzle of the challenge, the way on is the challenge.
    BoutonDefi->setVisible(!bilan.Defi.isEmpty());
    // The screen serves round after round, so both defaults are set each time: the round before
    // may have been of the other kind.
    BoutonSuivante->setDefault(bilan.Defi.isEmpty());
    BoutonDefi->setDefault(!bilan.Defi.isEmpty());
    AfficherMeilleur(meilleur);
}

void EcranFinDeManche::AfficherMeilleur(const std::optional<analyse::Optimum> &meilleur)
{
    QStringList lignes {
        tr("La meilleure solution"), TextesVerdict::TexteMeilleurPossible(meilleur)};
    // Without an optimum, the heading and the sentence under it stand alone until a later call
    // brings the steps.
    if (meilleur) {
        lignes << QString();
        for (const std::string &etape : meilleur->LaPlusSimple.Etapes)
            lignes << TexteCalcul(etape);
        // An empty list of steps means that a plate already is the value: the plate is named, as
        // there is no operation to show.
        if (meilleur->LaPlusSimple.Etapes.empty())
            lignes << tr("La plaque %1 seule.").arg(meilleur->LaPlusSimple.Valeur);
    }
    Meilleur->setText(lignes.join('\n'));
}

QString EcranFinDeManche::Texte() const
{
    return Titre->text() + '\n' + Points->text() + '\n' + Probleme->text() + "\n\n"
        + Resultat->text() + "\n\n" + Meilleur->text();
}

// isVisibleTo asks whether the button would show if this screen did. isVisible would be false for
// both buttons while the screen is still hidden, and the challenge's button would lose the
// keyboard.
void EcranFinDeManche::Focaliser()
{
    (BoutonDefi->isVisibleTo(this) ? BoutonDefi : BoutonSuivante)->setFocus();
}

void EcranFinDeManche::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    // A font change that comes before the labels are made is passed over; Points is made after
    // Titre, so testing it covers both.
    if (evenement->type() == QEvent::FontChange && Points)
        AgrandirTitre();
}

void EcranFinDeManche::AgrandirTitre()
{
    // Both sizes start from this widget's font, not from the labels' own, so repeated calls do not
    // enlarge them further.
    Titre->setFont(atelier::GrandeFonte(font(), 2.5));
    Points->setFont(atelier::GrandeFonte(font(), 1.8));
}
