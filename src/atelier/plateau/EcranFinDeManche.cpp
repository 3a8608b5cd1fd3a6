#include "EcranFinDeManche.h"

#include "Apparence.h"
#include "Elements.h"
#include "atelier/session/Defi.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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
    AgrandirTitre();
}

void EcranFinDeManche::Afficher(
    const atelier::MancheJouee &manche, const std::optional<analyse::Optimum> &meilleur)
{
    switch (manche.Fin) {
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
    const Partie &partie = manche.Enregistrement;
    QStringList lignes {tr("Votre calcul")};
    if (!partie.Reponse.isEmpty())
        lignes << partie.Reponse << QString();
    lignes << TextesVerdict::TexteJugement(manche.Verdict) << QString()
           << TextesVerdict::TexteCoutManche(partie.Indices, partie.Points, partie.TempsMs);
    Resultat->setText(lignes.join('\n'));
    Points->setText(TextesVerdict::TextePoints(partie.Points));
    QStringList probleme;
    const bool defi = partie.Defi.isValid();
    if (defi)
        probleme << (manche.Compte
                ? tr("Défi du jour : épreuve %1 sur %2")
                      .arg(partie.Epreuve)
                      .arg(atelier::NbEpreuves)
                : tr("Défi du jour : épreuve %1 rejouée, sans score").arg(partie.Epreuve));
    if (partie.Niveau)
        probleme << tr("Niveau %1").arg(TextesVerdict::TexteNiveau(*partie.Niveau));
    if (const QString code = CodePartie(partie); !code.isEmpty())
        probleme << tr("Code %1").arg(code);
    Probleme->setText(probleme.join(QStringLiteral(" · ")));
    // After a puzzle of the challenge, the way on is the challenge.
    BoutonDefi->setVisible(defi);
    BoutonSuivante->setDefault(!defi);
    BoutonDefi->setDefault(defi);
    AfficherMeilleur(meilleur);
}

void EcranFinDeManche::AfficherMeilleur(const std::optional<analyse::Optimum> &meilleur)
{
    QStringList lignes {
        tr("La meilleure solution"), TextesVerdict::TexteMeilleurPossible(meilleur)};
    if (meilleur) {
        lignes << QString();
        for (const std::string &etape : meilleur->LaPlusSimple.Etapes)
            lignes << TexteCalcul(etape);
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

void EcranFinDeManche::Focaliser()
{
    (BoutonDefi->isVisibleTo(this) ? BoutonDefi : BoutonSuivante)->setFocus();
}

void EcranFinDeManche::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange && Points)
        AgrandirTitre();
}

void EcranFinDeManche::AgrandirTitre()
{
    Titre->setFont(atelier::GrandeFonte(font(), 2.5));
    Points->setFont(atelier::GrandeFonte(font(), 1.8));
}
