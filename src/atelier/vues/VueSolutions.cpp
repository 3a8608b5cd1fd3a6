/*
 * Hands a draw and a target to ModeleSolutions, then follows its signals to retitle the view and
 * pick a row of its list. AfficherCible only starts the search; the title and the default row are
 * set in MettreAJour, which runs when the model signals the start of a calculation or a change of
 * solutions, and once at construction. The button, the context menu and the shortcut all end in
 * Copier, which works from the list's current row.
 */
#include "VueSolutions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

VueSolutions::VueSolutions(QWidget *parent)
    : QWidget(parent)
    , LeModele(new ModeleSolutions(this))
    , Titre(new QLabel(this))
    , LaListe(new QListView(this))
    , BoutonCopier(new QPushButton(tr("C&opier la solution"), this))
{
    setObjectName(QStringLiteral("VueSolutions"));
    Titre->setObjectName(QStringLiteral("TitreSolutions"));
    Titre->setWordWrap(true);
    Titre->setAccessibleName(tr("Nombre de solutions"));
    LaListe->setObjectName(QStringLiteral("ListeSolutions"));
    LaListe->setAccessibleName(tr("Solutions distinctes"));
    LaListe->setModel(LeModele);
    LaListe->setAlternatingRowColors(true);
    LaListe->setSelectionMode(QAbstractItemView::SingleSelection);
    LaListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LaListe->setSpacing(2);
    BoutonCopier->setObjectName(QStringLiteral("BoutonCopierSolution"));
    BoutonCopier->setAccessibleName(tr("Copier la solution"));
    BoutonCopier->setEnabled(false);

    auto *copier = new QAction(tr("Copier la solution"), LaListe);
    copier->setShortcut(QKeySequence::Copy);
    // With WidgetShortcut the keys work while the list itself has the focus; adding the action to
    // the list also puts it in the list's context menu.
    copier->setShortcutContext(Qt::WidgetShortcut);
    LaListe->addAction(copier);
    LaListe->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(BoutonCopier);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(Titre);
    colonne->addWidget(LaListe, 1);
    colonne->addLayout(bas);

    connect(copier, &QAction::triggered, this, &VueSolutions::Copier);
    connect(BoutonCopier, &QPushButton::clicked, this, &VueSolutions::Copier);
    connect(LeModele, &ModeleSolutions::CalculCommence, this, &VueSolutions::MettreAJour);
    connect(LeModele, &ModeleSolutions::SolutionsChangees, this, &VueSolutions::MettreAJour);
    // setModel gives the view a new selection model, so this link must be made after it, and a
    // later setModel would need it made again.
    connect(LaListe->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &courant) { BoutonCopier->setEnabled(courant.isValid()); });
    MettreAJour();
}

void VueSolutions::AfficherCible(const jeu::Tirage &plaques, int cible)
{
    LeModele->Chercher(plaques, cible);
}

void VueSolutions::Copier()
{
    const QModelIndex courant = LaListe->currentIndex();
    if (courant.isValid())
        QApplication::clipboard()->setText(LeModele->Texte(courant.row()));
}

void VueSolutions::MettreAJour()
{
    const auto &toutes = LeModele->Resultat();
    BoutonCopier->setEnabled(LaListe->currentIndex().isValid());
    // Having no result covers two cases, a search under way and no target chosen yet; EnCalcul
    // tells them apart.
    if (!toutes) {
        Titre->setText(LeModele->EnCalcul() ? tr("Recherche des solutions…")
                                            : tr("Choisissez une cible sur la carte."));
        return;
    }
    const qlonglong n = toutes->Nombre;
    QString texte = n == 1 ? tr("Cible %1 : 1 solution distincte").arg(toutes->Cible)
                           : tr("Cible %1 : %2 solutions distinctes").arg(toutes->Cible).arg(n);
    if (toutes->Difference != 0)
        texte += QLatin1Char(' ')
            + tr("(pas de compte exact : la plus proche à %1 près)").arg(toutes->Difference);
    Titre->setText(texte);
    // Making the first row current enables the button through currentChanged; an empty list has no
    // row to select.
    if (LeModele->rowCount() > 0)
        LaListe->setCurrentIndex(LeModele->index(0));
}
