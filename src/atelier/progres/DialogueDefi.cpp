/*
 * Lays out the puzzles of the day's challenge with their results, and hands back the player's pick
 * by closing. A row's button goes to Choisir, which stores the puzzle and whether it counts, then
 * accepts the dialog; the Close button rejects it without storing anything. The results are read
 * only while the dialog is built, so it shows them as they were at that moment.
 */
#include "DialogueDefi.h"

#include "atelier/plateau/Apparence.h"
#include "atelier/textes/TextesVerdict.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

DialogueDefi::DialogueDefi(const ResultatsDefi &resultats, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("DialogueDefi");
    const QString date = QLocale().toString(resultats.Date, QLocale::LongFormat);
    setWindowTitle(tr("Défi du %1").arg(date));
    auto *pile = new QVBoxLayout(this);
    auto *titre = new QLabel(windowTitle());
    titre->setObjectName("TitreDefi");
    titre->setFont(atelier::GrandeFonte(font(), 1.4));
    pile->addWidget(titre);
    auto *presentation = new QLabel(
        tr("Trois problèmes de %1 s, de niveau croissant, les mêmes pour tous ce jour-là. Chacun "
           "se joue une fois pour le score, dans l'ordre ; ensuite on peut le rejouer pour "
           "s'entraîner, sans score.")
            .arg(atelier::SecondesEpreuve));
    presentation->setWordWrap(true);
    pile->addWidget(presentation);

    auto *grille = new QGridLayout;
    // The index of the next puzzle to play for the score. When it matches no row, `principal`
    // stays null and the share button takes its place at the end.
    const int suivante = resultats.Suivante();
    QPushButton *principal = nullptr;
    for (int i = 0; i < atelier::NbEpreuves; ++i) {
        const int niveau = atelier::NiveauxDefi[std::size_t(i)];
        grille->addWidget(
            new QLabel(
                tr("Épreuve %1, niveau %2").arg(i + 1).arg(TextesVerdict::TexteNiveau(niveau))),
            i, 0);
        const auto &partie = resultats.Parties[std::size_t(i)];
        auto *etat
            = new QLabel(partie ? tr("%1 sur %2 en %3 s")
                                      .arg(TextesVerdict::TextePoints(partie->Points))
                                      .arg(verification::PointsTelevision(0))
                                      .arg(TextesVerdict::TexteSecondes(double(partie->TempsMs)))
                                : tr("à jouer"));
        etat->setObjectName(QStringLiteral("EtatEpreuve%1").arg(i + 1));
        grille->addWidget(etat, i, 1);
        auto *bouton = new QPushButton(partie ? tr("Rejouer") : tr("Jouer"));
        bouton->setObjectName(QStringLiteral("BoutonEpreuve%1").arg(i + 1));
        bouton->setAccessibleName(partie ? tr("Rejouer l'épreuve %1, sans score").arg(i + 1)
                                         : tr("Jouer l'épreuve %1").arg(i + 1));
        // Played puzzles can be replayed and the next one opened, while later ones stay closed,
        // which keeps the order: with only the first played, buttons 1 and 2 work and 3 does not.
        bouton->setEnabled(partie || i == suivante);
        // The row and whether it counts are captured by value, as the loop's variables are gone by
        // the time of the click. A puzzle counts only if it had no result yet.
        connect(bouton, &QPushButton::clicked, this,
            [this, i, compte = !partie] { Choisir(i, compte); });
        grille->addWidget(bouton, i, 2);
        if (i == suivante)
            principal = bouton;
    }
    grille->setColumnStretch(1, 1);
    pile->addLayout(grille);

    // The maximum is the one shown in each row times the number of puzzles: if a row read "sur
    // 10", three puzzles would make 30.
    auto *total = new QLabel(tr("Total : %1 sur %2")
                                 .arg(resultats.Points())
                                 .arg(atelier::NbEpreuves * verification::PointsTelevision(0)));
    total->setObjectName("TotalDefi");
    pile->addWidget(total);

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto *partager = boutons->addButton(tr("&Copier le résultat"), QDialogButtonBox::ActionRole);
    partager->setObjectName("BoutonPartager");
    partager->setToolTip(tr("Le résultat sans les problèmes, à partager"));
    // An index of 0 means that the first puzzle is still to be played, so there is no result to
    // copy.
    partager->setEnabled(resultats.Suivante() > 0);
    // The text is made now and kept in the lambda, so the click does not depend on `resultats`, a
    // reference that may no longer be valid.
    connect(partager, &QPushButton::clicked, this, [this, texte = resultats.TexteAPartager()] {
        QGuiApplication::clipboard()->setText(texte);
        // The button is found again by its object name, so the name given above and this one must
        // stay the same.
        if (auto *bouton = findChild<QPushButton *>("BoutonPartager"))
            bouton->setText(tr("Résultat &copié"));
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pile->addWidget(boutons);

    // The next puzzle's button, or when all are played the share button, has the keyboard.
    QPushButton *parDefaut = principal ? principal : partager;
    // Being the default makes Enter press it. It needs the focus as well, since another push
    // button holding the focus in the dialog would take Enter for itself.
    parDefaut->setDefault(true);
    parDefaut->setFocus();
}

void DialogueDefi::Choisir(int epreuve, bool compte)
{
    // Stored before accept(), because code waiting for the dialog's end may read the choice as
    // soon as it is accepted.
    LeChoix = Choix {epreuve, compte};
    accept();
}
