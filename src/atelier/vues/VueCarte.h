// The map of a draw on screen: the grid of the 900 targets coloured by the best difference, its
// legend, and the count of targets reached exactly. Hovering a cell tells its target, difference,
// distinct solutions and fewest plates; clicking it, or Enter on the current cell, chooses that
// target.
#pragma once

#include "ModeleCarte.h"

#include <QWidget>

class QLabel;

// The grid itself, painted from the model: one row per hundred, labelled, with the last two digits
// across. Arrow keys move the current cell (a row up or down is a hundred), Page Up and Page Down
// by ten.
class GrilleCarte : public QWidget
{
    Q_OBJECT

public:
    explicit GrilleCarte(ModeleCarte *modele, QWidget *parent = nullptr);

    // The target of the current cell, 0 when none.
    int CibleCourante() const { return Courante; }
    void SetCibleCourante(int cible);

    // Where a target's cell lies, and which target lies under a point (0: none).
    QRect RectangleDe(int cible) const;
    int CibleEn(const QPoint &point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CibleChoisie(int cible);

protected:
    bool event(QEvent *evenement) override;
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void leaveEvent(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    QRect Zone() const; // the cells, without the labels
    int MargeGauche() const;
    int MargeHaut() const;

    ModeleCarte *Modele;
    int Courante = 0;
    int Survolee = 0;
};

// A swatch of the legend.
class PastilleProximite : public QWidget
{
public:
    PastilleProximite(Proximite proximite, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    Proximite LaProximite;
};

// Paints a cell or a swatch: its colour, hatched when far, so the classes differ by more than hue.
void PeindreProximite(
    QPainter &peintre, const QRect &rectangle, Proximite proximite, const QPalette &palette);

class VueCarte : public QWidget
{
    Q_OBJECT

public:
    explicit VueCarte(QWidget *parent = nullptr);

    ModeleCarte *Modele() const { return LeModele; }
    GrilleCarte *Grille() const { return LaGrille; }

public slots:
    // Draws up the map of the draw (on a worker thread).
    void AfficherTirage(const jeu::Tirage &plaques);
    // Marks the target as the current cell, without choosing it.
    void MarquerCible(int cible);

signals:
    void CibleChoisie(int cible);

private:
    void MettreAJour();

    ModeleCarte *LeModele;
    GrilleCarte *LaGrille;
    QLabel *Titre;
    QLabel *Compte;
};
