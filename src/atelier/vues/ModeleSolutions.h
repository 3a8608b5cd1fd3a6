// The distinct solutions of a target (or of its closest values), simplest first, as a list model.
// They are found on a worker thread; the view then receives them a page at a time as it scrolls
// (canFetchMore/fetchMore), so that a target with thousands of solutions stays quick to show.
#pragma once

#include "analyse/Analyse.h"

#include <optional>

#include <QAbstractListModel>
#include <QFutureWatcher>

class ModeleSolutions : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        EtapesRole = Qt::UserRole + 1, // QStringList
        NbPlaquesRole,
        CoutRole,
        ValeurRole
    };

    static constexpr int Page = 50;

    explicit ModeleSolutions(QObject *parent = nullptr);
    ~ModeleSolutions() override;

    // Starts the search of the solutions of `cible` for the draw; the one asked last is shown.
    void Chercher(const jeu::Tirage &plaques, int cible);
    // Shows nothing; a search under way is dropped.
    void Vider();

    bool EnCalcul() const { return Calcul.isRunning(); }
    // The search shown, once known.
    const std::optional<analyse::Toutes> &Resultat() const { return Toutes; }

    // A solution as the window writes an answer: one step a line (a plate alone is itself), with
    // the reader's division sign.
    QString Texte(int ligne) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void CalculCommence();
    void SolutionsChangees();

private:
    struct Demande
    {
        jeu::Tirage Plaques;
        int Cible;
        bool operator==(const Demande &) const = default;
    };

    void Lancer(const Demande &demande);
    void Termine();

    QFutureWatcher<analyse::Toutes> Calcul;
    std::optional<Demande> EnCours;
    std::optional<Demande> Suivante;
    std::optional<analyse::Toutes> Toutes;
    int NbChargees = 0;
};
