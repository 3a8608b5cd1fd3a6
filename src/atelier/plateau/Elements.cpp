#include "Elements.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace atelier {

QLabel *Etiquette(const QString &texte, QWidget *controle)
{
    auto *etiquette = new QLabel(texte);
    etiquette->setBuddy(controle);
    return etiquette;
}

QPushButton *Bouton(
    const char *nom, const QString &texte, const QString &nomAccessible, QAction *action)
{
    auto *bouton = new QPushButton(texte);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setAccessibleName(nomAccessible);
    bouton->setToolTip(action->statusTip());
    bouton->setEnabled(action->isEnabled());
    QObject::connect(bouton, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
    return bouton;
}

QTableView *TableDeParties(
    const char *nom, const QString &nomAccessible, QAbstractItemModel *modele)
{
    auto *table = new QTableView;
    table->setObjectName(QLatin1String(nom));
    table->setAccessibleName(nomAccessible);
    table->setModel(modele);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace atelier
