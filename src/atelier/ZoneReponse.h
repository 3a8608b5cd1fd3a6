// The answer: the calculation the player writes (Enter checks it, Shift+Enter starts a new line),
// the button that checks it, and the verdict.
#pragma once

#include <QGroupBox>
#include <QList>

class QAction;
class QPlainTextEdit;
class QPushButton;

class ZoneReponse : public QGroupBox
{
    Q_OBJECT

public:
    // Enter in the calculation and the button trigger `verifier`.
    explicit ZoneReponse(QAction *verifier, QWidget *parent = nullptr);

    QString Calcul() const;
    void Effacer();
    // The keyboard goes to the calculation.
    void Ecrire();

    QString Verdict() const;
    void AfficherVerdict(const QString &texte);

    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QAction *ActionVerifier;
    QPlainTextEdit *Reponse = nullptr;
    QPushButton *BoutonVerifier = nullptr;
    QPlainTextEdit *LeVerdict = nullptr;
};
