/*
 * Lets the player pick a lesson on the left and fills the right side with its explanation, example
 * and exercises. The state lives in the `atelier::Lecons` object passed in; the dialog holds only
 * a reference to it, so that object must outlive the dialog. Choosing a row opens the lesson
 * there, and its Modifiee signal has Afficher rewrite the texts from it. Playing an exercise or
 * showing the example hides the dialog without destroying it, so ExerciceResolu can show it again.
 */
#include "DialogueLecons.h"

#include "atelier/plateau/Apparence.h"
#include "atelier/plateau/Elements.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The rows of Liste follow the order of ToutesLesTechniques, so a row number is also an index into
// it. The rank is not checked here: callers pass a row that exists, never the -1 of an empty
// selection.
analyse::Technique TechniqueDuRang(int rang)
{
    return analyse::ToutesLesTechniques[static_cast<std::size_t>(rang)];
}

} // namespace

DialogueLecons::DialogueLecons(atelier::Lecons &lecons, QWidget *parent)
    : QDialog(parent)
    , LesLecons(lecons)
{
    setObjectName(QStringLiteral("DialogueLecons"));
    setWindowTitle(tr("Leçons"));

    auto *ordre = atelier::TexteALire("OrdreLecons");
    ordre->setText(tr("Apprenez les techniques dans cet ordre : les trois premières finissent un "
                      "calcul, les deux suivantes construisent le produit, les deux dernières "
                      "servent quand le compte résiste."));
    Exercices = new QListWidget;
    Exercices->setObjectName(QStringLiteral("ListeExercices"));
    Exercices->setAccessibleName(tr("Les exercices de la leçon"));
    Liste = new QListWidget;
    Liste->setObjectName(QStringLiteral("ListeLecons"));
    Liste->setAccessibleName(tr("Les leçons"));
    // The rows are created blank, one per technique; Afficher writes their text, since the number
    // solved changes with play.
    for (std::size_t i = 0; i < analyse::ToutesLesTechniques.size(); ++i)
        Liste->addItem(QString());
    // Each list as wide as its lines, which are short: no horizontal scrolling.
    for (QListWidget *liste : {Liste, Exercices}) {
        liste->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    Titre = atelier::TexteALire("TitreLecon");
    Titre->setFont(atelier::GrandeFonte(font(), 1.4));
    Explication = atelier::TexteALire("ExplicationLecon");
    Exemple = atelier::TexteALire("ExempleLecon");
    BoutonExemple = new QPushButton(tr("Voir l'&exemple sur le plateau"));
    BoutonExemple->setObjectName(QStringLiteral("BoutonExemple"));
    BoutonExemple->setAccessibleName(tr("Voir l'exemple sur le plateau"));
    BoutonJouer = new QPushButton(tr("&Jouer l'exercice"));
    BoutonJouer->setObjectName(QStringLiteral("BoutonJouerExercice"));
    BoutonJouer->setAccessibleName(tr("Jouer l'exercice"));
    BoutonJouer->setDefault(true);

    auto *lecon = new QVBoxLayout;
    lecon->addWidget(Titre);
    lecon->addWidget(Explication);
    lecon->addWidget(Exemple);
    lecon->addWidget(BoutonExemple, 0, Qt::AlignLeft);
    lecon->addWidget(
        atelier::Etiquette(tr("E&xercices, du plus facile au plus difficile :"), Exercices));
    lecon->addWidget(Exercices, 1);
    lecon->addWidget(BoutonJouer, 0, Qt::AlignLeft);
    auto *colonnes = new QHBoxLayout;
    auto *gauche = new QVBoxLayout;
    gauche->addWidget(atelier::Etiquette(tr("&Leçons :"), Liste));
    gauche->addWidget(Liste, 1);
    colonnes->addLayout(gauche, 2);
    colonnes->addLayout(lecon, 3);

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *fermer = boutons->button(QDialogButtonBox::Close);
    fermer->setObjectName(QStringLiteral("BoutonFermer"));
    fermer->setText(tr("&Fermer"));
    fermer->setAccessibleName(tr("Fermer les leçons"));
    // The Close button has the reject role, so the box emits `rejected` and not `accepted`.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Most widgets above were created without a parent; they become children of the dialog, which
    // then deletes them, once their layouts join this one.
    auto *pile = new QVBoxLayout(this);
    pile->addWidget(ordre);
    pile->addLayout(colonnes, 1);
    pile->addWidget(boutons);

    // Connected once the rows exist, and before the first setCurrentRow below, which relies on it
    // to open the lesson.
    connect(Liste, &QListWidget::currentRowChanged, this, &DialogueLecons::Choisir);
    connect(BoutonExemple, &QPushButton::clicked, this, [this] {
        if (LesLecons.MontrerExemple())
            LaisserLePlateau();
    });
    connect(BoutonJouer, &QPushButton::clicked, this, &DialogueLecons::JouerExercice);
    // The activated item is not passed on: JouerExercice reads the current row instead, so the
    // button and the list take the same path.
    connect(Exercices, &QListWidget::itemActivated, this, &DialogueLecons::JouerExercice);
    connect(&LesLecons, &atelier::Lecons::Modifiee, this, &DialogueLecons::Afficher);
    // The next puzzle is offered as soon as one is solved.
    connect(&LesLecons, &atelier::Lecons::ExerciceResolu, this, [this] {
        show();
        raise();
        activateWindow();
    });

    // The lesson already open is turned into its row by its distance from the start of the array:
    // the third technique gives 2. With no lesson open, the first row is taken.
    const int ouverte = LesLecons.Ouverte()
        ? static_cast<int>(std::find(analyse::ToutesLesTechniques.begin(),
                               analyse::ToutesLesTechniques.end(), *LesLecons.Ouverte())
            - analyse::ToutesLesTechniques.begin())
        : 0;
    Liste->setCurrentRow(ouverte);
    // Called directly so that the texts are filled whether or not the selection above led to a
    // Modifiee signal.
    Afficher();
    Liste->setFocus(Qt::OtherFocusReason);
}

void DialogueLecons::showEvent(QShowEvent *evenement)
{
    // Open first, then display, as Afficher reads whichever lesson is open in LesLecons.
    Choisir();
    Afficher();
    QDialog::showEvent(evenement);
}

void DialogueLecons::Choisir()
{
    // The current row is -1 when nothing is selected; the lesson already open is then left as it
    // is.
    if (Liste->currentRow() >= 0)
        LesLecons.Ouvrir(TechniqueDuRang(Liste->currentRow()));
}

void DialogueLecons::Afficher()
{
    for (int i = 0; i < Liste->count(); ++i) {
        const analyse::Technique t = TechniqueDuRang(i);
        Liste->item(i)->setText(
            tr("%1. %2 — réussis : %3")
                .arg(i + 1)
                .arg(QString::fromStdString(analyse::NomTechnique(t, TraduireJeu)))
                .arg(LesLecons.NbResolus(t)));
    }
    // Horizontal scrolling is off, so a line wider than the list would be cut. The width therefore
    // counts the longest line, both frame edges and the vertical scroll bar, and is computed again
    // here because the lines have just changed.
    Liste->setMinimumWidth(Liste->sizeHintForColumn(0) + 2 * Liste->frameWidth()
        + Liste->verticalScrollBar()->sizeHint().width());
    // Without an open lesson only the list on the left is refreshed; the dereference below needs
    // one.
    if (!LesLecons.Ouverte())
        return;
    const analyse::Technique t = *LesLecons.Ouverte();
    Titre->setText(QString::fromStdString(analyse::NomTechnique(t, TraduireJeu)));
    Explication->setText(QString::fromStdString(analyse::ExplicationTechnique(t, TraduireJeu)));
    const analyse::ExempleTechnique &exemple = analyse::Exemple(t);
    QStringList plaques, etapes;
    for (const int p : exemple.Plaques)
        plaques << QString::number(p);
    for (const std::string &e : exemple.Etapes)
        etapes << TexteCalcul(e);
    // Plates go on one line separated by spaces, and each step of the calculation takes a line of
    // its own.
    Exemple->setText(tr("Exemple : %1, cible %2\n%3")
                         .arg(plaques.join(' '))
                         .arg(exemple.Cible)
                         .arg(etapes.join('\n')));

    // Read before clear(), which loses the current row; it is used at the end to put the selection
    // back.
    const int courant = Exercices->currentRow();
    Exercices->clear();
    if (!LesLecons.Prete())
        Exercices->addItem(tr("Exercices en préparation…"));
    for (int i = 0; i < static_cast<int>(LesLecons.Exercices().size()); ++i) {
        const analyse::Exercice &e = LesLecons.Exercices()[static_cast<std::size_t>(i)];
        QString ligne
            = tr("Exercice %1 · niveau %2").arg(i + 1).arg(TextesVerdict::TexteNiveau(e.Niveau));
        // Each state wraps the line built so far, so both can add up, in this order: "Exercice 2 ·
        // niveau … · réussi · sur le plateau".
        if (LesLecons.Resolu(t, i))
            ligne = tr("%1 · réussi").arg(ligne);
        // With no exercise in play the comparison is false for every row, so no line gets the
        // mark.
        if (LesLecons.EnJeu() == i)
            ligne = tr("%1 · sur le plateau").arg(ligne);
        Exercices->addItem(ligne);
    }
    BoutonJouer->setEnabled(LesLecons.Prete());
    // The selection goes to the exercise in play if it is not solved yet, else to the row selected
    // before if it still exists and is unsolved, else to the one Suivant() gives. For example,
    // when row 1 was both selected and in play and has just been solved, the first two cases fail
    // and Suivant() decides.
    if (LesLecons.Prete())
        Exercices->setCurrentRow(LesLecons.EnJeu() && !LesLecons.Resolu(t, *LesLecons.EnJeu())
                ? *LesLecons.EnJeu()
                : courant >= 0 && courant < Exercices->count() && !LesLecons.Resolu(t, courant)
                ? courant
                : LesLecons.Suivant());
}

void DialogueLecons::JouerExercice()
{
    // No selection gives -1, which becomes 0, the first exercise. The dialog steps aside only if
    // Jouer reports success; otherwise it stays in front.
    if (LesLecons.Jouer(std::max(Exercices->currentRow(), 0)))
        LaisserLePlateau();
}

// The keyboard goes back to the window, to the board.
void DialogueLecons::LaisserLePlateau()
{
    // Hidden rather than closed with a result: the connections made in the constructor keep
    // working, and the selection is still there when it returns.
    hide();
    if (parentWidget())
        parentWidget()->activateWindow();
}
