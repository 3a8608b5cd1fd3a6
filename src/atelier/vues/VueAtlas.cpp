#include "VueAtlas.h"

#include "ModeleCarte.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

GraphiqueAtlas::GraphiqueAtlas(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphiqueAtlas::Afficher(const ResumeAtlas *resume)
{
    Resume = resume;
    update();
}

QString GraphiqueAtlas::Vide() const
{
    return tr("L'atlas n'est pas encore calculé.");
}

void GraphiqueAtlas::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    const QPalette &p = palette();
    peintre.fillRect(rect(), p.color(QPalette::Base));
    peintre.setPen(p.color(QPalette::Text));
    const QFontMetrics fm = fontMetrics();
    const int ligne = fm.height();

    QFont gras = font();
    gras.setBold(true);
    peintre.setFont(gras);
    peintre.drawText(QRect(0, 2, width(), ligne), Qt::AlignHCenter, Titre());
    peintre.setFont(font());
    if (!Resume || Resume->NbTirages == 0) {
        peintre.drawText(rect(), Qt::AlignCenter, Vide());
        return;
    }

    const qint64 maxY = std::max<qint64>(MaxY(), 1);
    const QLocale locale;
    const int gauche = fm.horizontalAdvance(locale.toString(maxY)) + 10;
    const QRect zone(gauche, ligne + 8, width() - gauche - 10, height() - 3 * ligne - 16);
    if (zone.width() < 20 || zone.height() < 20)
        return;

    // Horizontal rules at each quarter of the largest value, labelled.
    QColor regle = p.color(QPalette::Text);
    regle.setAlpha(50);
    for (int q = 0; q <= 4; ++q) {
        const int y = zone.bottom() - q * zone.height() / 4;
        peintre.setPen(regle);
        peintre.drawLine(zone.left(), y, zone.right(), y);
        peintre.setPen(p.color(QPalette::Text));
        peintre.drawText(QRect(0, y - ligne / 2, gauche - 6, ligne),
            Qt::AlignRight | Qt::AlignVCenter, locale.toString(maxY * q / 4));
    }
    Peindre(peintre, zone, maxY);
    peintre.setPen(p.color(QPalette::Text));
    peintre.drawLine(zone.bottomLeft(), zone.bottomRight());
    peintre.drawLine(zone.bottomLeft(), zone.topLeft());
    peintre.drawText(QRect(0, height() - ligne - 2, width(), ligne), Qt::AlignHCenter, AxeX());
}

QString GraphiqueCibles::Titre() const
{
    return tr("Tirages qui atteignent chaque cible (les dix plus difficiles en orange)");
}

QString GraphiqueCibles::AxeX() const
{
    return tr("Cible, de 100 à 999");
}

qint64 GraphiqueCibles::MaxY() const
{
    return Resume->NbTirages;
}

void GraphiqueCibles::Peindre(QPainter &peintre, const QRect &zone, qint64 maxY) const
{
    const QColor barre = CouleurProximite(Proximite::Exact, palette());
    const QColor difficile = CouleurProximite(Proximite::Loin, palette());
    const auto hauteur = [&](qint64 v) { return static_cast<int>(v * zone.height() / maxY); };
    for (int t = 0; t < jeu::NbCibles; ++t) {
        const int x0 = zone.left() + t * zone.width() / jeu::NbCibles;
        const int x1 = zone.left() + (t + 1) * zone.width() / jeu::NbCibles;
        const int h = hauteur(Resume->ParCible[static_cast<std::size_t>(t)]);
        peintre.fillRect(QRect(x0, zone.bottom() - h + 1, std::max(1, x1 - x0), h), barre);
    }
    // The hardest drawn last, wider, so that they show at any width; the hardest one is named.
    peintre.setPen(palette().color(QPalette::Text));
    for (const int cible : Resume->Difficiles) {
        const int t = cible - jeu::CibleMin;
        const int x = zone.left() + t * zone.width() / jeu::NbCibles;
        const int h = hauteur(Resume->ParCible[static_cast<std::size_t>(t)]);
        peintre.fillRect(QRect(x - 1, zone.bottom() - h + 1, 3, h), difficile);
        if (cible == Resume->Difficiles.front()) {
            const QString texte = QString::number(cible);
            const int l = fontMetrics().horizontalAdvance(texte);
            peintre.drawText(
                QPoint(std::min(x - l / 2, zone.right() - l), zone.bottom() - h - 3), texte);
        }
    }
    for (int c = jeu::CibleMin; c < jeu::CibleMax; c += 100) {
        const int x = zone.left() + (c - jeu::CibleMin) * zone.width() / jeu::NbCibles;
        peintre.drawText(QRect(x - 20, zone.bottom() + 2, 40, fontMetrics().height()),
            Qt::AlignHCenter, QString::number(c));
    }
}

std::vector<qint64> GraphiqueRepartition::Barres(const ResumeAtlas &resume)
{
    std::vector<qint64> barres(jeu::NbCibles / Bande + 1, 0);
    for (std::size_t n = 0; n < resume.ParNombre.size(); ++n)
        barres[n == jeu::NbCibles ? barres.size() - 1 : n / Bande] += resume.ParNombre[n];
    return barres;
}

QString GraphiqueRepartition::Titre() const
{
    return tr("Tirages selon le nombre de cibles qu'ils atteignent");
}

QString GraphiqueRepartition::AxeX() const
{
    return tr("Cibles atteintes, par tranches de 30 ; la dernière barre : toutes les 900");
}

qint64 GraphiqueRepartition::MaxY() const
{
    const auto barres = Barres(*Resume);
    return *std::max_element(barres.begin(), barres.end());
}

void GraphiqueRepartition::Peindre(QPainter &peintre, const QRect &zone, qint64 maxY) const
{
    const auto barres = Barres(*Resume);
    const int n = static_cast<int>(barres.size());
    const QColor couleur = CouleurProximite(Proximite::UnACinq, palette());
    const QColor toutes = CouleurProximite(Proximite::Exact, palette());
    for (int i = 0; i < n; ++i) {
        const int x0 = zone.left() + i * zone.width() / n;
        const int x1 = zone.left() + (i + 1) * zone.width() / n;
        const int h = static_cast<int>(barres[static_cast<std::size_t>(i)] * zone.height() / maxY);
        peintre.fillRect(QRect(x0 + 1, zone.bottom() - h + 1, std::max(1, x1 - x0 - 2), h),
            i == n - 1 ? toutes : couleur);
    }
    peintre.setPen(palette().color(QPalette::Text));
    for (int i = 0; i < n - 1; i += 5) {
        const int x = zone.left() + i * zone.width() / n;
        peintre.drawText(QRect(x - 20, zone.bottom() + 2, 40, fontMetrics().height()),
            Qt::AlignHCenter, QString::number(i * Bande));
    }
    const int x = zone.left() + (n - 1) * zone.width() / n + zone.width() / (2 * n);
    peintre.drawText(QRect(x - 20, zone.bottom() + 2, 40, fontMetrics().height()), Qt::AlignHCenter,
        QString::number(jeu::NbCibles));
}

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
    Jeu->addItem(tr("28 plaques (deux de chaque)"), static_cast<int>(jeu::Jeu::Plaques28));
    Jeu->addItem(
        tr("24 plaques (une seule grande de chaque)"), static_cast<int>(jeu::Jeu::Plaques24));
    Jeu->setAccessibleName(tr("Jeu de l'atlas"));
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
    graphiques->addWidget(ParCible, 3);
    graphiques->addWidget(ParNombre, 2);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(Resume);
    colonne->addLayout(graphiques, 1);

    connect(BoutonCalculer, &QPushButton::clicked, this, &VueAtlas::Calculer);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &VueAtlas::Annuler);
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
    return trouve == Connus.end() ? nullptr : &trouve->second;
}

void VueAtlas::Calculer()
{
    if (LeCalcul->EnCours() || Resultat(JeuChoisi()))
        return;
    Barre->setRange(0, 0);
    Barre->setValue(0);
    LeCalcul->Lancer(JeuChoisi());
    Afficher();
}

void VueAtlas::Annuler()
{
    LeCalcul->Annuler();
}

void VueAtlas::Termine(const ResumeAtlas &resume)
{
    Connus[resume.Jeu] = resume;
    Afficher();
}

QString VueAtlas::TexteResume(const ResumeAtlas &r) const
{
    const QLocale locale;
    QStringList difficiles;
    for (const int cible : r.Difficiles)
        difficiles << tr("%1 (%2 tirages)")
                          .arg(cible)
                          .arg(locale.toString(
                              r.ParCible[static_cast<std::size_t>(cible - jeu::CibleMin)]));
    return tr("Sur %1 tirages, %2 atteignent toutes les cibles de 100 à 999.")
               .arg(locale.toString(r.NbTirages), locale.toString(r.Completes))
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
