// What the workshop's zones are built from: a label whose mnemonic gives the focus to its control,
// a push button that triggers an action, and a read-only table of games.
#pragma once

class QAbstractItemModel;
class QAction;
class QLabel;
class QPushButton;
class QString;
class QTableView;
class QWidget;

namespace atelier {

QLabel *Etiquette(const QString &texte, QWidget *controle);

// A word-wrapped label as high as its text needs at its width, and never lower than one line,
// kept so as its width, font and text change. Its layout sees a fixed height rather than a
// height-for-width, which would make every neighbour's preferred height a minimum and squeeze
// the board.
QLabel *TexteEnveloppe();

// A word-wrapped text to read and select, from the top left, named `nom`.
QLabel *TexteALire(const char *nom);

// The button takes the action's status tip as its tool tip, and is enabled while the action is:
// what the window allows is decided on the actions alone.
QPushButton *Bouton(
    const char *nom, const QString &texte, const QString &nomAccessible, QAction *action);

// A table of games to read, a row at a time, that Tab leaves: each column as wide as its
// contents, but the last, which takes what is left, its text elided and whole in the tool tip.
QTableView *TableDeParties(
    const char *nom, const QString &nomAccessible, QAbstractItemModel *modele);

} // namespace atelier
