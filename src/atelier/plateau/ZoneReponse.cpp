/*
 * Carries the calculation between the editor and the rest of the program, and shows the verdict. A
 * change in the editor emits CalculEcrit, except while Remplacer raises the Remplacement flag, so
 * a calculation built on the board does not come back as if it were typed. The button and
 * Ctrl+Enter, which the event filter catches before the editor, lead to the same action.
 */
#include "ZoneReponse.h"

#include "Elements.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

using atelier::Etiquette;

ZoneReponse::ZoneReponse(QAction *valider, QWidget *parent)
    : QGroupBox(tr("Votre calc&ul"), parent)
    , ActionValider(valider)
{
    auto *pile = new QVBoxLayout(this);
    Reponse = new QPlainTextEdit;
    Reponse->setObjectName("Reponse");
    Reponse->setAccessibleName(tr("Votre calcul"));
    Reponse->setPlaceholderText(tr("Cliquez les plaques et les opérations, ou écrivez une étape "
                                   "par ligne, comme « 75 * 6 = 450 », ou une expression avec "
                                   "parenthèses. Ctrl+Entrée valide."));
    Reponse->setTabChangesFocus(true);
    Reponse->installEventFilter(this);
    pile->addWidget(Reponse, 3);
    connect(Reponse, &QPlainTextEdit::textChanged, this, [this] {
        if (!Remplacement)
            emit CalculEcrit(Reponse->toPlainText());
    });
    BoutonValider
        = atelier::Bouton("BoutonValider", tr("&Valider (Ctrl+Entrée)"), tr("Valider"), valider);

    // The verdict in one paragraph beside the button, as high as its words need: nothing of it
    // (the points above all) goes behind a scroll bar.
    LeVerdict = atelier::TexteEnveloppe();
    LeVerdict->setObjectName("Verdict");
    LeVerdict->setAccessibleName(tr("Verdict"));
    // The text is shown as it stands, without the label guessing whether it is rich text.
    LeVerdict->setTextFormat(Qt::PlainText);
    LeVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    LeVerdict->setFocusPolicy(Qt::TabFocus);
    LeVerdict->setFrameShape(QFrame::StyledPanel);
    LeVerdict->setBackgroundRole(QPalette::Base);
    LeVerdict->setAutoFillBackground(true);
    // Two lines of text, with the frame and the document's margin above and below: a line of 18, a
    // frame of 1 and a margin of 4 give 36 + 2 + 8 = 46 pixels.
    Reponse->setMinimumHeight(Reponse->fontMetrics().lineSpacing() * 2 + 2 * Reponse->frameWidth()
        + 2 * int(Reponse->document()->documentMargin()));
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(LeVerdict, 1);
    ligne->addWidget(BoutonValider, 0, Qt::AlignTop);
    pile->addLayout(ligne);
}

QString ZoneReponse::Calcul() const
{
    return Reponse->toPlainText();
}

void ZoneReponse::Remplacer(const QString &calcul)
{
    // Setting the same text again would move the cursor and empty the undo history for nothing.
    if (calcul == Reponse->toPlainText())
        return;
    // textChanged is emitted inside setPlainText, so the flag must be up before the call and can
    // come down straight after it.
    Remplacement = true;
    Reponse->setPlainText(calcul);
    Reponse->moveCursor(QTextCursor::End);
    Remplacement = false;
}

void ZoneReponse::Effacer()
{
    // The flag stays down here: clearing a written calculation is announced by CalculEcrit with an
    // empty text, unlike Remplacer.
    Reponse->clear();
}

void ZoneReponse::PermettreEcriture(bool permise)
{
    // Read-only rather than disabled: the text can still be selected and copied, and Remplacer can
    // still change it.
    Reponse->setReadOnly(!permise);
}

void ZoneReponse::Ecrire()
{
    Reponse->setFocus();
}

QString ZoneReponse::Verdict() const
{
    return TexteVerdict;
}

void ZoneReponse::AfficherVerdict(const QString &texte)
{
    TexteVerdict = texte;
    // Only a copy is flattened, "a\nb" becoming "a · b"; Verdict() and the accessible description
    // keep the separate lines.
    LeVerdict->setText(QString(texte).replace('\n', QStringLiteral(" · ")));
    LeVerdict->setAccessibleDescription(texte);
}

QList<QWidget *> ZoneReponse::OrdreTabulation() const
{
    return {Reponse, BoutonValider, LeVerdict};
}

// Enter starts a new line, as players write one step a line; Ctrl+Enter validates, here as in
// the rest of the window. The editor would take Ctrl+Enter for a new line.
bool ZoneReponse::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == Reponse && evenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
            && (touche->modifiers() & Qt::ControlModifier)) {
            // A disabled action ignores the trigger, yet the key is consumed either way, so
            // Ctrl+Enter never adds a line. Both the main Enter key and the keypad's are accepted.
            ActionValider->trigger();
            return true;
        }
    }
    return QGroupBox::eventFilter(objet, evenement);
}
