/*
 * Builds a label tied to its control and a button that follows a QAction: clicks go to the action,
 * and its enabled state comes back.
 */
#include "Elements.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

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
    // Read once: a status tip changed later does not reach the button, since enabledChanged
    // carries only the state.
    bouton->setToolTip(action->statusTip());
    bouton->setEnabled(action->isEnabled());
    QObject::connect(bouton, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
    return bouton;
}

} // namespace atelier
