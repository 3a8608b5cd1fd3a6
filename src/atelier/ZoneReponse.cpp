/*
 * Gives the player an editor for the calculation and a read-only one for the verdict. The zone
 * judges nothing itself: Enter or the button triggers the action it was given, and the owner reads
 * Calcul and hands the text back through AfficherVerdict. The Enter key is caught by an event
 * filter on the first editor.
 */
#include "ZoneReponse.h"

#include "Elements.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using atelier::Etiquette;

// The action is kept as a bare pointer and triggered from the keyboard without a test: it must not
// be null, and must outlive the zone.
ZoneReponse::ZoneReponse(QAction *verifier, QWidget *parent)
    : QGroupBox(tr("Ma réponse"), parent)
    , ActionVerifier(verifier)
{
    auto *pile = new QVBoxLayout(this);
    Reponse = new QPlainTextEdit;
    Reponse->setObjectName("Reponse");
    Reponse->setAccessibleName(tr("Votre calcul"));
    Reponse->setPlaceholderText(tr("Une étape par ligne, comme « 75 * 6 = 450 » (Maj+Entrée pour "
                                   "aller à la ligne), ou une expression avec parenthèses. "
                                   "Entrée vérifie."));
    // Otherwise Tab would be typed into the text, and the keyboard could not leave the editor.
    Reponse->setTabChangesFocus(true);
    // The editor would handle Enter itself by breaking the line; the filter sees the key first.
    Reponse->installEventFilter(this);
    pile->addWidget(Etiquette(tr("Votre calc&ul :"), Reponse));
    pile->addWidget(Reponse, 2);
    BoutonVerifier = atelier::Bouton(
        "BoutonVerifier", tr("&Vérifier ma réponse"), tr("Vérifier ma réponse"), verifier);
    pile->addWidget(BoutonVerifier, 0, Qt::AlignRight);

    LeVerdict = new QPlainTextEdit;
    LeVerdict->setObjectName("Verdict");
    LeVerdict->setAccessibleName(tr("Verdict"));
    // Read-only rather than disabled, so the verdict can still take the focus, be scrolled and be
    // copied.
    LeVerdict->setReadOnly(true);
    LeVerdict->setTabChangesFocus(true);
    pile->addWidget(Etiquette(tr("V&erdict :"), LeVerdict));
    pile->addWidget(LeVerdict, 3);
}

QString ZoneReponse::Calcul() const
{
    return Reponse->toPlainText();
}

void ZoneReponse::Effacer()
{
    Reponse->clear();
}

void ZoneReponse::Ecrire()
{
    // Only the focus moves; what is already written stays.
    Reponse->setFocus();
}

QString ZoneReponse::Verdict() const
{
    return LeVerdict->toPlainText();
}

void ZoneReponse::AfficherVerdict(const QString &texte)
{
    // Set as plain text, so signs such as < in a quoted calculation are shown as they are.
    LeVerdict->setPlainText(texte);
}

QList<QWidget *> ZoneReponse::OrdreTabulation() const
{
    return {Reponse, BoutonVerifier, LeVerdict};
}

bool ZoneReponse::eventFilter(QObject *objet, QEvent *evenement)
{
    // The type is tested first because the cast below is valid only for a key event.
    if (objet == Reponse && evenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        // Return is the main key, Enter the one on the numeric keypad.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            // Enter validates; Shift+Enter starts a new line, as a plain paragraph.
            if (touche->modifiers() & Qt::ShiftModifier)
                Reponse->insertPlainText(QStringLiteral("\n"));
            else
                ActionVerifier->trigger();
            // The key stops here, or the editor would add a line of its own. This holds even when
            // the action is disabled and its trigger does nothing.
            return true;
        }
    }
    return QGroupBox::eventFilter(objet, evenement);
}
