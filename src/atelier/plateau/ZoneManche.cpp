#include "ZoneManche.h"

#include "Apparence.h"
#include "Elements.h"
#include "analyse/Difficulte.h"
#include "atelier/session/Tirages.h"
#include "atelier/textes/TextesVerdict.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using atelier::Bouton;

namespace {

constexpr int Durees[] = {30, 45, 60};

} // namespace

ZoneManche::ZoneManche(const Manche &manche, const Actions &actions, QWidget *parent)
    : QGroupBox(tr("Manche chronométrée"), parent)
    , LaManche(manche)
{
    auto *grille = new QGridLayout(this);
    Duree = new QComboBox;
    Duree->setObjectName("Duree");
    Duree->setAccessibleName(tr("Durée d'une manche"));
    for (const int secondes : Durees)
        Duree->addItem(tr("%1 s").arg(secondes), secondes);
    grille->addWidget(atelier::Etiquette(tr("&Durée :"), Duree), 0, 0);
    grille->addWidget(Duree, 0, 1);
    BoutonNouvelle
        = Bouton("BoutonNouvelle", tr("Nouvelle manche"), tr("Nouvelle manche"), actions.Nouvelle);
    grille->addWidget(BoutonNouvelle, 0, 2, 2, 1);
    Niveau = new QComboBox;
    Niveau->setObjectName("Niveau");
    Niveau->setAccessibleName(tr("Niveau d'une manche"));
    Niveau->addItem(tr("Au hasard"), atelier::NiveauAuHasard);
    for (int niveau = analyse::NiveauFacile; niveau <= analyse::NiveauExpert; ++niveau)
        Niveau->addItem(TextesVerdict::TexteNiveau(niveau), niveau);
    grille->addWidget(atelier::Etiquette(tr("N&iveau :"), Niveau), 1, 0);
    grille->addWidget(Niveau, 1, 1);

    Compte = new QLabel(QStringLiteral("–"));
    Compte->setObjectName("Compte");
    Compte->setAccessibleName(tr("Temps restant, en secondes"));
    Compte->setAlignment(Qt::AlignCenter);
    grille->addWidget(Compte, 2, 0, 1, 3);
    Barre = new QProgressBar;
    Barre->setObjectName("Barre");
    Barre->setAccessibleName(tr("Temps restant"));
    Barre->setTextVisible(false);
    Barre->setRange(0, 1);
    Barre->setValue(0);
    grille->addWidget(Barre, 3, 0, 1, 3);

    auto *boutons = new QHBoxLayout;
    BoutonPause = Bouton("BoutonPause", tr("Pause"), tr("Pause"), actions.Pause);
    BoutonArreter = Bouton("BoutonArreter", tr("&Je m'arrête"), tr("Je m'arrête"), actions.Arreter);
    BoutonIndice = Bouton("BoutonIndice", tr("Indice"), tr("Indice"), actions.Indice);
    boutons->addWidget(BoutonPause);
    boutons->addWidget(BoutonArreter);
    boutons->addWidget(BoutonIndice);
    grille->addLayout(boutons, 4, 0, 1, 3);
    Indices = new QLabel;
    Indices->setObjectName("Indices");
    Indices->setAccessibleName(tr("Indices"));
    Indices->setWordWrap(true);
    Indices->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grille->addWidget(Indices, 5, 0, 1, 3);
    Session = new QLabel;
    Session->setObjectName("Session");
    Session->setAccessibleName(tr("Score de la session"));
    grille->addWidget(Session, 6, 0, 1, 3);
    grille->setColumnStretch(2, 1);
    AfficherSession(0, 0);

    connect(&LaManche, &Manche::Decompte, this, &ZoneManche::Decompte);
}

int ZoneManche::DureeChoisie() const
{
    return Duree->currentData().toInt();
}

void ZoneManche::Decompte(qint64 restantMs)
{
    Barre->setRange(0, int(LaManche.Duree()));
    Compte->setText(QString::number((restantMs + 999) / 1000));
    Barre->setValue(int(restantMs));
    const bool urgent = restantMs > 0 && restantMs <= DerniersInstantsMs;
    if (urgent != Urgent) {
        Urgent = urgent;
        ColorerCompte();
    }
}

// The last seconds are drawn in the palette's own warning colour, readable on its background.
void ZoneManche::ColorerCompte()
{
    QPalette palette; // nothing of its own: the window's palette
    if (Urgent)
        palette.setColor(QPalette::WindowText, atelier::CouleurUrgente(this->palette()));
    Compte->setPalette(palette);
    Compte->setAccessibleDescription(Urgent ? tr("Dernières secondes") : QString());
}

void ZoneManche::changeEvent(QEvent *evenement)
{
    QGroupBox::changeEvent(evenement);
    if (evenement->type() == QEvent::PaletteChange && Compte)
        ColorerCompte();
}

void ZoneManche::EffacerDecompte()
{
    Compte->setText(QStringLiteral("–"));
    Barre->setValue(0);
    Urgent = false;
    ColorerCompte();
}

void ZoneManche::AfficherIndices(int nombre, const std::optional<analyse::Optimum> &meilleur)
{
    Indices->setText(TextesVerdict::TexteIndices(nombre, meilleur));
}

void ZoneManche::AfficherSession(int points, int manches)
{
    Session->setText(tr("Score de la session : %1 (manches : %2)").arg(points).arg(manches));
}

void ZoneManche::PermettreChoixDuree(bool permis)
{
    Duree->setEnabled(permis);
    Niveau->setEnabled(permis);
}

int ZoneManche::NiveauChoisi() const
{
    return Niveau->currentData().toInt();
}

void ZoneManche::AgrandirCompte(const QFont &base)
{
    Compte->setFont(atelier::GrandeFonte(base, 3));
}

QList<QWidget *> ZoneManche::OrdreTabulation() const
{
    return {Duree, Niveau, BoutonNouvelle, BoutonPause, BoutonArreter, BoutonIndice};
}
