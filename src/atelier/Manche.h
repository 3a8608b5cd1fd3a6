// A timed round: a countdown that a clock drives, the hints asked for on the way, and the time
// used. The clock is given, so that tests drive a round by hand with a clock of their own.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Milliseconds from an arbitrary origin, and a beat while it runs, at which the round reads it.
class Horloge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual qint64 Maintenant() const = 0;
    virtual void Demarrer() = 0;
    virtual void Arreter() = 0;

signals:
    void Battement();
};

// The monotonic clock, beating ten times a second.
class HorlogeSysteme : public Horloge
{
    Q_OBJECT

public:
    explicit HorlogeSysteme(QObject *parent = nullptr);
    qint64 Maintenant() const override { return Origine.elapsed(); }
    void Demarrer() override { Minuterie.start(); }
    void Arreter() override { Minuterie.stop(); }

private:
    QElapsedTimer Origine;
    QTimer Minuterie;
};

class Manche : public QObject
{
    Q_OBJECT

public:
    explicit Manche(Horloge *horloge, QObject *parent = nullptr);

    // Starts a countdown of `secondes`, with no hint asked yet.
    void Commencer(int secondes);
    // Stops the countdown now, as when the player validates; nothing if the round is over.
    void Terminer();

    bool EnCours() const { return Actif; }
    qint64 Duree() const { return DureeMs; }
    qint64 Restant() const;
    // The time used: until now while the round runs, until its end afterwards.
    qint64 Utilise() const;

    // Reveals one more hint while the round runs: false when there is none left or no round.
    bool DemanderIndice();
    int NbIndices() const { return Indices; }

signals:
    // At each beat while the round runs, then 0 once at its end by the clock.
    void Decompte(qint64 restantMs);
    // The countdown reached 0; the round is over.
    void TempsEcoule();

private:
    void Battre();

    Horloge *LHorloge;
    bool Actif = false;
    qint64 Debut = 0;
    qint64 DureeMs = 0;
    qint64 UtiliseMs = 0;
    int Indices = 0;
};
