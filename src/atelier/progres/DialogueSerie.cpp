/*
 * Makes or reads the code of a series and offers its puzzles to play. The text of the code box
 * drives the whole card: Creer only writes a new code into it, and every change of text runs Lire,
 * which rebuilds Resultats and sets the list, the total and the buttons from it. Resultats is
 * empty whenever the code is refused, and the actions test it first. Choisir records the puzzle
 * wanted and accepts the dialog; the caller then reads Choisi().
 */
#include "DialogueSerie.h"

#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

DialogueSerie::DialogueSerie(const QList<Partie> &parties, const QString &code, QWidget *parent)
    : QDialog(parent)
    , Historique(parties)
{
    setObjectName("DialogueSerie");
    setWindowTitle(tr("Série"));
    auto *pile = new QVBoxLayout(this);

    auto *creation = new QGroupBox(tr("Nouvelle série"));
    auto *formulaire = new QFormLayout(creation);
    Nombre = new QSpinBox;
    Nombre->setObjectName("NombreSerie");
    Nombre->setRange(analyse::SerieMin, analyse::SerieMax);
    Nombre->setValue(10);
    Niveau = new QComboBox;
    Niveau->setObjectName("NiveauSerie");
    // This entry carries NiveauxCroissants as its data where the others carry a plain level, so
    // Creer can pass on whichever is chosen without a special case.
    Niveau->addItem(tr("Croissants, de 1 à 5"), analyse::NiveauxCroissants);
    for (int niveau = Partie::NiveauMin; niveau <= Partie::NiveauMax; ++niveau)
        Niveau->addItem(TextesVerdict::TexteNiveau(niveau), niveau);
    Duree = new QComboBox;
    Duree->setObjectName("DureeSerie");
    for (const int secondes : analyse::DureesSerie)
        Duree->addItem(tr("%1 s").arg(secondes), secondes);
    // Found by its value in seconds, not by its position, so the order of DureesSerie does not
    // matter.
    Duree->setCurrentIndex(Duree->findData(60));
    Regle = new QComboBox;
    Regle->setObjectName("RegleSerie");
    for (const jeu::Jeu jeu : jeu::Jeux)
        Regle->addItem(TexteJeu(jeu), int(jeu));
    auto *creer = new QPushButton(tr("Cré&er le code"));
    creer->setObjectName("BoutonCreerSerie");
    // Buttons in a dialog are auto-default unless told otherwise, and Enter typed in a field could
    // then create a new code over the one being entered.
    creer->setAutoDefault(false);
    connect(creer, &QPushButton::clicked, this, &DialogueSerie::Creer);
    formulaire->addRow(tr("É&preuves :"), Nombre);
    formulaire->addRow(tr("Ni&veaux :"), Niveau);
    formulaire->addRow(tr("&Durée de chacune :"), Duree);
    formulaire->addRow(tr("Rè&gle :"), Regle);
    formulaire->addRow(creer);
    pile->addWidget(creation);

    auto *ligneCode = new QHBoxLayout;
    auto *etiquette = new QLabel(tr("C&ode de la série :"));
    Saisie = new QLineEdit(code);
    Saisie->setObjectName("CodeSerie");
    // Four characters more than a code, which leaves room for a few spaces pasted around it; Lire
    // trims them. The box cuts anything longer.
    Saisie->setMaxLength(int(analyse::LongueurCodeSerie) + 4);
    etiquette->setBuddy(Saisie);
    CopierCode = new QPushButton(tr("Copier le &code"));
    CopierCode->setObjectName("BoutonCopierCodeSerie");
    CopierCode->setAutoDefault(false);
    // Copies the code held by the results, not the raw text of the box.
    connect(CopierCode, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(Resultats ? Resultats->Code : QString()); });
    ligneCode->addWidget(etiquette);
    ligneCode->addWidget(Saisie, 1);
    ligneCode->addWidget(CopierCode);
    pile->addLayout(ligneCode);
    Explication = new QLabel;
    Explication->setObjectName("ExplicationSerie");
    Explication->setWordWrap(true);
    pile->addWidget(Explication);

    Epreuves = new QListWidget;
    Epreuves->setObjectName("EpreuvesSerie");
    Epreuves->setAccessibleName(tr("Épreuves de la série"));
    pile->addWidget(Epreuves, 1);
    Total = new QLabel;
    Total->setObjectName("TotalSerie");
    pile->addWidget(Total);

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role neither accepts nor rejects the dialog by itself, so it closes only through
    // Choisir.
    Suivante = boutons->addButton(tr("&Jouer l'épreuve suivante"), QDialogButtonBox::ActionRole);
    Suivante->setObjectName("BoutonEpreuveSuivante");
    Rejouer = boutons->addButton(tr("&Rejouer l'épreuve choisie"), QDialogButtonBox::ActionRole);
    Rejouer->setObjectName("BoutonRejouerEpreuve");
    Rejouer->setToolTip(tr("Pour s'entraîner, sans score"));
    Partager = boutons->addButton(tr("Copier le r&ésultat"), QDialogButtonBox::ActionRole);
    Partager->setObjectName("BoutonPartagerSerie");
    Partager->setToolTip(tr("Le résultat sans les problèmes, à partager"));
    connect(Suivante, &QPushButton::clicked, this, [this] { Choisir(true); });
    connect(Rejouer, &QPushButton::clicked, this, [this] { Choisir(false); });
    // Leaves the dialog open, and leaves the clipboard alone when there is no valid series.
    connect(Partager, &QPushButton::clicked, this, [this] {
        if (Resultats)
            QGuiApplication::clipboard()->setText(Resultats->TexteAPartager());
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pile->addWidget(boutons);

    connect(Saisie, &QLineEdit::textChanged, this, &DialogueSerie::Lire);
    // A row number is also the puzzle's index. Only a puzzle already played can be replayed, which
    // keeps practice from revealing one still to be played for the score.
    connect(Epreuves, &QListWidget::currentRowChanged, this, [this](int ligne) {
        Rejouer->setEnabled(Resultats && ligne >= 0 && Resultats->Joue(ligne));
    });
    // The box received its text before textChanged was connected, so the first reading has to be
    // asked for. It also decides the focus below: on the next puzzle if the code is valid, else on
    // the code box.
    Lire();
    (Resultats ? static_cast<QWidget *>(Suivante) : Saisie)->setFocus();
}

// Returned even when Lire refused it, and with any spaces around it.
QString DialogueSerie::Code() const
{
    return Saisie->text();
}

// A new seed each time: a new series.
void DialogueSerie::Creer()
{
    // The choices come from the items' data, not from their translated texts. The rule was stored
    // as an int and is cast back here.
    analyse::ParametresSerie parametres;
    parametres.Nombre = Nombre->value();
    parametres.Niveau = Niveau->currentData().toInt();
    parametres.Secondes = Duree->currentData().toInt();
    parametres.Regle = jeu::Jeu(Regle->currentData().toInt());
    parametres.Graine = QRandomGenerator::global()->generate();
    // Changing the text triggers Lire, which shows the new series; nothing else is needed here.
    Saisie->setText(QString::fromStdString(analyse::CoderSerie(parametres)));
}

// The code is read as it is typed; one that does not check says why.
void DialogueSerie::Lire()
{
    const QString texte = Saisie->text().trimmed();
    const auto lus = analyse::DecoderSerie(texte.toStdString());
    // The previous series is dropped before the new code is judged, so a refused code leaves no
    // puzzle or result of the old one behind.
    Epreuves->clear();
    Resultats.reset();
    // The decoder gives either a refusal or a series. An empty box is refused too, but gets an
    // invitation instead of an error.
    if (const auto *refus = std::get_if<jeu::RefusCode>(&lus)) {
        Explication->setText(texte.isEmpty()
                ? tr("Créez une série, ou tapez ou collez le code d'une série.")
                : QString::fromStdString(
                    analyse::ExpliquerRefusSerie(*refus, texte.toStdString(), TraduireJeu)));
        Total->clear();
    } else {
        // Built again from the history at each valid code, so puzzles of this series already
        // played appear with their results.
        Resultats.emplace(Historique, texte);
        const analyse::Serie &serie = Resultats->LaSerie;
        Explication->setText(tr("%1 épreuves de %2 s, au jeu de %3 plaques ; chacune se joue une "
                                "fois pour le score, dans l'ordre.")
                                 .arg(Resultats->Nombre())
                                 .arg(serie.Secondes)
                                 .arg(int(serie.Regle)));
        const QStringList lignes = LignesDesEpreuves(Resultats->Parties, serie.Niveaux);
        for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
            Epreuves->addItem(lignes[i]);
        Total->setText(lignes.back());
    }
    // With 10 puzzles and a next index of 3, playing and sharing are both enabled and row 3 is
    // selected. At 10 nothing is left to play: sharing stays on and no row is selected. At 0 there
    // is no result to share yet.
    const int suivante = Resultats ? Resultats->Suivante() : 0;
    Suivante->setEnabled(Resultats && suivante < Resultats->Nombre());
    // Off until a row is selected; the selection below then runs the slot that decides. It must
    // therefore come before setCurrentRow.
    Rejouer->setEnabled(false);
    Partager->setEnabled(Resultats && suivante > 0);
    CopierCode->setEnabled(Resultats.has_value());
    if (Resultats && suivante < Resultats->Nombre())
        Epreuves->setCurrentRow(suivante);
    // Enter starts the next puzzle only when there is one.
    Suivante->setDefault(Suivante->isEnabled());
}

void DialogueSerie::Choisir(bool compte)
{
    if (!Resultats)
        return;
    // For the score, the selected row is ignored: the next puzzle is imposed, which keeps the
    // order. Only practice follows the selection.
    const int epreuve = compte ? Resultats->Suivante() : Epreuves->currentRow();
    // Covers both ends: -1 when no row is selected, and an index equal to Nombre() when the series
    // is finished.
    if (epreuve < 0 || epreuve >= Resultats->Nombre())
        return;
    // The code goes with the choice, since the series on show may differ from the one the dialog
    // was opened with.
    LeChoix = Choix {Resultats->Code, epreuve, compte};
    accept();
}
