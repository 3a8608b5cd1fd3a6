/*
 * Asks for the terms of a match and remembers them in QSettings. The constructor fills the
 * controls from the last accepted choices, accept() stores the new ones, and the caller reads
 * Parametres() once the dialog has been accepted.
 */
#include "DialogueDuel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

DialogueDuel::DialogueDuel(int forceAdaptee, const QString &manche, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("DialogueDuel");
    setWindowTitle(tr("Duel contre l'ordinateur"));
    auto *pile = new QVBoxLayout(this);
    auto *presentation = new QLabel(
        tr("Le même tirage et le même temps pour vous et l'ordinateur ; le plus proche de la "
           "cible marque la manche, les deux à égalité. Chaque manche : %1.")
            .arg(manche));
    presentation->setObjectName("PresentationDuel");
    presentation->setWordWrap(true);
    pile->addWidget(presentation);

    auto *formulaire = new QFormLayout;
    Force = new QComboBox;
    Force->setObjectName("ForceDuel");
    // The label names the strength picked today, but the item's data is ForceAMaMesure: the choice
    // itself is saved, so the strength can follow the player's later results.
    Force->addItem(
        tr("À ma mesure (%1)").arg(atelier::NomForce(forceAdaptee)), atelier::ForceAMaMesure);
    for (int force = analyse::ForceMin; force <= analyse::ForceMax; ++force)
        Force->addItem(tr("%1 — %2").arg(force).arg(atelier::NomForce(force)), force);
    formulaire->addRow(tr("&Force de l'ordinateur :"), Force);
    Manches = new QSpinBox;
    Manches->setObjectName("ManchesDuel");
    Manches->setRange(atelier::ManchesDuelMin, atelier::ManchesDuelMax);
    formulaire->addRow(tr("&Manches :"), Manches);
    pile->addLayout(formulaire);
    Annonce = new QCheckBox(tr("L'ordinateur a&nnonce quand il a un compte"));
    Annonce->setObjectName("AnnonceDuel");
    pile->addWidget(Annonce);

    const QSettings reglages;
    // findData gives -1 for a saved strength that is not in the list; std::max turns that into 0,
    // the "À ma mesure" item.
    Force->setCurrentIndex(std::max(
        0, Force->findData(reglages.value("duel/force", atelier::ForceAMaMesure).toInt())));
    // The range is already set, so a saved number outside it is brought back to the nearest bound.
    Manches->setValue(reglages.value("duel/manches", atelier::ManchesParDuel).toInt());
    Annonce->setChecked(reglages.value("duel/annonce", false).toBool());

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons->button(QDialogButtonBox::Ok)->setText(tr("&Jouer le duel"));
    boutons->button(QDialogButtonBox::Ok)->setObjectName("BoutonJouerDuel");
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pile->addWidget(boutons);
    Force->setFocus();
}

// Fills only what the dialog asks. CommencerDuel adds the seconds, the level and the number of
// large plates before starting the match.
atelier::Duel::Parametres DialogueDuel::Parametres() const
{
    atelier::Duel::Parametres parametres;
    parametres.Force = Force->currentData().toInt();
    parametres.Manches = Manches->value();
    parametres.Annonce = Annonce->isChecked();
    return parametres;
}

// Saving happens here so that cancelling leaves the stored choices untouched; the base call then
// closes the dialog with the Accepted result that exec() returns.
void DialogueDuel::accept()
{
    QSettings reglages;
    reglages.setValue("duel/force", Force->currentData());
    reglages.setValue("duel/manches", Manches->value());
    reglages.setValue("duel/annonce", Annonce->isChecked());
    QDialog::accept();
}
