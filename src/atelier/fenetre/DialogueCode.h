// Typing or correcting a puzzle's code: the code is checked as it is typed, and the reason a code
// is refused is said under it; only a code that checks can be taken.
#pragma once

#include "jeu/Code.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class DialogueCode : public QDialog
{
    Q_OBJECT

public:
    // `texte`: what the clipboard held, to correct.
    explicit DialogueCode(const QString &texte, QWidget *parent = nullptr);

    // The puzzle of the code typed, when it checks.
    std::optional<jeu::Enonce> Enonce() const { return LEnonce; }

    // The puzzle of `texte` (blanks around it ignored), or why it is none, in the reader's
    // language.
    static std::variant<jeu::Enonce, QString> Lire(const QString &texte);

private:
    void Verifier();

    QLineEdit *Saisie = nullptr;
    QLabel *Explication = nullptr;
    QDialogButtonBox *Boutons = nullptr;
    std::optional<jeu::Enonce> LEnonce;
};
