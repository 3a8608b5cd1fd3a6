// Starting a match against the computer: its strength ("À ma mesure" picks it from the player's
// recent results), the number of rounds, and whether it says when it has a count. Each round has
// the duration and level chosen in the status bar. The choices are kept between sessions.
#pragma once

#include "atelier/session/Duel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

class DialogueDuel : public QDialog
{
    Q_OBJECT

public:
    // `forceAdaptee`: the strength "À ma mesure" would pick; `manche`: the rounds' duration and
    // level, as the status bar words them.
    DialogueDuel(int forceAdaptee, const QString &manche, QWidget *parent = nullptr);

    // The strength (atelier::ForceAMaMesure for "À ma mesure"), the rounds, the announcement.
    atelier::Duel::Parametres Parametres() const;

    void accept() override;

private:
    QComboBox *Force = nullptr;
    QSpinBox *Manches = nullptr;
    QCheckBox *Annonce = nullptr;
};
