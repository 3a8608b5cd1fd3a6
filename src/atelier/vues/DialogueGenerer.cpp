/*
 * Lets the user choose what a number problem must satisfy, then searches for one on a worker
 * thread. The constructor builds the controls and restores the saved choices. Generer copies the
 * controls and the seed into a background task, Fin receives its outcome on the dialog's thread,
 * and ActiverCommandes sets the buttons to match. Stop is the flag shared with the running task,
 * while Trouve and GraineUtilisee hold what callers read afterwards. The list of large plates
 * depends on the game, so the game has to be set before a number of large plates is selected.
 */
#include "DialogueGenerer.h"

#include "atelier/textes/TraductionJeu.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

DialogueGenerer::DialogueGenerer(QWidget *parent)
    : QDialog(parent)
    , Unique(new QCheckBox(tr("&Une seule solution distincte"), this))
    , CompteLibre(new QRadioButton(tr("&Peu importe"), this))
    , CompteSix(new QRadioButton(
          tr("Compte exact qui prend les &%1 plaques").arg(TexteEnLettres(jeu::NbPlaques)), this))
    , CompteApproche(new QRadioButton(tr("Pas de compte exact, é&cart au plus :"), this))
    , Ecart(new QSpinBox(this))
    , Grandes(new QComboBox(this))
    , Jeu(new QComboBox(this))
    , LaGraine(new QLineEdit(this))
    , BoutonGraine(new QPushButton(tr("&Nouvelle graine"), this))
    , BoutonGenerer(new QPushButton(tr("&Générer"), this))
    , BoutonArreter(new QPushButton(tr("A&rrêter"), this))
    , Resultat(new QLabel(this))
    , Boutons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("DialogueGenerer"));
    setWindowTitle(tr("Générer un problème"));
    Unique->setObjectName(QStringLiteral("Unique"));
    CompteLibre->setObjectName(QStringLiteral("CompteLibre"));
    CompteSix->setObjectName(QStringLiteral("CompteSix"));
    CompteApproche->setObjectName(QStringLiteral("CompteApproche"));
    Ecart->setObjectName(QStringLiteral("Ecart"));
    Grandes->setObjectName(QStringLiteral("Grandes"));
    Jeu->setObjectName(QStringLiteral("JeuGenerer"));
    LaGraine->setObjectName(QStringLiteral("Graine"));
    BoutonGenerer->setObjectName(QStringLiteral("BoutonGenerer"));
    BoutonArreter->setObjectName(QStringLiteral("BoutonArreter"));
    Resultat->setObjectName(QStringLiteral("ResultatGenerer"));

    CompteLibre->setChecked(true);
    Ecart->setRange(1, jeu::CibleMax);
    Ecart->setValue(5);
    Ecart->setAccessibleName(tr("Écart au plus"));
    // This first entry carries no data and means no demand. The numbers follow from 0, so number k
    // sits at index k + 1; LimiterGrandes, Exigences and Enregistrer rely on it.
    Grandes->addItem(tr("Peu importe"));
    Grandes->setAccessibleName(tr("Grandes plaques"));
    // The enum value travels as item data, so that Relire can find the game again by number and
    // Exigences can cast it back.
    for (const jeu::Jeu regle : jeu::Jeux)
        Jeu->addItem(TexteJeu(regle), static_cast<int>(regle));
    Jeu->setAccessibleName(tr("Jeu"));
    // A seed is a whole number from 0 to 2^64 - 1; the validator keeps out anything but digits,
    // and the range is checked when generating.
    LaGraine->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
    LaGraine->setPlaceholderText(tr("tirée au hasard"));
    LaGraine->setAccessibleName(tr("Graine"));
    Resultat->setAccessibleName(tr("Problème généré"));
    Resultat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Resultat->setWordWrap(true);
    Boutons->button(QDialogButtonBox::Ok)->setText(tr("U&tiliser ce problème"));
    Boutons->button(QDialogButtonBox::Cancel)->setText(tr("&Fermer"));
    // Set explicitly because a QDialogButtonBox otherwise makes its first accept button the
    // default when shown, and Enter would not start a search.
    BoutonGenerer->setDefault(true);

    auto *approche = new QHBoxLayout;
    approche->addWidget(CompteApproche);
    approche->addWidget(Ecart);
    approche->addStretch();
    auto *graine = new QHBoxLayout;
    graine->addWidget(LaGraine, 1);
    graine->addWidget(BoutonGraine);
    auto *formulaire = new QFormLayout;
    formulaire->addRow(Unique);
    auto *compte = new QVBoxLayout;
    compte->addWidget(CompteLibre);
    compte->addWidget(CompteSix);
    compte->addLayout(approche);
    auto *etiquetteCompte = new QLabel(tr("Compte :"), this);
    formulaire->addRow(etiquetteCompte, compte);
    QStringList grandes;
    for (const std::int32_t valeur : jeu::ValeursGrandes)
        grandes << QString::number(valeur);
    auto *etiquetteGrandes
        = new QLabel(tr("Gran&des plaques (%1) :").arg(grandes.join(QStringLiteral(", "))), this);
    etiquetteGrandes->setBuddy(Grandes);
    formulaire->addRow(etiquetteGrandes, Grandes);
    auto *etiquetteJeu = new QLabel(tr("&Jeu :"), this);
    etiquetteJeu->setBuddy(Jeu);
    formulaire->addRow(etiquetteJeu, Jeu);
    auto *etiquetteGraine = new QLabel(tr("Gr&aine :"), this);
    // The field of this row is a layout, so the label needs its buddy named for the shortcut to
    // reach the seed.
    etiquetteGraine->setBuddy(LaGraine);
    formulaire->addRow(etiquetteGraine, graine);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(BoutonGenerer);
    actions->addWidget(BoutonArreter);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addLayout(actions);
    colonne->addWidget(Resultat);
    colonne->addWidget(Boutons);

    // Only fills in the field; the search waits for the generate button.
    connect(BoutonGraine, &QPushButton::clicked, this,
        [this] { LaGraine->setText(QString::number(QRandomGenerator::global()->generate64())); });
    connect(BoutonGenerer, &QPushButton::clicked, this, &DialogueGenerer::Generer);
    connect(BoutonArreter, &QPushButton::clicked, this, &DialogueGenerer::Arreter);
    connect(Boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&Calcul, &QFutureWatcherBase::finished, this, &DialogueGenerer::Fin);
    // Six plates ask for an exact count: it cannot go with an approaching one.
    connect(CompteApproche, &QRadioButton::toggled, Ecart, &QWidget::setEnabled);
    // The approaching choice starts unchecked, so no toggled signal has set this state. Relire
    // comes later and enables the box through the connection if that choice was saved.
    Ecart->setEnabled(false);
    connect(Jeu, &QComboBox::currentIndexChanged, this, &DialogueGenerer::LimiterGrandes);
    // The games were added before the connection above, so the list is filled by hand once. Relire
    // then finds numbers to select.
    LimiterGrandes();
    Relire();
    ActiverCommandes();
}

// The flag is raised before waiting; otherwise closing could last as long as the whole search.
DialogueGenerer::~DialogueGenerer()
{
    Arreter();
    Calcul.waitForFinished();
}

namespace {

// Where the dialog keeps its properties among the program's settings.
const QString Groupe = QStringLiteral("GenererUnProbleme");

} // namespace

void DialogueGenerer::LimiterGrandes()
{
    const auto regle = static_cast<jeu::Jeu>(Jeu->currentData().toInt());
    // A problem has NbPlaques plates, so a game holding more large ones still offers no more than
    // that.
    const int max = std::min(
        static_cast<int>(jeu::Reserve(regle, jeu::Sorte::Grandes).size()), jeu::NbPlaques);
    // A choice beyond the new game's large plates becomes its largest one.
    const int choisi = Grandes->currentIndex() > 0 ? Grandes->currentData().toInt() : -1;
    // A full list has max + 2 entries: the one without data and the numbers 0 to max. If max falls
    // from 4 to 2, six entries become four, and a choice of 4 becomes 2 below.
    while (Grandes->count() > max + 2)
        Grandes->removeItem(Grandes->count() - 1);
    // The last number present is count - 2, so the next to add is count - 1: 0 when only the first
    // entry exists.
    for (int k = Grandes->count() - 1; k <= max; ++k)
        Grandes->addItem(QString::number(k), k);
    if (choisi > max)
        Grandes->setCurrentIndex(Grandes->findData(max));
}

void DialogueGenerer::Relire()
{
    QSettings reglages;
    reglages.beginGroup(Groupe);
    const int regle = reglages.value(QStringLiteral("Jeu")).toInt();
    // Selecting another game runs LimiterGrandes through the connection, so the list already fits
    // when the large plates are restored below. An unknown value leaves the current game.
    if (const int i = Jeu->findData(regle); i >= 0)
        Jeu->setCurrentIndex(i);
    Unique->setChecked(reglages.value(QStringLiteral("Unique"), false).toBool());
    // A missing or unknown word falls back to the free choice.
    const QString compte = reglages.value(QStringLiteral("Compte")).toString();
    (compte == QLatin1String("six")               ? CompteSix
            : compte == QLatin1String("approche") ? CompteApproche
                                                  : CompteLibre)
        ->setChecked(true);
    Ecart->setValue(reglages.value(QStringLiteral("Ecart"), Ecart->value()).toInt());
    bool lu = false;
    const int grandes = reglages.value(QStringLiteral("Grandes")).toInt(&lu);
    // A missing key fails the conversion, which tells no demand apart from a saved 0, meaning no
    // large plates. A number above the list selects the last entry, a negative one the first.
    if (lu) {
        const int i = Grandes->findData(grandes);
        Grandes->setCurrentIndex(i >= 0 ? i : grandes > 0 ? Grandes->count() - 1 : 0);
    }
}

void DialogueGenerer::Enregistrer() const
{
    QSettings reglages;
    reglages.beginGroup(Groupe);
    reglages.setValue(QStringLiteral("Jeu"), Jeu->currentData().toInt());
    reglages.setValue(QStringLiteral("Unique"), Unique->isChecked());
    reglages.setValue(QStringLiteral("Compte"),
        CompteSix->isChecked()            ? QStringLiteral("six")
            : CompteApproche->isChecked() ? QStringLiteral("approche")
                                          : QStringLiteral("libre"));
    reglages.setValue(QStringLiteral("Ecart"), Ecart->value());
    // The key is removed rather than left alone, or an earlier number would come back at the next
    // opening.
    if (Grandes->currentIndex() > 0)
        reglages.setValue(QStringLiteral("Grandes"), Grandes->currentData().toInt());
    else
        reglages.remove(QStringLiteral("Grandes"));
}

// Accepting and rejecting both pass through here, so the choices are saved either way.
void DialogueGenerer::done(int resultat)
{
    Enregistrer();
    QDialog::done(resultat);
}

// The three count choices are radio buttons under one parent, hence exclusive: Six and Approche
// are not demanded together.
analyse::Exigences DialogueGenerer::Exigences() const
{
    analyse::Exigences e;
    e.Regles = static_cast<jeu::Jeu>(Jeu->currentData().toInt());
    e.Unique = Unique->isChecked();
    e.Six = CompteSix->isChecked();
    if (CompteApproche->isChecked())
        e.Approche = Ecart->value();
    if (Grandes->currentIndex() > 0)
        e.Grandes = Grandes->currentData().toInt();
    return e;
}

void DialogueGenerer::Generer()
{
    if (Calcul.isRunning())
        return;
    bool lue = false;
    const qulonglong graine = LaGraine->text().toULongLong(&lue, 10);
    if (!lue) {
        // Twenty digits can pass the validator and still overflow, as 18446744073709551616 does.
        // Returning here leaves Trouve and GraineUtilisee untouched, so they still belong
        // together.
        if (!LaGraine->text().isEmpty()) {
            Resultat->setText(tr("La graine doit être un entier de 0 à 18446744073709551615."));
            return;
        }
        GraineUtilisee = QRandomGenerator::global()->generate64();
        // The drawn seed stays in the field, so another click reuses it unless the field is
        // changed or cleared.
        LaGraine->setText(QString::number(GraineUtilisee));
    } else {
        GraineUtilisee = graine;
    }
    Enregistrer();
    Trouve.reset();
    // Each search gets its own flag, and the task holds a share of it, so the flag lives as long
    // as either side needs it.
    Stop = std::make_shared<std::atomic<bool>>(false);
    Resultat->setText(tr("Recherche d'un problème…"));
    // Exigences is evaluated here, on the dialog's thread; the worker gets copies and does not
    // touch the widgets.
    Calcul.setFuture(QtConcurrent::run([e = Exigences(), g = GraineUtilisee, stop = Stop] {
        return analyse::Generer(e, g, [stop] { return stop->load(); });
    }));
    ActiverCommandes();
}

void DialogueGenerer::Arreter()
{
    // Only asks for the stop: the task ends when it next polls the flag, and Fin then reports it.
    // Before the first search there is no flag.
    if (Stop)
        Stop->store(true);
}

void DialogueGenerer::Fin()
{
    // A stop goes through the flag, not through cancelling the future, so a stopped search also
    // returns a result to read.
    const analyse::Generation g = Calcul.result();
    switch (g.Issue) {
    case analyse::IssueGeneration::Trouve: {
        // Generer emptied Trouve, so the other outcomes leave it empty and the accept button
        // disabled.
        Trouve = g.Resultat;
        QStringList plaques;
        for (const std::int32_t p : g.Resultat.Plaques)
            plaques << QString::number(p);
        Resultat->setText(tr("Plaques : %1 — cible : %2 (graine %3)")
                              .arg(plaques.join(QLatin1Char(' ')))
                              .arg(g.Resultat.Cible)
                              .arg(GraineUtilisee));
        break;
    }
    case analyse::IssueGeneration::Aucun:
        Resultat->setText(
            tr("Aucun problème n'a ces propriétés : tous les tirages possibles (%1) ont été "
               "essayés.")
                .arg(g.TiragesEssayes));
        break;
    case analyse::IssueGeneration::Interrompu:
        Resultat->setText(tr("Recherche arrêtée."));
        break;
    }
    // Comes before the focus change, since a disabled button does not take the focus.
    ActiverCommandes();
    // The next step is to take the problem found, or else to try again.
    if (Trouve)
        Boutons->button(QDialogButtonBox::Ok)->setFocus();
    else
        BoutonGenerer->setFocus();
    // Emitted last and for every outcome, so listeners find the text, buttons and Trouve up to
    // date but must check whether a problem was found.
    emit Genere();
}

void DialogueGenerer::ActiverCommandes()
{
    const bool enCours = Calcul.isRunning();
    BoutonGenerer->setEnabled(!enCours);
    BoutonArreter->setEnabled(enCours);
    Boutons->button(QDialogButtonBox::Ok)->setEnabled(!enCours && Trouve.has_value());
}
