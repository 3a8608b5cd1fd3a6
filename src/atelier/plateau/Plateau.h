// The board: the draw as tiles that the player combines into a calculation, with the mouse (a
// tile, an operation, a second tile: the two give way to their result) or with the keyboard (1 to
// 6 or the arrows and Space pick a tile, + - * x / : an operation, Backspace undoes, Escape lets go
// of the choice). The board shows a calculation (atelier::Calcul) and makes its steps; each step
// is a line of the calculation, which the answer box shows; what the player types there is
// followed on the board in return.
#pragma once

#include "atelier/session/Calcul.h"

#include <QGroupBox>

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedLayout;
class VueCible;
class VueTuile;

class Plateau : public QGroupBox
{
    Q_OBJECT

public:
    // The board of `calcul`, or of a calculation of its own when null.
    explicit Plateau(atelier::Calcul *calcul = nullptr, QWidget *parent = nullptr);

    // `voisin` shown on the target's right (the countdown, while playing).
    void PlacerACoteDeLaCible(QWidget *voisin);
    // Never less than its cards need, however wide: a wrapped message only adds to it.
    int heightForWidth(int largeur) const override;

    // A fresh calculation of that draw: its six plates free, no step, nothing to undo.
    void AfficherDonne(const jeu::Tirage &plaques, int cible);
    // The target alone, the calculation being started elsewhere.
    void AfficherCible(int cible);
    // The player typed the calculation: the tiles follow it, and no CalculModifie is sent.
    void SuivreTexte(const QString &texte);
    // Whether a step can be made; a board that cannot is read-only but as readable, never grey.
    void PermettreJeu(bool permis);
    // A paused round: the draw is hidden behind a "Pause" face until it resumes.
    void Masquer(bool masque);

    QString Texte() const { return Modele().Texte(); }
    const atelier::Construction &LaConstruction() const { return Modele(); }
    bool PeutAnnuler() const { return Jouable() && Modele().PeutAnnuler(); }
    bool PeutRefaire() const { return Jouable() && Modele().PeutRefaire(); }
    bool PeutRecommencer() const { return Jouable() && !Modele().Texte().isEmpty(); }

    // The tiles in the keyboard's order: the row is one stop, the arrows move within it.
    QList<QWidget *> OrdreTabulation() const;

public slots:
    // The last step is taken off, put back, or every step is taken off (each can be put back).
    void Annuler();
    void Refaire();
    void Recommencer();

signals:
    // The player made, undid, redid or cleared a step on the board: the calculation is now `texte`.
    void CalculModifie(const QString &texte);
    // Whether Annuler, Refaire and Recommencer would do something now, sent when it changes.
    void AnnulationPossible(bool annuler, bool refaire, bool recommencer);

protected:
    bool event(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    bool Jouable() const { return Permis && !Cache; }
    const atelier::Construction &Modele() const { return LeCalcul->Etapes(); }
    // The tile at `place` among the free ones, by a click or a key: chosen first, let go of, or
    // the second of an operation.
    void Choisir(int place);
    void ChoisirOperation(jeu::Operation operation);
    void Lacher();
    // The keyboard's place among the free tiles.
    void Deplacer(int place);
    // After a step made, undone, redone or cleared: the board and the answer follow.
    void Modifie(const QString &texte);
    void Actualiser();
    void PlacerFocus();
    // The operations and the pause face in large type, after the board's font.
    void Agrandir();
    // Shows `message` under the tiles; an alert is also announced to screen readers.
    void Dire(const QString &message, bool alerte = false);
    // "75 chosen: choose an operation." and so on; empty when nothing is chosen.
    QString Consigne() const;

    atelier::Calcul *LeCalcul;
    bool EtapeFaite = false; // the step being made here: the keyboard goes to its result
    std::vector<int> Affichees; // the tile at each place
    std::optional<int> Premiere; // the tile chosen first
    std::optional<jeu::Operation> Operation;
    int Courante = 0;
    bool Permis = true;
    bool Cache = false;
    std::array<bool, 3> Annonce {}; // as last sent by AnnulationPossible

    QStackedLayout *Pages = nullptr;
    VueCible *LaCible = nullptr;
    QGridLayout *LigneCible = nullptr;
    std::array<VueTuile *, jeu::NbPlaques> Places {};
    std::array<QPushButton *, 4> Operations {};
    QPushButton *BoutonAnnuler = nullptr;
    QPushButton *BoutonRefaire = nullptr;
    QPushButton *BoutonRecommencer = nullptr;
    QLabel *Message = nullptr;
    QLabel *Pause = nullptr;
};
