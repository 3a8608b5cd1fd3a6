// The answer: the calculation the player writes (Enter starts a new line, Ctrl+Enter validates
// it), the button that validates it, and the verdict beside it.
#pragma once

#include <QGroupBox>
#include <QList>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class ZoneReponse : public QGroupBox
{
    Q_OBJECT

public:
    // Ctrl+Enter in the calculation and the button trigger `valider`.
    explicit ZoneReponse(QAction *valider, QWidget *parent = nullptr);

    QString Calcul() const;
    // The calculation built elsewhere (on the board), without a CalculEcrit.
    void Remplacer(const QString &calcul);
    void Effacer();
    void PermettreEcriture(bool permise);
    // The keyboard goes to the calculation.
    void Ecrire();

    // The verdict's lines, which the zone shows as one paragraph.
    QString Verdict() const;
    void AfficherVerdict(const QString &texte);

    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

signals:
    // The player typed in the calculation.
    void CalculEcrit(const QString &calcul);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QAction *ActionValider;
    QPlainTextEdit *Reponse = nullptr;
    QPushButton *BoutonValider = nullptr;
    bool Remplacement = false;
    QLabel *LeVerdict = nullptr;
    QString TexteVerdict; // its lines, as shown in one paragraph
};
