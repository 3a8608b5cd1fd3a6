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

// How a round ended.
enum class FinManche {
    TempsEcoule, // the countdown reached 0
    Validee, // the player validated a calculation the rules accept
    Arretee, // the player stopped, or quit, before the end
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

    // A pause stops the clock until Reprendre; the time paused does not count. False when there
    // is no round running (or paused, for Reprendre).
    bool Suspendre();
    bool Reprendre();

    bool EnCours() const { return Actif; }
    bool EnPause() const { return Actif && Pause; }
    qint64 Duree() const { return DureeMs; }
    qint64 Restant() const;
    // The time used: until now while the round runs, until its end afterwards; pauses excluded.
    qint64 Utilise() const;

    // Reveals one more hint while the round runs: false when there is none left, no round, or a
    // pause.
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
    bool Pause = false;
    qint64 Debut = 0; // when the clock last started counting
    qint64 DureeMs = 0;
    qint64 UtiliseMs = 0; // counted before Debut
    int Indices = 0;
};
