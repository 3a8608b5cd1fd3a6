// The tests' clock: it moves only when told to, beating at each move, so that a timed round is
// played by hand, to the millisecond.
#pragma once

#include "atelier/session/Manche.h"

class HorlogeManuelle : public Horloge
{
    Q_OBJECT

public:
    using Horloge::Horloge;
    qint64 Maintenant() const override { return Temps; }
    void Demarrer() override { Actif = true; }
    void Arreter() override { Actif = false; }
    bool EstActive() const { return Actif; }
    void Avancer(qint64 millisecondes)
    {
        Temps += millisecondes;
        if (Actif)
            emit Battement();
    }

private:
    qint64 Temps = 0;
    bool Actif = false;
};
