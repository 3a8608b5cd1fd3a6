// The map of a draw as a table model: the 900 targets from 100 to 999 in 9 rows of 100, one row
// per hundred, the column giving the last two digits. The map is drawn up on a worker thread; the
// model is empty until it is known.
#pragma once

#include "analyse/Analyse.h"

#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QFutureWatcher>

// How close the best count comes to a target, for its colour.
enum class Proximite { Exact, UnACinq, SixADix, Loin };

Proximite ProximiteDe(int difference);

// The colour of each class of difference: a colour-blind-safe set (blue, sky blue, yellow,
// vermilion, after Okabe and Ito), ordered by lightness as well as by hue so that they still read
// in grey. On a dark palette the colours are slightly deepened so that none glares.
QColor CouleurProximite(Proximite proximite, const QPalette &palette);

class ModeleCarte : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Roles {
        CibleRole = Qt::UserRole + 1,
        DifferenceRole,
        PlaquesMinRole, // 0: no exact count
        NbSolutionsRole,
        ProximiteRole // Proximite as an int
    };

    static constexpr int NbLignes = 9;
    static constexpr int NbColonnes = 100;

    explicit ModeleCarte(QObject *parent = nullptr);
    ~ModeleCarte() override;

    // Starts drawing up the map of `plaques`; the one asked last is the one shown.
    void Calculer(const jeu::Tirage &plaques);
    // Shows no draw (one that the game does not allow, say); a map being drawn up is dropped.
    void Vider();

    bool EnCalcul() const { return Calcul.isRunning(); }
    bool Pret() const { return !Points.empty(); }
    const std::optional<jeu::Tirage> &Tirage() const { return Plaques; }

    // The cell of a target, and back.
    static QModelIndex PositionDe(const QAbstractItemModel &modele, int cible);
    static int CibleDe(int ligne, int colonne) { return jeu::CibleMin + ligne * 100 + colonne; }

    // Targets reached exactly.
    int NbAtteintes() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The tooltip of a target: its difference, distinct exact solutions and fewest plates.
    QString Description(const analyse::PointCarte &point) const;

signals:
    void CalculCommence();
    void CarteChangee();

private:
    void Termine();

    QFutureWatcher<std::vector<analyse::PointCarte>> Calcul;
    std::optional<jeu::Tirage> Plaques; // the draw shown, or being drawn up
    std::optional<jeu::Tirage> Demande; // a draw asked while another was being drawn up
    std::vector<analyse::PointCarte> Points;
};
