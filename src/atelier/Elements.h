// What the workshop's zones are built from: a label whose mnemonic gives the focus to its control,
// and a push button that triggers an action.
#pragma once

class QAction;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace atelier {

QLabel *Etiquette(const QString &texte, QWidget *controle);

// The button takes the action's status tip as its tool tip, and is enabled while the action is:
// what the window allows is decided on the actions alone.
QPushButton *Bouton(
    const char *nom, const QString &texte, const QString &nomAccessible, QAction *action);

} // namespace atelier
