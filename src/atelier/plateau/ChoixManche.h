// The duration and the level of the next timed round, where desktop games keep their difficulty:
// two lists for the status bar, and the same choices in a menu, kept in step. The choice is the
// player's and is remembered between sessions; while a round runs the lists show that round's own
// duration and level (a puzzle of the daily challenge has its own), and give the choice back after.
#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class QActionGroup;
class QComboBox;
class QMenu;

class ChoixManche : public QWidget
{
    Q_OBJECT

public:
    explicit ChoixManche(QWidget *parent = nullptr);

    // The duration chosen for a new round, in seconds.
    int DureeChoisie() const;
    // The level asked of a new round's puzzle, or atelier::NiveauAuHasard.
    int NiveauChoisi() const;

    // Two submenus of `menu`, "Durée" and "Niveau", whose items follow the lists.
    void AjouterAuMenu(QMenu *menu);
    void Permettre(bool permis);
    // A round runs: its own duration and level are shown, the lists closed; `niveau` none for a
    // puzzle drawn at any level.
    void MontrerManche(int secondes, std::optional<int> niveau);
    // The round is over: the player's choice again.
    void RevenirAuChoix();

    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

private:
    void Retenir() const;
    void Cocher();

    QComboBox *Duree = nullptr;
    QComboBox *Niveau = nullptr;
    QActionGroup *MenuDuree = nullptr;
    QActionGroup *MenuNiveau = nullptr;
    // The player's choice, while a round shows its own.
    int DureeRetenue = 0;
    int NiveauRetenu = 0;
    bool ChoixMontre = true;
};
