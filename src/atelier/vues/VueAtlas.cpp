/*
 * Lets the reader pick a game, has its atlas worked out and shows the result as a few sentences
 * and two charts. Calculer hands the chosen game to LeCalcul, whose signals come back to move the
 * bar, to store a finished atlas in Connus or to report a cancelled run. A start, an end, a cancel
 * and a new choice of game all lead to Afficher, which sets buttons, texts and charts afresh from
 * two facts: whether a run is going and whether the chosen game is in Connus.
 */
#include "VueAtlas.h"

#include "atelier/textes/TraductionJeu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

VueAtlas::VueAtlas(QWidget *parent)
    : QWidget(parent)
    , LeCalcul(new CalculAtlas(this))
    , Jeu(new QComboBox(this))
    , BoutonCalculer(new QPushButton(tr("Calculer l'atla&s"), this))
    , BoutonAnnuler(new QPushButton(tr("Ann&uler"), this))
    , Barre(new QProgressBar(this))
    , Resume(new QLabel(this))
    , ParCible(new GraphiqueCibles(this))
    , ParNombre(new GraphiqueRepartition(this))
{
    setObjectName(QStringLiteral("VueAtlas"));
    Jeu->setObjectName(QStringLiteral("JeuAtlas"));
    // Each entry carries its enum value as an int, which JeuChoisi casts back.
    for (const jeu::Jeu regle : jeu::Jeux)
        Jeu->addItem(TexteJeu(regle), static_cast<int>(regle));
    Jeu->setAccessibleName(tr("Jeu de l'atlas"));
    // The game's name is long: the list opens wide, the closed box stays narrow.
    Jeu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Jeu->setMinimumContentsLength(12);
    BoutonCalculer->setObjectName(QStringLiteral("BoutonCalculerAtlas"));
    BoutonCalculer->setAccessibleName(tr("Calculer l'atlas"));
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnulerAtlas"));
    BoutonAnnuler->setAccessibleName(tr("Annuler le calcul de l'atlas"));
    Barre->setObjectName(QStringLiteral("BarreAtlas"));
    Barre->setAccessibleName(tr("Avancement de l'atlas"));
    // The share done rather than a duration guessed in advance: the time depends on the machine.
    Barre->setFormat(tr("%p % (%v tirages sur %m)"));
    Resume->setObjectName(QStringLiteral("ResumeAtlas"));
    Resume->setAccessibleName(tr("Résumé de l'atlas"));
    Resume->setWordWrap(true);
    Resume->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ParCible->setObjectName(QStringLiteral("GraphiqueCibles"));
    ParCible->setAccessibleName(tr("Tirages qui atteignent chaque cible"));
    ParNombre->setObjectName(QStringLiteral("GraphiqueRepartition"));
    ParNombre->setAccessibleName(tr("Tirages selon le nombre de cibles atteintes"));

    auto *etiquette = new QLabel(tr("J&eu :"), this);
    etiquette->setBuddy(Jeu);
    auto *haut = new QHBoxLayout;
    haut->addWidget(etiquette);
    haut->addWidget(Jeu);
    haut->addWidget(BoutonCalculer);
    haut->addWidget(Barre, 1);
    haut->addWidget(BoutonAnnuler);
    auto *graphiques = new QHBoxLayout;
    // The charts share the width 3 to 2: of 1000 pixels, about 600 go to the one by target.
    graphiques->addWidget(ParCible, 3);
    graphiques->addWidget(ParNombre, 2);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(Resume);
    colonne->addLayout(graphiques, 1);

    connect(BoutonCalculer, &QPushButton::clicked, this, &VueAtlas::Calculer);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &VueAtlas::Annuler);
    // Connected after the list is filled, as adding the first entry changes the current index and
    // would already call Afficher.
    connect(Jeu, &QComboBox::currentIndexChanged, this, &VueAtlas::Afficher);
    connect(LeCalcul, &CalculAtlas::Avancement, this, [this](int faits, int total) {
        Barre->setRange(0, total);
        Barre->setValue(faits);
    });
    connect(LeCalcul, &CalculAtlas::Termine, this, &VueAtlas::Termine);
    connect(LeCalcul, &CalculAtlas::Annule, this, &VueAtlas::Afficher);
    Afficher();
}

jeu::Jeu VueAtlas::JeuChoisi() const
{
    return static_cast<jeu::Jeu>(Jeu->currentData().toInt());
}

const ResumeAtlas *VueAtlas::Resultat(jeu::Jeu jeu) const
{
    const auto trouve = Connus.find(jeu);
    // The address stays good as other games are added, since a std::map does not move its
    // elements; the charts are given this pointer.
    return trouve == Connus.end() ? nullptr : &trouve->second;
}

void VueAtlas::Calculer()
{
    if (LeCalcul->EnCours() || Resultat(JeuChoisi()))
        return;
    // An empty range makes the bar show plain activity until the first Avancement brings the
    // total.
    Barre->setRange(0, 0);
    Barre->setValue(0);
    LeCalcul->Lancer(JeuChoisi());
    // Comes after Lancer because Afficher reads EnCours() to switch the buttons.
    Afficher();
}

void VueAtlas::Annuler()
{
    // The widgets change when the Annule signal arrives, not here.
    LeCalcul->Annuler();
}

void VueAtlas::Termine(const ResumeAtlas &resume)
{
    // Filed under the game the result names, whatever the list shows.
    Connus[resume.Jeu] = resume;
    Afficher();
}

QString VueAtlas::TexteResume(const ResumeAtlas &r) const
{
    const QLocale locale;
    QStringList difficiles;
    // ParCible starts at CibleMin: the count for target 101 is at index 1.
    for (const int cible : r.Difficiles)
        difficiles << tr("%1 (%2 tirages)")
                          .arg(cible)
                          .arg(locale.toString(
                              r.ParCible[static_cast<std::size_t>(cible - jeu::CibleMin)]));
    // The four values go in with a single arg call, so none of them is searched for the place
    // markers of another.
    return tr("Sur %1 tirages, %2 atteignent toutes les cibles de %3 à %4.")
               .arg(locale.toString(r.NbTirages), locale.toString(r.Completes),
                   QString::number(jeu::CibleMin), QString::number(jeu::CibleMax))
        + QLatin1Char('\n')
        + tr("%1 % des couples (tirage, cible) ont un compte exact.")
              .arg(locale.toString(100.0 * r.Part(), 'f', 2))
        + QLatin1Char('\n')
        + tr("Les dix cibles les plus difficiles : %1.").arg(difficiles.join(QStringLiteral(", ")));
}

void VueAtlas::Afficher()
{
    const bool enCours = LeCalcul->EnCours();
    const ResumeAtlas *r = Resultat(JeuChoisi());
    BoutonCalculer->setEnabled(!enCours && !r);
    BoutonAnnuler->setEnabled(enCours);
    // Locked during a run so that the texts and the bar stay about the game being worked out.
    Jeu->setEnabled(!enCours);
    Barre->setVisible(enCours);
    if (r)
        Resume->setText(TexteResume(*r));
    else if (enCours)
        Resume->setText(tr("Calcul de l'atlas en cours ; la fenêtre reste utilisable."));
    else
        Resume->setText(tr("L'atlas de ce jeu n'est pas encore calculé : « Calculer l'atlas » "
                           "examine tous les tirages, avec une barre d'avancement."));
    ParCible->Afficher(r);
    ParNombre->Afficher(r);
}
