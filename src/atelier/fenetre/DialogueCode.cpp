/*
 * Lets the player type or correct a puzzle's code, decoding it again at each change. Verifier
 * keeps the puzzle, the explanation and the OK button in step, and Lire does the decoding without
 * needing a dialog.
 */
#include "DialogueCode.h"

#include "atelier/textes/TraductionJeu.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogueCode::DialogueCode(const QString &texte, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("DialogueCode");
    setWindowTitle(tr("Charger un code"));
    auto *pile = new QVBoxLayout(this);
    auto *etiquette = new QLabel(tr("&Code du problème (%1 caractères) :").arg(jeu::LongueurCode));
    pile->addWidget(etiquette);
    // Trimming comes before the cut, so leading blanks do not use up the 64 characters kept from a
    // long clipboard.
    Saisie = new QLineEdit(texte.trimmed().left(64));
    Saisie->setObjectName("SaisieCode");
    Saisie->setAccessibleName(tr("Code du problème"));
    etiquette->setBuddy(Saisie);
    pile->addWidget(Saisie);
    Explication = new QLabel;
    Explication->setObjectName("ExplicationCode");
    Explication->setWordWrap(true);
    pile->addWidget(Explication);
    Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pile->addWidget(Boutons);
    connect(Boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Saisie, &QLineEdit::textChanged, this, &DialogueCode::Verifier);
    // The text was set before the signal was connected, so the first check has to be made by hand.
    Verifier();
    Saisie->selectAll();
}

std::variant<jeu::Enonce, QString> DialogueCode::Lire(const QString &texte)
{
    const std::string code = texte.trimmed().toStdString();
    const auto lu = jeu::Decoder(code);
    if (const auto *enonce = std::get_if<jeu::Enonce>(&lu))
        return *enonce;
    // The variant holds either a puzzle or a refusal, so std::get cannot throw here.
    return QString::fromStdString(
        jeu::ExpliquerRefusCode(std::get<jeu::RefusCode>(lu), code, TraduireJeu));
}

void DialogueCode::Verifier()
{
    const auto lu = Lire(Saisie->text());
    // Forgetting the previous puzzle first keeps a refused code from leaving an older one behind.
    LEnonce.reset();
    if (const auto *enonce = std::get_if<jeu::Enonce>(&lu))
        LEnonce = *enonce;
    // An empty field gets no reproach, though OK stays disabled unless a puzzle was read.
    const QString explication = Saisie->text().trimmed().isEmpty() ? QString()
        : std::get_if<QString>(&lu)                                ? std::get<QString>(lu)
                                                                   : QString();
    Explication->setText(explication);
    Saisie->setAccessibleDescription(explication);
    Boutons->button(QDialogButtonBox::Ok)->setEnabled(LEnonce.has_value());
}
